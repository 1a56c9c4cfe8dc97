#pragma once

#include "clickframe.h"

// The card over the time a question gives when the question is heard, not
// read: a loudspeaker at its left in its text colour, and its words (a label
// of the form's). A press anywhere on it, its words too, clicks: the time is
// said again.
class ListenCard : public ClickFrame
{
    Q_OBJECT

public:
    explicit ListenCard(QWidget *parent = nullptr);

protected:
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
