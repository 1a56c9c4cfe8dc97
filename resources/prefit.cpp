// Build tool: fits the window's picture to its box once, at build time, and
// writes it as bare premultiplied ARGB32 pixels (rows top to bottom, no
// header), which the program shows without decoding or scaling anything.
//
//   timeruler_prefit PICTURE WIDTH HEIGHT OUTPUT
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT OUTPUT\n", argv[0]);
        return 2;
    }
    const QSize size(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    // Read and scaled exactly as the window does at run time for other sizes.
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(size);
    const QImage fitted = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (fitted.size() != size) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < fitted.height(); ++y)
        out.write(reinterpret_cast<const char *>(fitted.constScanLine(y)), fitted.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
