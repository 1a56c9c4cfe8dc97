#include "speakbuttons.h"

#include "buttons.h"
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

struct Place
{
    Notation notation;
    const char *name;
    QRect place;
    Qt::Key key;
    QString accessibleName;
};

const Place Places[] = {
    {Notation::Twelve, "say12", {420, 290, 40, 40}, Qt::Key_F2, QStringLiteral("讀出12小時制時間")},
    {Notation::TwentyFour, "say24", {1200, 290, 40, 40}, Qt::Key_F4, QStringLiteral("讀出24小時制時間")},
};

} // namespace

SpeakButtons::SpeakButtons(QWidget *window, const lesson::Lesson &lesson)
    : QObject(window)
    , m_lesson(lesson)
{
    for (const Place &p : Places) {
        auto *button = new TButton(window);
        button->setObjectName(QLatin1String(p.name));
        button->setGeometry(p.place);
        button->setIcon(QIcon(new SpeakerIcon(button)));
        button->setIconSize(QSize(28, 28));
        button->setShortcut(p.key);
        button->setAccessibleName(p.accessibleName);
        button->setEnabled(false);
        connect(button, &QAbstractButton::clicked, this, [this, notation = p.notation] { say(notation); });
        m_buttons[index(p.notation)] = button;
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
    for (const Place &p : Places) {
        const bool covered = m_lesson.pad(p.notation).open;
        const QString tip = !missing.isEmpty() ? missing
                            : covered          ? QStringLiteral("答案蓋著，不能讀出")
                                               : p.accessibleName + u'（' + QKeySequence(p.key).toString() + u'）';
        TButton *button = m_buttons[index(p.notation)];
        button->setEnabled(missing.isEmpty() && !covered);
        if (button->toolTip() != tip) // every step of the ruler shows the lesson
            button->setToolTip(tip);
        if (covered && m_speaking == p.notation) {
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
