#pragma once

#include "timetext.h"

#include <QObject>
#include <QString>

// Says the time texts aloud, each in a voice of its language. The window
// knows only this; which engine speaks, and on which thread, is the business
// of the unit that makes it (speech::makeSpeaker).
class Speaker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the engine, where say() has not already: until then the
    // speaker costs nothing but its making.
    virtual void start() = 0;
    // Says `text`, cutting short whatever was being said. Returns at once.
    virtual void say(const QString &text, TextLanguage language) = 0;
    // Stops at once whatever is being said.
    virtual void stop() = 0;
    // Why `language` cannot be spoken, for a tooltip; empty where it can, or
    // while the engine is still looking for its voices.
    virtual QString unavailable(TextLanguage language) const = 0;

signals:
    // The engine is ready, or has failed: unavailable() may say otherwise now.
    void voicesFound();
    void speakingChanged(bool speaking);
};

namespace speech {

// The system's speech engine, which starts on a thread of its own, so that
// its start (a speech server launched, voices listed) never holds the window
// up.
Speaker *makeSpeaker(QObject *parent);

// Why a time cannot be spoken, for the tooltips: no engine at all, no voice
// for the language, or an engine that failed (with the engine's words).
QString noEngine();
QString noVoice(TextLanguage language);
QString engineFailed(const QString &why);

} // namespace speech
