// Build tool: draws the ruler's day onto a white canvas of the size it has in
// a window at scale 1, exactly as the window draws it, and writes it as bare
// RGB32 pixels (rows top to bottom, no header). The window shows this copy in
// its first frame and draws its own once that frame is on screen.
//
//   timeruler_prerender OUTPUT
#include "dayruler.h"
#include "fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    fonts::installSubstitutes();
    QImage canvas(dayruler::CanvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    dayruler::draw(canvas);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < canvas.height(); ++y)
        out.write(reinterpret_cast<const char *>(canvas.constScanLine(y)), canvas.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
