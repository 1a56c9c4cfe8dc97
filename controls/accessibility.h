#pragma once

#include <QList>

class PaintedControl;
class QWidget;

// What a screen reader hears of the control layer. The painted controls and
// the radio buttons get interfaces of their own:
// - a label is static text named by its text; a label that raises clicks is
//   a push button whose press action raises the click, as the mouse does;
// - a panel holding controls is a grouping, one without is static text;
// - an image is a graphic named by its description;
// - shapes are frames and lines only: they carry no name and are not shown
//   to the reader;
// - a radio button is a radio button with its checked state (Qt reads a
//   button that is not auto-exclusive as a check box);
// - a plain widget that is a window is a window (Qt reads it as a filler).
namespace accessibility {

// Installs the interfaces. The controls call it as they are made; it acts once.
void install();

// `control` is read out by the current text of `label` (a panel by its
// prompt); its own text becomes its description.
void setLabelledBy(QWidget *control, PaintedControl *label);

// `control` is described by the current texts of `sources`, in order,
// separated by spaces, and a reader hears of every change.
void setDescribedBy(QWidget *control, const QList<PaintedControl *> &sources);

} // namespace accessibility
