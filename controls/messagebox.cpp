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
    box.exec();
}
