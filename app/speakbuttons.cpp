/*
 * Keeps two buttons in step with the lesson and passes its time texts to the speaker. A click only
 * emits pressed(); speech starts in say(), which records the notation in m_speaking. show() reads
 * that record to stop a text that has been covered, and the speaker's speakingChanged(false)
 * clears it.
 */
#include "speakbuttons.h"

#include "speaker.h"
#include "speakericon.h"
#include "spokentime.h"

#include <QAbstractButton>
#include <QKeySequence>

using lesson::Notation;

namespace {

constexpr Notation Notations[] = {Notation::Twelve, Notation::TwentyFour};

} // namespace

// The lesson is held by reference and has to outlive this object.
SpeakButtons::SpeakButtons(QAbstractButton *say12, QAbstractButton *say24, const lesson::Lesson &lesson,
                           QObject *parent)
    : QObject(parent)
    , m_lesson(lesson)
    , m_buttons{say12, say24}
{
    for (const Notation notation : Notations) {
        QAbstractButton *button = m_buttons[index(notation)];
        button->setIcon(speakericon::forButton(button));
        connect(button, &QAbstractButton::clicked, this, [this, notation] { emit pressed(notation); });
    }
}

void SpeakButtons::setSpeaker(Speaker *speaker)
{
    m_speaker = speaker;
    connect(speaker, &Speaker::speakingChanged, this, [this](bool speaking) {
        if (!speaking)
            m_speaking.reset();
    });
    // The tooltips may now have to give this speaker's reason instead of speech::noEngine().
    show();
}

void SpeakButtons::show()
{
    const TextLanguage language = m_lesson.language();
    // Stays empty when the lesson has a voice for the language. A missing voice comes before a
    // covered text in the tooltip, and either one disables the button.
    const QString missing = m_lesson.hasVoice(language) ? QString()
                            : m_speaker                 ? m_speaker->unavailable(language)
                                                        : speech::noEngine();
    for (const Notation notation : Notations) {
        QAbstractButton *button = m_buttons[index(notation)];
        const bool covered = m_lesson.pad(notation).open;
        const QString tip = !missing.isEmpty() ? missing
                            : covered          ? QStringLiteral("答案蓋著，不能讀出")
                                               : button->accessibleName() + u'（' + button->shortcut().toString() + u'）';
        button->setEnabled(missing.isEmpty() && !covered);
        if (button->toolTip() != tip) // every step of the ruler shows the lesson
            button->setToolTip(tip);
        // Only say() sets m_speaking, and only after finding a speaker, so m_speaker can be used
        // here without a check.
        if (covered && m_speaking == notation) {
            m_speaker->stop();
            m_speaking.reset();
        }
    }
}

void SpeakButtons::say(Notation notation)
{
    if (!m_speaker || m_lesson.pad(notation).open)
        return;
    // Minute and language are read at this call, not when the button was pressed.
    const int minute = m_lesson.minute();
    const TextLanguage language = m_lesson.language();
    const std::string text = notation == Notation::Twelve ? Spoken12Text(minute, language)
                                                          : Spoken24Text(minute, language);
    m_speaking = notation;
    m_speaker->say(QString::fromStdString(text), language);
}
