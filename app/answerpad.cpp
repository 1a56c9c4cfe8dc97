#include "answerpad.h"

#include "answerkeys.h"
#include "buttons.h"
#include "controls.h"
#include "layout.h"

#include <QPushButton>

namespace {

const QChar Tick(0xF0FC);
const QChar Cross(0xF0FB);

} // namespace

AnswerPad::AnswerPad(const AnswerPadParts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_fullHeight(parts.panel->height())
{
    for (TLabel *tile : m_parts.tiles)
        connect(tile, &PaintedControl::clicked, this, [this, tile] { emit tilePressed(tile->caption()); });
    connect(m_parts.del, &PaintedControl::clicked, this, &AnswerPad::deletePressed);
    connect(m_parts.submit, &QPushButton::clicked, this, &AnswerPad::submitPressed);
    connect(m_parts.cancel, &QPushButton::clicked, this, &AnswerPad::cancelPressed);
    connect(m_parts.panel, &PaintedControl::clicked, this, &AnswerPad::panelPressed);
}

void AnswerPad::show(const lesson::Pad &pad)
{
    m_takesKeys = pad.phase() == lesson::Pad::Phase::Open;
    // A marked pad is cut off just above its buttons.
    m_parts.panel->resize(m_parts.panel->width(), pad.cutOff ? m_parts.submit->y() - 2 : m_fullHeight);
    m_parts.panel->setHidden(!pad.open);
    m_parts.answer->setCaption(QString::fromStdString(pad.answer));
    switch (pad.mark) {
    case lesson::Mark::None:
        m_parts.mark->setCaption(QString());
        break;
    case lesson::Mark::Tick:
        m_parts.mark->setCaption(QString(Tick));
        m_parts.mark->setFontColor(layout::colors::Blue);
        break;
    case lesson::Mark::Cross:
        m_parts.mark->setCaption(QString(Cross));
        m_parts.mark->setFontColor(layout::colors::Red);
        break;
    }
}

bool AnswerPad::press(const exercise::PadKey &key, bool autoRepeat, const QObject *focus)
{
    switch (key.press) {
    case exercise::PadPress::None:
        return false;
    case exercise::PadPress::Tile:
        for (TLabel *tile : m_parts.tiles + QList<TLabel *>{m_parts.del}) {
            if (tile->caption().toStdString() == key.tile) {
                emit tile->clicked();
                return true;
            }
        }
        return false;
    case exercise::PadPress::Submit:
        if (qobject_cast<const QPushButton *>(focus))
            return false; // a focused button is pressed by Return itself
        if (!autoRepeat)
            m_parts.submit->click();
        return true;
    case exercise::PadPress::Cancel:
        if (!autoRepeat)
            m_parts.cancel->click();
        return true;
    }
    return false;
}
