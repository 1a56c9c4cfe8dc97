// Soak: thousands of random user events on the real window, checking after
// each one the promises the window keeps. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer by scripts/test. SOAK_EVENTS sets the count
// (default 2000), SOAK_SEED the seed.
#include "announcer.h"
#include "answerpad.h"
#include "formfixture.h"
#include "pointer.h"
#include "speaker.h"
#include "spokentime.h"
#include "taps.h"
#include "worksheetdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <random>

using lesson::Notation;

// Speaks nothing, and fails the soak when asked to say a time that its pad
// covers: an answer, a listening question's asked time among them.
class SilentSpeaker : public Speaker
{
public:
    explicit SilentSpeaker(MainWindow *form) : Speaker(form), m_form(form) {}
    void start() override {}
    void say(const QString &text, TextLanguage language) override
    {
        const lesson::Lesson &l = m_form->lesson();
        const bool twelve = text == QString::fromStdString(Spoken12Text(l.minute(), language));
        QVERIFY2(twelve || text == QString::fromStdString(Spoken24Text(l.minute(), language)), qPrintable(text));
        QVERIFY2(!l.pad(twelve ? Notation::Twelve : Notation::TwentyFour).open, qPrintable(text));
        ++said;
    }
    void stop() override {}
    QString unavailable(TextLanguage) const override { return {}; }

    int said = 0;

private:
    MainWindow *m_form;
};

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void randomLesson();

private:
    // One side of the window as the form builds it: the time text and, in
    // its place, the open and the marked pad, and the controls on them.
    struct Side
    {
        const char *name;
        Notation notation;
        AnswerPad *pad;
        QLabel *time;
        QLabel *hint;
        ListenCard *card;
        QLabel *answer;
        QLabel *mark;
        QAbstractButton *speak;
    };

    void step();
    void checkInvariants();
    void checkSide(const Side &side, const QByteArray &where);
    // Fails the soak when what a screen reader is told holds a time that a
    // pad or a listening card covers, other than the answer typed on that pad.
    void checkAnnouncement(const QString &sentence);
    QPoint randomPoint(QWidget *w);
    template<typename T> T *pick(const QList<T *> &list) { return list.at(int(m_rng() % list.size())); }

    std::unique_ptr<MainWindow> m_form;
    SilentSpeaker *m_speaker = nullptr;
    std::vector<Side> m_sides;
    std::mt19937 m_rng;
    QString m_lastAction;
    int m_scrollChecks = 0;
    int m_messageBoxes = 0;
    int m_announced = 0;
    int m_worksheets = 0;
    QMap<QString, int> m_counts;
    QMap<QString, int> m_phases; // after how many events each side's pad was in each phase
};

QPoint SoakTest::randomPoint(QWidget *w)
{
    return QPoint(int(m_rng() % std::max(1, w->width())), int(m_rng() % std::max(1, w->height())));
}

