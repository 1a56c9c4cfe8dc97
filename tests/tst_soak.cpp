// Soak: thousands of random user events on the real window, checking after
// each one the promises the window keeps. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer by scripts/test. SOAK_EVENTS sets the count
// (default 2000), SOAK_SEED the seed.
#include "formfixture.h"
#include "pointer.h"
#include "speaker.h"
#include "spokentime.h"
#include "taps.h"

#include <QApplication>
#include <QMap>
#include <QRegularExpression>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <random>

// Speaks nothing, and fails the soak when asked to say a time that its pad
// covers.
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
        QVERIFY2(!l.pad(twelve ? lesson::Notation::Twelve : lesson::Notation::TwentyFour).open, qPrintable(text));
    }
    void stop() override {}
    QString unavailable(TextLanguage) const override { return {}; }

private:
    MainWindow *m_form;
};

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void randomLesson();

private:
    void act();
    void checkInvariants();
    QPoint randomPoint(QWidget *w);
    template<typename T> T *pick(const QList<T *> &list) { return list.at(int(m_rng() % list.size())); }

    std::unique_ptr<MainWindow> m_form;
    std::mt19937 m_rng;
    QString m_lastAction;
    int m_scrollChecks = 0;
    int m_messageBoxes = 0;
    QMap<QString, int> m_counts;
};

QPoint SoakTest::randomPoint(QWidget *w)
{
    return QPoint(int(m_rng() % std::max(1, w->width())), int(m_rng() % std::max(1, w->height())));
}

void SoakTest::act()
{
    MainWindow &f = *m_form;
    QWindow *window = f.windowHandle();
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // Everything but the exit button, which would end the lesson.
    auto outsideExit = [&](QPoint at) { return !f.ui.exitButton->geometry().adjusted(-2, -2, 2, 2).contains(at); };
    switch (m_rng() % 14) {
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
        if (target == f.ui.exitButton)
            return;
        m_lastAction = QStringLiteral("key on %1").arg(target->objectName());
        QTest::keyClick(target, keys[m_rng() % std::size(keys)]);
        break;
    }
    case 13: { // a time said aloud: a click on its button, or its key, whose click comes later
        const bool twelve = m_rng() % 2;
        if (m_rng() % 2) {
            m_lastAction = QStringLiteral("click say%1").arg(twelve ? 12 : 24);
            click(f.findChild<QWidget *>(twelve ? "say12" : "say24"));
        } else {
            m_lastAction = QStringLiteral("F%1").arg(twelve ? 2 : 4);
            QTest::keyClick(window, twelve ? Qt::Key_F2 : Qt::Key_F4);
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
        if (f.ui.askButton->isVisible())
            buttons << f.ui.askButton;
        for (QWidget *b : std::initializer_list<QWidget *>{f.ui.pad12.submit, f.ui.pad24.submit, f.ui.pad24.cancel, f.ui.pad12.cancel})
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
        QList<TLabel *> tiles;
        for (TPanel *pane : {f.ui.pad12.panel, f.ui.pad24.panel})
            if (pane->isVisible())
                for (TLabel *l : pane->findChildren<TLabel *>())
                    if (l->fillColor() && l->isVisible() && pane->rect().contains(l->geometry()))
                        tiles << l;
        if (tiles.isEmpty())
            return;
        TLabel *tile = pick(tiles);
        m_lastAction = QStringLiteral("tile %1").arg(tile->caption());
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
    case 11: { // the scroll bar set in code
        const int position = int(m_rng() % 1441);
        m_lastAction = QStringLiteral("position %1").arg(position);
        f.ui.rulerScrollBar->setPosition(position);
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

void SoakTest::checkInvariants()
{
    const MainWindow &f = *m_form;
    const QByteArray where = m_lastAction.toUtf8();
    QVERIFY2(f.isVisible(), where);
    QVERIFY2(int(f.ui.chinese->isChecked()) + int(f.ui.english->isChecked()) == 1, where);
    QVERIFY2(int(f.ui.showBoth->isChecked()) + int(f.ui.showOnly12->isChecked())
                 + int(f.ui.showOnly24->isChecked()) == 1, where);
    QVERIFY2(f.lesson().minute() >= 0 && f.lesson().minute() <= 1440, where);
    QVERIFY2(!f.ui.pad12.answer->caption().isEmpty() && !f.ui.pad24.answer->caption().isEmpty(), where);
    // The language and the ruler are locked together, only while a question is open.
    QVERIFY2(f.ui.chinese->isEnabled() == f.ui.english->isEnabled(), where);
    QVERIFY2(f.ui.chinese->isEnabled() == f.ui.rulerSwitch->isEnabled(), where);
    if (!f.ui.rulerSwitch->isEnabled())
        QVERIFY2(!f.ui.rulerSwitch->isChecked() && f.ui.rulerCover->isVisible() && f.ui.askButton->isHidden(), where);
    if (f.ui.askButton->isVisible())
        QVERIFY2(f.ui.chinese->isEnabled(), where);
    QVERIFY2(f.ui.rulerCover->isVisible() != f.ui.rulerSwitch->isChecked(), where);
    // A time covered by its pad cannot be said.
    QVERIFY2(f.findChild<QWidget *>("say12")->isEnabled() != f.lesson().pad(lesson::Notation::Twelve).open, where);
    QVERIFY2(f.findChild<QWidget *>("say24")->isEnabled() != f.lesson().pad(lesson::Notation::TwentyFour).open, where);
}

void SoakTest::randomLesson()
{
    const int events = qEnvironmentVariableIntValue("SOAK_EVENTS") > 0 ? qEnvironmentVariableIntValue("SOAK_EVENTS") : 2000;
    const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? unsigned(qEnvironmentVariableIntValue("SOAK_SEED"))
                                                                  : unsigned(std::random_device{}());
    qInfo("soak: %d events, seed %u", events, seed);
    m_rng.seed(seed);
    m_form = showForm();
    m_form->setRandomSource(std::make_unique<exercise::ClockSeededRandom>(seed));
    m_form->setSpeaker(new SilentSpeaker(m_form.get()));

    // Message boxes, and the scroll bar's context menu, are closed as they appear.
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++m_messageBoxes;
            box->accept();
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start();

    // After every change of the scroll bar the box is on the minute's line.
    connect(m_form->ui.rulerScrollBar, &QAbstractSlider::valueChanged, this, [this] {
        const int line = m_form->ui.rulerPicture->y() + ruler::TopMargin + m_form->ui.rulerScrollBar->position();
        if (m_form->ui.pointerBox->y() + ruler::BoxHalfHeight != line)
            QFAIL(qPrintable("pointer box off the line after " + m_lastAction));
        ++m_scrollChecks;
    });

    for (int i = 0; i < events; ++i) {
        m_lastAction.clear();
        act();
        if (!m_lastAction.isEmpty())
            ++m_counts[QString(m_lastAction).remove(QRegularExpression(QStringLiteral(" [-0-9,]+$")))];
        checkInvariants();
        if (QTest::currentTestFailed()) {
            qWarning("failed at event %d (seed %u)", i, seed);
            return;
        }
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(m_scrollChecks > 0);
    qInfo("soak: %d scroll changes checked, %d message boxes closed", m_scrollChecks, m_messageBoxes);
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        qInfo("  %5d  %s", it.value(), qPrintable(it.key()));
    m_form.reset();
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
