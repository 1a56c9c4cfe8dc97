#include "messagebox.h"

#include "fonts.h"

#include <QGuiApplication>
#include <QMessageBox>

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setFont(fonts::face(fonts::Ming, 20)); // readable from the back of the class
    // A screen reader reads an alert by its description. Orca 48 passes over
    // a label of fewer than three words, and Chinese has no spaces.
    box.setAccessibleDescription(text);
    box.exec();
}
