#include "sideview.h"

#include "answerpad.h"
#include "fonts.h"
#include "inplace.h"
#include "layout.h"
#include "listencard.h"
#include "symbollabel.h"

#include <QLabel>
#include <algorithm>

namespace {

const QString HintText = QStringLiteral("正確答案");

QColor tintColor(lesson::Tint tint)
{
    switch (tint) {
    case lesson::Tint::Plain: return layout::colors::Navy;
    case lesson::Tint::Right: return layout::colors::Blue;
    case lesson::Tint::Wrong: return layout::colors::Red;
    }
    return layout::colors::Navy;
}

void setTextColor(QWidget *w, const QColor &color)
{
    if (w->palette().color(QPalette::WindowText) == color)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

// The time texts' sizes are whole pixels, which a form's points are not.
void setFontPixels(QWidget *w, int pixels)
{
    if (w->font().pixelSize() == pixels)
        return; // every scroll step asks; only a change of language changes it
    QFont f = w->font();
    f.setPixelSize(pixels);
    w->setFont(f);
}

} // namespace

SideView::SideView(const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_markFace(parts.mark->font())
{
    // The answer's face has a taller cell than its line: the text sits where
    // the cell puts it, its centre moved by a margin twice the shift.
    const int shift = fonts::cellShift(m_parts.answer->font(), true);
    m_parts.answer->setContentsMargins(0, std::max(0, 2 * shift), 0, std::max(0, -2 * shift));
}

bool SideView::render(const lesson::Lesson &lesson)
{
    const Parts &side = m_parts;
    const lesson::Pad &pad = lesson.pad(side.notation);
    const bool english = lesson.language() == TextLanguage::English;
    const bool twelve = side.notation == lesson::Notation::Twelve;
    setFontPixels(side.time, fonts::pointsToPixels(twelve && !english ? 48 : 64));
    const QString time = QString::fromStdString(lesson.text(side.notation));
    const bool textChanged = side.time->text() != time;
    if (textChanged)
        side.time->setText(time);
    setTextColor(side.time, tintColor(pad.text));
    side.hint->setText(pad.hintWords ? HintText : QString());

    const QString answer = QString::fromStdString(pad.answer);
    const QString mark = pad.mark == lesson::Mark::Tick    ? QString(symbols::Tick)
                         : pad.mark == lesson::Mark::Cross ? QString(symbols::Cross)
                                                           : QString();
    side.answer->setText(answer);
    symbols::show(side.mark, m_markFace, mark, QStringLiteral("答案結果"));
    if (!mark.isEmpty())
        setTextColor(side.mark, pad.mark == lesson::Mark::Tick ? layout::colors::Blue : layout::colors::Red);
    side.pad->setTakesKeys(pad.phase() == lesson::Pad::Phase::Open);
    side.pad->setMarked(pad.cutOff);
    // In the place of the time text: the text with its hint, the card of a
    // question heard, or the pad, open or marked.
    const bool card = lesson.card() == side.notation;
    if (card)
        inplace::show({side.card}, {side.time, side.pad});
    else if (!pad.open)
        inplace::show({side.time}, {side.card, side.pad});
    else
        inplace::show({side.pad}, {side.time, side.card});
    side.hint->setVisible(!pad.open && !card && pad.hintShown);
    return textChanged;
}
