#include "speakbuttons.h"

#include <QAbstractButton>
#include "speaker.h"
#include "spokentime.h"

#include <QIconEngine>
#include <QPainter>
#include <QKeySequence>
#include <QPixmap>

using lesson::Notation;

namespace {

// A loudspeaker with two sound waves, drawn at whatever size and pixel ratio
// the button asks for, in its text colour (grey while disabled).
class SpeakerIcon : public QIconEngine
{
public:
    explicit SpeakerIcon(const QWidget *button) : m_button(button) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor color = m_button->palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawPolygon(QPolygonF({{1, 9}, {6, 9}, {12, 3}, {12, 21}, {6, 15}, {1, 15}}));
        painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(QRectF(10, 8, 8, 8), -50 * 16, 100 * 16);
        painter->drawArc(QRectF(7, 3, 18, 18), -50 * 16, 100 * 16);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new SpeakerIcon(m_button); }

private:
    const QWidget *m_button;
};

constexpr Notation Notations[] = {Notation::Twelve, Notation::TwentyFour};

} // namespace

SpeakButtons::SpeakButtons(QAbstractButton *say12, QAbstractButton *say24, const lesson::Lesson &lesson,
                           QObject *parent)
    : QObject(parent)
    , m_lesson(lesson)
    , m_buttons{say12, say24}
{
    for (const Notation notation : Notations) {
        QAbstractButton *button = m_buttons[index(notation)];
        button->setIcon(QIcon(new SpeakerIcon(button)));
        connect(button, &QAbstractButton::clicked, this, [this, notation] { say(notation); });
    }
}

void SpeakButtons::setSpeaker(Speaker *speaker)
{
    m_speaker = speaker;
    connect(speaker, &Speaker::voicesFound, this, &SpeakButtons::show);
    connect(speaker, &Speaker::speakingChanged, this, [this](bool speaking) {
        if (!speaking)
            m_speaking.reset();
    });
    show();
}

void SpeakButtons::show()
{
    const TextLanguage language = m_lesson.language();
    const QString missing = m_speaker ? m_speaker->unavailable(language) : speech::noEngine();
    for (const Notation notation : Notations) {
        QAbstractButton *button = m_buttons[index(notation)];
        const bool covered = m_lesson.pad(notation).open;
        const QString tip = !missing.isEmpty() ? missing
                            : covered          ? QStringLiteral("答案蓋著，不能讀出")
                                               : button->accessibleName() + u'（' + button->shortcut().toString() + u'）';
        button->setEnabled(missing.isEmpty() && !covered);
        if (button->toolTip() != tip) // every step of the ruler shows the lesson
            button->setToolTip(tip);
        if (covered && m_speaking == notation) {
            m_speaker->stop();
            m_speaking.reset();
        }
    }
}

void SpeakButtons::say(Notation notation)
{
    // A key clicks its button a moment after it pressed it, whatever came
    // between: a question may have covered the text by then.
    if (!m_speaker || m_lesson.pad(notation).open)
        return;
    const int minute = m_lesson.minute();
    const TextLanguage language = m_lesson.language();
    const std::string text = notation == Notation::Twelve ? Spoken12Text(minute, language)
                                                          : Spoken24Text(minute, language);
    m_speaking = notation;
    m_speaker->say(QString::fromStdString(text), language);
}
