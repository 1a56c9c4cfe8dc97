// The window's exercise: setting questions, building and marking answers.

#include "tform1.h"

#include "answer.h"
#include "buttons.h"
#include "controls.h"
#include "formutil.h"
#include "layout.h"
#include "messagebox.h"
#include "stacking.h"
#include "ttimer.h"

using namespace formutil;

namespace {

// Built from data and length, so the constant need not end in a null character.
const QString EmptyAnswer = QString::fromUtf8(exercise::EmptyAnswer.data(),
                                              qsizetype(exercise::EmptyAnswer.size()));
const QString HintText = QStringLiteral("正確答案");
const QString EmptyAnswerMessage = QStringLiteral("錯誤：未輸入足夠資料");
const QChar Tick(0xF0FC);
const QChar Cross(0xF0FB);
const QChar RightArrow(0xF0F0);
const QChar LeftArrow(0xF0EF);

} // namespace

// --- Exercise -------------------------------------------------------------

TForm1::AnswerSide TForm1::side12() const
{
    // The values must stand in the order of AnswerSide's fields. Four of them in a row are TLabel
    // pointers, so the compiler would not notice a swap. side24() lists the counterparts in the
    // same order.
    return {pane12, ans12, txt12, txt12result, txt12hint, time12, btn12Okay};
}

TForm1::AnswerSide TForm1::side24() const
{
    return {pane24, ans24, txt24, txt24result, txt24hint, time24, btn24okay};
}

void TForm1::btnNextClick(QObject *Sender)
{
    timHINT->setEnabled(false);
    if (shown(paneScroll))
        paneScroll->hide();
    // The language stays locked while a question is open; submit() and cancel() unlock it.
    cbEng->setEnabled(false);
    cbChin->setEnabled(false);
    txt12hint->hide();
    cbTimRuler->setChecked(false);
    cbTimRuler->setEnabled(false);
    time12->setEnabled(false);
    // A 24-hour panel timer still running from the last answer would close
    // the new question's panel, and its hint would linger: stop both too.
    time24->setEnabled(false);
    txt24hint->hide();
    btnNext->hide();
    // Both answers are emptied, since the question drawn below decides which pad will be used.
    ans12->setCaption(EmptyAnswer);
    ans24->setCaption(EmptyAnswer);
    txt12result->setCaption(QString());
    txt24result->setCaption(QString());

    // The scroll bar's maximum is handed over as the limit for the draw, so questions follow the
    // ruler's range.
    const exercise::Question question = exercise::drawQuestion(*m_random, timPointer->maximum());
    timPointer->setPosition(question.minute);
    timPointerChange(Sender);

    // Undoes the cut that submit() made to a pane's height, which would otherwise keep the OK
    // button out of reach.
    setHeight(pane12, 410);
    setHeight(pane24, 410);
    txtArrow->show();
    stacking::bringToFront(txtArrow);
    if (question.direction == exercise::Direction::Ask24) {
        cbOnlyShow12->setChecked(true);
        txtArrow->show();
        txtArrow->setCaption(QString(RightArrow));
        stacking::bringToFront(txtArrow);
    } else {
        txtArrow->show();
        txtArrow->setCaption(QString(LeftArrow));
        stacking::bringToFront(txtArrow);
        cbOnlyShow24->setChecked(true);
        // The language matters only here, where the 12-hour text is the one asked for and its
        // wording differs by language. A question in the other direction keeps the current choice.
        if (question.language == TextLanguage::Chinese)
            cbChin->setChecked(true);
        else
            cbEng->setChecked(true);
    }
}

void TForm1::addTile(TLabel *answer, QObject *tile)
{
    const auto *label = qobject_cast<TLabel *>(tile);
    if (!label)
        return;
    answer->setCaption(text(exercise::appendTile(answer->caption().toStdString(),
                                                 label->caption().toStdString())));
}

void TForm1::Opt12Click(QObject *Sender)
{
    addTile(ans12, Sender);
}

void TForm1::Opt24Click(QObject *Sender)
{
    addTile(ans24, Sender);
}

void TForm1::Label26Click(QObject *)
{
    ans12->setCaption(EmptyAnswer);
    ans24->setCaption(EmptyAnswer);
}

void TForm1::submit(const AnswerSide &side)
{
    // Tested before anything changes, so after the message the question is still open, with the
    // locks, the arrow and the pane as they were.
    if (exercise::isEmptyAnswer(side.answer->caption().toStdString())) {
        showMessage(this, EmptyAnswerMessage);
        return;
    }
    cbTimRuler->setChecked(true);
    cbTimRuler->setEnabled(true);
    setHeight(side.pane, side.okay->y() - 2);
    // Stopped here and started again as the last step, so the wait before closeMarked() is counted
    // in full from this marking.
    side.timer->setEnabled(false);
    txtArrow->hide();
    cbEng->setEnabled(true);
    cbChin->setEnabled(true);
    // The typed answer is compared with the caption of the time label itself, so that label must
    // already hold the question's time in the language asked.
    if (exercise::isCorrect(side.answer->caption().toStdString(), side.text->caption().toStdString())) {
        side.text->setFontColor(layout::colors::Blue);
        side.result->setCaption(QString(Tick));
        side.result->setFontColor(layout::colors::Blue);
    } else {
        // Stopped and started again below, so a hint still showing from an earlier answer does not
        // shorten this one.
        timHINT->setEnabled(false);
        side.text->setFontColor(layout::colors::Red);
        side.result->setCaption(QString(Cross));
        side.result->setFontColor(layout::colors::Red);
        // Every wrong answer shows the hint with its words, also after an
        // earlier hint has run out and emptied them.
        side.hint->setCaption(HintText);
        side.hint->show();
        timHINT->setEnabled(true);
    }
    // Right and wrong answers alike close their pad when this timer fires.
    side.timer->setEnabled(true);
}

void TForm1::btn12OkayClick(QObject *)
{
    submit(side12());
}

void TForm1::btn24okayClick(QObject *)
{
    submit(side24());
}

void TForm1::cancel(const AnswerSide &side)
{
    // Unlike submit(), this gives no mark and waits for no timer: the pane closes and btnNext
    // returns at once.
    cbEng->setEnabled(true);
    cbChin->setEnabled(true);
    side.result->setCaption(QString());
    txtArrow->hide();
    side.answer->setCaption(EmptyAnswer);
    side.pane->hide();
    btnNext->show();
    cbTimRuler->setEnabled(true);
    cbTimRuler->setChecked(true);
}

void TForm1::Button4Click(QObject *)
{
    cancel(side12());
}

void TForm1::Button3Click(QObject *)
{
    cancel(side24());
}

void TForm1::closeMarked(const AnswerSide &side)
{
    // Switched off at its first tick, so the pad closes once for each marking.
    side.timer->setEnabled(false);
    side.pane->hide();
    // Shown before it is given the focus below, so the keyboard can go straight on to the next
    // question.
    btnNext->show();
    txtArrow->hide();
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TForm1::time12Timer(QObject *)
{
    closeMarked(side12());
}

void TForm1::time24Timer(QObject *)
{
    closeMarked(side24());
}

void TForm1::timHINTTimer(QObject *)
{
    timHINT->setEnabled(false);
    // The hint's words go; the next wrong answer gives them back.
    txt12hint->setCaption(QString());
    // One timer serves both hints, so both are emptied whichever pad was marked. The labels
    // themselves stay shown until btnNextClick() hides them.
    txt24hint->setCaption(QString());
}
