// The window's time texts, display modes and language.

#include "tform1.h"

#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "formutil.h"
#include "layout.h"
#include "timetext.h"

using namespace formutil;

// --- Time texts, display modes and language -------------------------------

void TForm1::DisplayTime()
{
    // Only the 24-hour caption is written here; Display12() does the colours, the 12-hour caption
    // and the panes.
    txt24->setCaption(text(Time24Text(CurrentTime)));
    Display12(this);
}

void TForm1::Display12(QObject *)
{
    // Takes back the red that a click on pane12 or pane24 gave the texts.
    txt12->setFontColor(layout::colors::Navy);
    txt24->setFontColor(layout::colors::Navy);
    timSlot = TimeSlotOf(CurrentTime);
    if (cbEng->isChecked()) {
        setFontPixels(txt12, fonts::pointsToPixels(64));
        txt12->setCaption(text(Time12Text(CurrentTime, TextLanguage::English)));
    }
    if (cbChin->isChecked()) {
        setFontPixels(txt12, fonts::pointsToPixels(48));
        txt12->setCaption(text(Time12Text(CurrentTime, TextLanguage::Chinese)));
    }
    if (cbShow12and24->isChecked()) {
        pane12->hide();
        pane24->hide();
    }
    // The pane shown belongs to the other notation: showing only the 12-hour time hides pane12 and
    // puts up pane24, and the next case is its mirror image.
    if (cbOnlyShow12->isChecked()) {
        pane12->hide();
        pane24->show();
    }
    if (cbOnlyShow24->isChecked()) {
        pane12->show();
        pane24->hide();
    }
}

void TForm1::cbShow12and24Click(QObject *Sender)
{
    Display12(Sender);
}

void TForm1::cbChinClick(QObject *Sender)
{
    Display12(Sender);
    // cbEngClick() passes its own sender through, so the box lands 20 pixels left of whichever
    // language button was clicked.
    if (auto *button = qobject_cast<QWidget *>(Sender))
        boxLanguage->move(button->x() - 20, boxLanguage->y());
}

void TForm1::cbEngClick(QObject *Sender)
{
    cbChinClick(Sender);
}

void TForm1::pane12Click(QObject *)
{
    // Red marks a time uncovered by hand, until Display12() next runs.
    pane12->hide();
    txt12->setFontColor(layout::colors::Red);
}

void TForm1::pane24Click(QObject *)
{
    pane24->hide();
    txt24->setFontColor(layout::colors::Red);
}
