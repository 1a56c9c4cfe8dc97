#pragma once

#include "keyfocus.h"

#include <QAbstractButton>

// An answer pad's tile: a flat light-green key with its text at the top,
// no bevel, pressed or not. Qt's push and tool buttons draw a bevel and a
// pressed look of the platform's and centre their text; a tile draws
// neither, and keeps its text where the pad's design puts it (fonts::cell).
// As a Qt button it clicks on every press, the quick second one of a double
// tap too, on Space, and by a screen reader's press; in its pad's button
// group the arrow keys move between tiles. The focus shows as an outline.
class PadTile : public keyfocus::Keeper<QAbstractButton>
{
    Q_OBJECT

public:
    explicit PadTile(const QString &text, QWidget *parent = nullptr);

    // Its text's width on one line and its font's cell height.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_focusShown = false;
};
