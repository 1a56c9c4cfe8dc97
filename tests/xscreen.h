#pragma once

// A program's window on an X server, seen from outside: xdotool for keys,
// clicks and windows, ImageMagick's import for screenshots, and the colours
// the layout fixes at 96 DPI.
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <functional>

namespace xscreen {

inline const QColor DarkBlue(0, 0, 160), Lime(0, 255, 0), Yellow(255, 255, 0), Blue(0, 0, 255),
    White(255, 255, 255), LightYellow(255, 255, 128), Navy(0, 0, 128);

inline QString tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline void clickAt(int x, int y)
{
    tool("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

inline void key(const QString &k)
{
    tool("xdotool", {"key", k});
}

// The visible windows of a process.
inline QStringList windowsOf(qint64 pid)
{
    return tool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)})
        .split('\n', Qt::SkipEmptyParts);
}

// A window's place on the screen.
inline QRect geometryOf(const QString &window)
{
    QHash<QString, int> g;
    for (const QString &line : tool("xdotool", {"getwindowgeometry", "--shell", window}).split('\n'))
        g.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return QRect(g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]);
}

inline bool isRed(const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
inline bool isBlue(const QColor &c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }
inline bool isNavy(const QColor &c) { return c == Navy; }

inline int countPixels(const QImage &img, const QRect &area, bool (*is)(const QColor &))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += is(img.pixelColor(x, y));
    return n;
}

// Numbered screenshots of the whole screen in one folder.
class Shots
{
public:
    explicit Shots(const QString &folder) : m_dir(folder) { m_dir.mkpath("."); }

    QString folder() const { return m_dir.absolutePath(); }

    QImage shot(const QString &name)
    {
        const QString path = pathOf(++m_count, name);
        tool("import", {"-window", "root", path});
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // Takes screenshots until `condition` holds or `ms` run out; keeps the last.
    bool waitFor(const QString &name, const std::function<bool(const QImage &)> &condition, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const QImage img = shot(name);
            if (!img.isNull() && condition(img)) {
                qInfo("screenshot: %s", qPrintable(pathOf(m_count, name)));
                return true;
            }
            if (t.elapsed() > ms)
                return false;
            --m_count;
            QTest::qWait(100);
        }
    }

private:
    QString pathOf(int n, const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("%1-%2.png").arg(n, 2, 10, QChar('0')).arg(name));
    }

    QDir m_dir;
    int m_count = 0;
};

} // namespace xscreen
