#pragma once

class QWidget;

namespace fonts {

// Gives `root` and each of its children that a form gave a font the
// installed faces at that size in layout pixels (fonts::installedFace).
void useInstalledFaces(QWidget *root);

} // namespace fonts
