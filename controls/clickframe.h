#pragma once

#include <QFrame>

// A panel pressed like a button without looking like one: an answer pad
// pressed beside its tiles, the ruler's cover. Qt's frames take no clicks.
// A left press and release over the panel itself clicks, or over a frame
// drawn on it; the second press of a double click does not, and neither does
// a press on one of its texts (a label) or its controls.
class ClickFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ClickFrame(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_armed = false;
};
