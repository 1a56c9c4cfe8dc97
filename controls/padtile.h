#pragma once

#include "keyfocus.h"

#include <QAbstractButton>

// An answer pad's tile: a flat light-green key with its text at the top,
// no bevel, pressed or not. Qt's push and tool buttons draw a bevel and a
// pressed look of the platform's and centre their text; a tile draws
// neither, and keeps its text where the pad's design puts it (fonts::cell).
// As a Qt button it clicks on every press, the quick second one of a double
// tap too, on Space, and by a screen reader's press. The arrow keys move to
// the next tile along its row, or in the row above or below to the one
// nearest below its middle (Qt's buttons would take any tile that way, the
// digits below for Left from the first tile); the focus shows as an outline.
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
    void keyPressEvent(QKeyEvent *event) override;

private:
    PadTile *neighbour(int key) const;

    bool m_focusShown = false;
};
