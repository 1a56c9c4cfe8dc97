#pragma once

#include <QList>

class QLabel;
class QWidget;

// What a screen reader hears beyond what Qt's own interfaces say: labels,
// buttons, radio buttons, the check box and the scroll bar are Qt's. Qt has
// nothing for the rest, and reads each as a filler:
// - a frame that holds controls is a grouping; one that holds none is a
//   frame or line drawn for the eye only, not shown to the reader;
// - a frame pressed like a button (clickframe.h) says so with a press action;
// - a picture is a graphic named by its accessible name, with its extent;
// - a pad is named by its prompt and described by what it is, and the ruler
//   is described by the time texts in view (relations from labels);
// - a plain widget that is a window is a window.
namespace accessibility {

// Installs the interfaces. Acts once.
void install();

// `control` is read out by the current text of `label` (a pad by its
// prompt); its own name becomes its description.
void setLabelledBy(QWidget *control, QLabel *label);

// `control` is described by the current texts of `sources` in view, in
// order, separated by spaces.
void setDescribedBy(QWidget *control, const QList<QLabel *> &sources);
// Tells a listening reader that those texts changed.
void descriptionChanged(QWidget *control);

} // namespace accessibility
