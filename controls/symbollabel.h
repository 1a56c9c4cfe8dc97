#pragma once

#include <QFont>
#include <QString>

class QLabel;

// Symbols of the symbol face: the question's arrows, the marks' tick and cross
// (fonts::symbolText).
namespace symbols {

inline const QChar RightArrow(0xF0F0);
inline const QChar LeftArrow(0xF0EF);
inline const QChar Tick(0xF0FC);
inline const QChar Cross(0xF0FB);

// Shows a glyph of the symbol face (`face`, the form's) in `label`, as
// fonts::symbolText shows it, named for a screen reader by what it is; with
// none, the label is named by what it is for (`unnamed`).
void show(QLabel *label, const QFont &face, const QString &symbol, const QString &unnamed);

} // namespace symbols
