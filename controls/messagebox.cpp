#include "messagebox.h"

#include "fonts.h"
#include "modal.h"

#include <QGuiApplication>
#include <QMessageBox>

void showMessage(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setFont(fonts::face(fonts::Ming, 20)); // readable from the back of the class
    // A screen reader names the alert by what it says, and then passes over
    // the label that says the same. Named by its caption, Orca 48 would say
    // nothing more: it skips a label of fewer than three words, and Chinese
    // has no spaces.
    box->setAccessibleName(text);
    modal::show(box);
}
