#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader, in a sentence, what changed on the screen that the
// focused control does not say by itself: a time scrolled to, a pad that
// opened, an answer as it is built, a mark.
//
// What is said in one step is said once the step is done, after the focus
// changes it made: a reader speaks the control that took the focus first,
// then the sentence. Nothing happens while no reader listens.
//
// In the browser the sentence goes to the page's live region as well
// (liveregion.h). Qt 6.8 and later send Qt's announcement event. Earlier Qt has none, and
// sends a changed name or description to the reader without its text: the
// sentence is shown instead as a notification in a status line of the
// window, which draws nothing and takes no input, and which a reader speaks
// as it comes into view.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Whether a reader listens, and a sentence would be heard.
    static bool listening();
    // Queues `sentence` for the end of the step; sentences of one step are
    // said as one.
    void announce(const QString &sentence);

signals:
    // The sentence as it went to the reader.
    void announced(const QString &sentence);

private:
    void flush();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_line; // the notification, before Qt 6.8
    QString m_pending;
};
