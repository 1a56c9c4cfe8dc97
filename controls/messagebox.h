#pragma once

class QString;
class QWidget;

// A modal message with one OK button, captioned with the application's title.
// Returns when the user has dismissed it.
void showMessage(QWidget *parent, const QString &text);
