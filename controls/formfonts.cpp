/*
 * Replaces fonts set explicitly within a widget tree, skipping inherited ones and those already
 * sized in pixels, whose pixelSize() is positive.
 */
#include "formfonts.h"

#include "fonts.h"

#include <QWidget>

namespace fonts {

void useInstalledFaces(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pixelSize() > 0)
            continue;
        w->setFont(installedFace(w->font()));
    }
}

} // namespace fonts
