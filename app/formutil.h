#pragma once

// Small helpers shared by the window's handler files.

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>

namespace formutil {

// A control's own visibility flag, whether or not the window is on screen.
inline bool shown(const QWidget *w)
{
    return !w->isHidden();
}

inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

inline void setTop(QWidget *w, int top)
{
    w->move(w->x(), top);
}

inline void setHeight(QWidget *w, int height)
{
    w->resize(w->width(), height);
}

inline void setFontPixels(QWidget *w, int pixels)
{
    if (w->font().pixelSize() == pixels)
        return; // every scroll step asks; only a change of language changes it
    QFont f = w->font();
    f.setPixelSize(pixels);
    w->setFont(f);
}

} // namespace formutil
