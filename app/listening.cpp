/*
 * Connects the listening switch and the two time cards to signals of one object, and copies the
 * lesson's state back to the switch. Presses go out as switched and cardPressed without changing
 * anything here; show() must run after the lesson changes, as the window's render() does.
 */
#include "listening.h"

#include "listencard.h"
#include "speaker.h"

#include <QAbstractButton>

using lesson::Notation;

Listening::Listening(QAbstractButton *toggle, const std::array<ListenCard *, 2> &cards,
                     const lesson::Lesson &lesson, QObject *parent)
    : QObject(parent)
    , m_toggle(toggle)
    , m_lesson(lesson)
{
    connect(toggle, &QAbstractButton::toggled, this, &Listening::switched);
    for (const Notation notation : {Notation::Twelve, Notation::TwentyFour}) {
        ListenCard *card = cards[notation == Notation::Twelve ? 0 : 1];
        connect(card, &ClickFrame::clicked, this, [this, notation] { emit cardPressed(notation); });
    }
}

void Listening::show()
{
    {
        // setChecked emits toggled when the state changes; unblocked, showing the lesson would go
        // out as a user's press and change the lesson again.
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(m_lesson.listening());
    }
    m_toggle->setEnabled(m_lesson.canListen());
    // The engine is asked only for the reason: what it can say, the lesson holds.
    const TextLanguage language = m_lesson.language();
    const QString tip = m_lesson.hasVoice(language) ? QStringLiteral("出題時只讀出時間，不顯示（%1）")
                                                          .arg(m_toggle->shortcut().toString())
                        : m_speaker ? m_speaker->unavailable(language)
                                    : speech::noEngine();
    if (m_toggle->toolTip() != tip) // every step of the ruler shows the lesson
        m_toggle->setToolTip(tip);
}