void SoakTest::step()
{
    MainWindow &f = *m_form;
    QWindow *window = f.windowHandle();
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // Everything but the exit button, which would end the lesson.
    auto outsideExit = [&](QPoint at) { return !f.ui.quitButton->geometry().adjusted(-2, -2, 2, 2).contains(at); };
    switch (m_rng() % 16) {
    case 0: { // a click anywhere
        const QPoint at = randomPoint(&f);
        if (!outsideExit(at))
            return;
        m_lastAction = QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
        QTest::mouseClick(window, buttons[m_rng() % 5], {}, at);
        break;
    }
    case 1: { // a double click anywhere
        const QPoint at = randomPoint(&f);
        if (!outsideExit(at))
            return;
        m_lastAction = QStringLiteral("double click at %1,%2").arg(at.x()).arg(at.y());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        break;
    }
    case 2: { // keys on the scroll bar
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
        m_lastAction = QStringLiteral("scroll key");
        QTest::keyClick(f.ui.rulerScrollBar, keys[m_rng() % 6]);
        break;
    }
    case 3: { // drag the thumb
        QStyleOptionSlider opt;
        opt.initFrom(f.ui.rulerScrollBar);
        opt.orientation = Qt::Vertical;
        opt.minimum = f.ui.rulerScrollBar->minimum();
        opt.maximum = f.ui.rulerScrollBar->maximum();
        opt.sliderPosition = opt.sliderValue = f.ui.rulerScrollBar->value();
        opt.pageStep = f.ui.rulerScrollBar->pageStep();
        opt.singleStep = f.ui.rulerScrollBar->singleStep();
        const QRect thumb = f.ui.rulerScrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, f.ui.rulerScrollBar);
        const QPoint from = thumb.center();
        const QPoint to(from.x(), int(m_rng() % f.ui.rulerScrollBar->height()));
        m_lastAction = QStringLiteral("drag thumb to %1").arg(to.y());
        QTest::mousePress(f.ui.rulerScrollBar, Qt::LeftButton, {}, from);
        QTest::mouseMove(f.ui.rulerScrollBar, (from + to) / 2);
        QTest::mouseMove(f.ui.rulerScrollBar, to);
        QTest::mouseRelease(f.ui.rulerScrollBar, Qt::LeftButton, {}, to);
        break;
    }
    case 4: { // keys on whatever has the focus
        // The answer keys among them, which press the open pad's tiles and buttons.
        const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                                Qt::Key_1, Qt::Key_Colon, Qt::Key_A, Qt::Key_X};
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        if (target == f.ui.quitButton)
            return;
        m_lastAction = QStringLiteral("key on %1").arg(target->objectName());
        QTest::keyClick(target, keys[m_rng() % std::size(keys)]);
        break;
    }
    case 14: // the worksheet's dialog, by its button or Ctrl+P, closed as it opens
        if (m_rng() % 2) {
            m_lastAction = QStringLiteral("click worksheetButton");
            click(f.ui.worksheetButton);
        } else {
            m_lastAction = QStringLiteral("Ctrl+P");
            QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        }
        break;
    case 13: { // a time said aloud: a click on its button, or its key, whose click comes later
        const bool twelve = m_rng() % 2;
        if (m_rng() % 2) {
            QWidget *speak = twelve ? f.ui.speak12 : f.ui.speak24;
            m_lastAction = QStringLiteral("click %1").arg(speak->objectName());
            click(speak);
        } else {
            m_lastAction = QStringLiteral("F%1").arg(twelve ? 2 : 4);
            QTest::keyClick(window, twelve ? Qt::Key_F2 : Qt::Key_F4);
        }
        break;
    }
    case 15: { // the listening switch, by a click or F3, or a press on a card to hear its time again
        QList<QWidget *> cards;
        for (QWidget *card : {static_cast<QWidget *>(f.ui.card12), static_cast<QWidget *>(f.ui.card24)})
            if (card->isVisible())
                cards << card;
        if (!cards.isEmpty() && m_rng() % 2) {
            QWidget *card = pick(cards);
            m_lastAction = QStringLiteral("press %1").arg(card->objectName());
            QTest::mouseClick(window, Qt::LeftButton, {}, card->mapTo(&f, randomPoint(card)));
        } else if (m_rng() % 2) {
            m_lastAction = QStringLiteral("click listenSwitch");
            click(f.ui.listenSwitch);
        } else {
            m_lastAction = QStringLiteral("F3");
            QTest::keyClick(window, Qt::Key_F3);
        }
        break;
    }
    case 5: { // a timer runs out, in any order
        QList<QTimer *> running;
        for (QTimer *t : {f.timer(lesson::Timer::Close12), f.timer(lesson::Timer::Close24), f.timer(lesson::Timer::Banner), f.timer(lesson::Timer::Hint)})
            if (t->isActive())
                running << t;
        if (running.isEmpty())
            return;
        QTimer *t = pick(running);
        m_lastAction = QStringLiteral("timer %1").arg(t->interval());
        QMetaObject::invokeMethod(t, "timeout");
        break;
    }
    case 6: // a question
    case 7: { // a submission or a cancel on an open pad
        QList<QWidget *> buttons;
        for (QWidget *b : std::initializer_list<QWidget *>{f.ui.askButton, f.ui.submit12, f.ui.submit24, f.ui.cancel24, f.ui.cancel12})
            if (b->isVisible())
                buttons << b;
        if (buttons.isEmpty())
            return;
        QWidget *b = pick(buttons);
        m_lastAction = QStringLiteral("click %1").arg(b->objectName());
        click(b);
        break;
    }
    case 8:
    case 9: { // tiles on an open pad
        QList<QAbstractButton *> tiles;
        for (AnswerPad *pad : {f.ui.pad12, f.ui.pad24})
            for (const exercise::Tile t : exercise::Tiles)
                if (QAbstractButton *tile = pad->tile(t); tile && tile->isVisible())
                    tiles << tile;
        if (tiles.isEmpty())
            return;
        QAbstractButton *tile = pick(tiles);
        m_lastAction = QStringLiteral("tile %1").arg(tile->text());
        click(tile);
        break;
    }
    case 10: { // a choice of mode, language or ruler
        QList<QWidget *> choices{f.ui.showBoth, f.ui.showOnly12, f.ui.showOnly24, f.ui.chinese, f.ui.english, f.ui.rulerSwitch};
        QWidget *c = pick(choices);
        m_lastAction = QStringLiteral("choose %1").arg(c->objectName());
        click(c);
        break;
    }
    case 11: { // the scroll bar set by a screen reader
        const int position = int(m_rng() % 1441);
        m_lastAction = QStringLiteral("screen reader sets %1").arg(position);
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f.ui.rulerScrollBar);
        QVERIFY(bar && bar->valueInterface());
        bar->valueInterface()->setCurrentValue(position);
        break;
    }
    case 12: { // one, two or three quick finger taps anywhere
        const QPoint at = randomPoint(&f);
        if (!outsideExit(at))
            return;
        const int taps = 1 + int(m_rng() % 3);
        m_lastAction = QStringLiteral("%1 taps at %2,%3").arg(taps).arg(at.x()).arg(at.y());
        quickPresses(window, at, taps, Input::Touch);
        break;
    }
    }
}

