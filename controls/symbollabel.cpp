#include "symbollabel.h"

#include "fonts.h"

#include <QLabel>

namespace symbols {

void show(QLabel *label, const QFont &face, const QString &symbol, const QString &unnamed)
{
    const QString shown = fonts::symbolText(symbol);
    if (label->text() == shown && !label->accessibleName().isEmpty())
        return; // every step of the ruler shows the lesson
    label->setFont(fonts::symbolFont(face, symbol));
    label->setText(shown);
    label->setAccessibleName(symbol.isEmpty() ? unnamed : fonts::symbolNames(symbol));
}

} // namespace symbols