// Each side shows exactly one page of its slot, the one its pad's state
// calls for: the time text while the pad is closed, the pad while it is open
// for an answer, the marked pad once its answer is marked.
void SoakTest::checkSide(const Side &s, const QByteArray &where)
{
    const lesson::Pad &pad = m_form->lesson().pad(s.notation);
    const QByteArray at = where + " (" + s.name + "-hour side, pad " + lessonscript::name(pad.phase()) + ")";
    const bool card = m_form->lesson().card() == s.notation;
    QVERIFY2(int(s.time->isVisible()) + int(s.card->isVisible()) + int(s.pad->isVisible()) == 1, at);
    QVERIFY2(s.time->isVisible() == (!pad.open && !card), at);
    // A listening question's card covers the time it gives, never a pad.
    QVERIFY2(s.card->isVisible() == card && !(card && pad.open), at);
    QVERIFY2(s.pad->isVisible() == pad.open, at);
    QVERIFY2(!pad.open || s.pad->isMarked() == pad.cutOff, at);
    // Keys typed in the window go to the pad open in view, and only to it.
    QVERIFY2(s.pad->takesKeys() == (s.pad->isVisible() && !s.pad->isMarked()), at);
    // The hint shows under the text in view.
    QVERIFY2(s.hint->isVisible() == (!pad.open && !card && pad.hintShown), at);
    // The pad, open or marked, shows the lesson's answer and mark.
    const QString answer = QString::fromStdString(pad.answer);
    QVERIFY2(!answer.isEmpty() && s.answer->text() == answer, at);
    QVERIFY2(s.mark->text().isEmpty() == (pad.mark == lesson::Mark::None), at);
    QVERIFY2(s.time->text() == QString::fromStdString(m_form->lesson().text(s.notation)), at);
    // A time covered by its pad cannot be said.
    QVERIFY2(s.speak->isEnabled() == !pad.open, at);
    ++m_phases[QString::fromLatin1(s.name) + QStringLiteral("-hour pad ") + QLatin1String(lessonscript::name(pad.phase()))];
}

void SoakTest::checkInvariants()
{
    const MainWindow &f = *m_form;
    const lesson::Lesson &l = f.lesson();
    const QByteArray where = m_lastAction.toUtf8();
    QVERIFY2(f.isVisible(), where);
    QVERIFY2(int(f.ui.chinese->isChecked()) + int(f.ui.english->isChecked()) == 1, where);
    QVERIFY2(int(f.ui.showBoth->isChecked()) + int(f.ui.showOnly12->isChecked())
                 + int(f.ui.showOnly24->isChecked()) == 1, where);
    QVERIFY2(l.minute() >= 0 && l.minute() <= 1440, where);
    // The language and the ruler are locked together, only while a question is open.
    QVERIFY2(f.ui.chinese->isEnabled() == f.ui.english->isEnabled(), where);
    QVERIFY2(f.ui.chinese->isEnabled() == f.ui.rulerSwitch->isEnabled(), where);
    if (!f.ui.rulerSwitch->isEnabled())
        QVERIFY2(!f.ui.rulerSwitch->isChecked() && f.ui.rulerCover->isVisible() && f.ui.askButton->isHidden(), where);
    if (f.ui.askButton->isVisible())
        QVERIFY2(f.ui.chinese->isEnabled(), where);
    // The ruler's slot shows the ruler or its cover, as the switch says.
    QVERIFY2(f.ui.rulerCover->isVisible() != f.ui.rulerSwitch->isChecked(), where);
    QVERIFY2(f.ui.rulerPanel->isVisible() == f.ui.rulerSwitch->isChecked(), where);
    QVERIFY2(f.ui.questionArrow->isVisible() == (l.arrow() != lesson::Arrow::None), where);
    // The listening switch shows the lesson's, and is locked with the language
    // (every voice is there); a card is only ever over an open question.
    QVERIFY2(f.ui.listenSwitch->isChecked() == l.listening(), where);
    QVERIFY2(f.ui.listenSwitch->isEnabled() == f.ui.chinese->isEnabled(), where);
    if (l.card())
        QVERIFY2(l.questionLocks() && l.listening(), where);
    // The pointer box marks the minute's line, or the row last pressed.
    QVERIFY2(f.ui.rulerScrollBar->value() == l.scrollPosition(), where);
    const int boxMiddle = f.ui.pointer->y() + ruler::BoxHalfHeight;
    QVERIFY2(boxMiddle == f.ui.rulerPicture->y() + (l.pressedRow() ? *l.pressedRow() : ruler::TopMargin + l.scrollPosition()),
             where);
    for (const Side &side : m_sides) {
        checkSide(side, where);
        if (QTest::currentTestFailed())
            return;
    }
}

void SoakTest::checkAnnouncement(const QString &sentence)
{
    static const QRegularExpression parts(QStringLiteral("[，：]"));
    const QStringList words = sentence.split(parts);
    const lesson::Lesson &l = m_form->lesson();
    for (Notation n : {Notation::Twelve, Notation::TwentyFour}) {
        const lesson::Pad &pad = l.pad(n);
        const QString covered = QString::fromStdString(l.text(n));
        if ((pad.open || l.card() == n) && words.contains(covered) && covered != QString::fromStdString(pad.answer))
            QFAIL(qPrintable("\"" + sentence + "\" says the covered " + covered + " after " + m_lastAction));
    }
    ++m_announced;
}

void SoakTest::randomLesson()
{
    const int events = qEnvironmentVariableIntValue("SOAK_EVENTS") > 0 ? qEnvironmentVariableIntValue("SOAK_EVENTS") : 2000;
    const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? unsigned(qEnvironmentVariableIntValue("SOAK_SEED"))
                                                                  : unsigned(std::random_device{}());
    qInfo("soak: %d events, seed %u", events, seed);
    m_rng.seed(seed);
    // As if a screen reader listened: the window tells it what each step changed.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    m_form = showForm();
    connect(m_form->findChild<Announcer *>(), &Announcer::announced, this, &SoakTest::checkAnnouncement);
    m_form->setRandomSource(std::make_unique<exercise::SeededRandom>(seed));
    m_speaker = new SilentSpeaker(m_form.get());
    m_form->setSpeaker(m_speaker);
    const Ui::MainWindow &ui = m_form->ui;
    m_sides = {{"12", Notation::Twelve, ui.pad12, ui.time12, ui.hint12, ui.card12, ui.answer12, ui.mark12, ui.speak12},
               {"24", Notation::TwentyFour, ui.pad24, ui.time24, ui.hint24, ui.card24, ui.answer24, ui.mark24,
                ui.speak24}};

    // Message boxes, and the scroll bar's context menu, are closed as they appear.
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++m_messageBoxes;
            box->accept();
        } else if (auto *dialog = qobject_cast<WorksheetDialog *>(QApplication::activeModalWidget())) {
            ++m_worksheets;
            dialog->reject();
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start();

    // After every change of the scroll bar the box is on the minute's line.
    connect(m_form->ui.rulerScrollBar, &QAbstractSlider::valueChanged, this, [this] {
        const int line = m_form->ui.rulerPicture->y() + ruler::TopMargin + m_form->ui.rulerScrollBar->value();
        if (m_form->ui.pointer->y() + ruler::BoxHalfHeight != line)
            QFAIL(qPrintable("pointer box off the line after " + m_lastAction));
        ++m_scrollChecks;
    });

    for (int i = 0; i < events; ++i) {
        m_lastAction.clear();
        step();
        QCoreApplication::sendPostedEvents(); // what the step changed is told now
        if (!m_lastAction.isEmpty())
            ++m_counts[QString(m_lastAction).remove(QRegularExpression(QStringLiteral(" [-0-9,]+$")))];
        if (!QTest::currentTestFailed())
            checkInvariants();
        if (QTest::currentTestFailed()) {
            qWarning("failed at event %d (seed %u): %s", i, seed, qPrintable(m_lastAction));
            return;
        }
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(m_scrollChecks > 0);
    QVERIFY(!QAccessible::isActive() || m_announced > 0);
    qInfo("soak: %d scroll changes checked, %d message boxes and %d worksheets closed, %d times said, "
          "%d sentences told",
          m_scrollChecks, m_messageBoxes, m_worksheets, m_speaker->said, m_announced);
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        qInfo("  %5d  %s", it.value(), qPrintable(it.key()));
    for (auto it = m_phases.cbegin(); it != m_phases.cend(); ++it)
        qInfo("  %5d  %s", it.value(), qPrintable(it.key()));
    m_form.reset();
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
