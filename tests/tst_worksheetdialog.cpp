// The worksheet's dialog in the real window: opened by its button and by
// Ctrl+P, driven by the keyboard alone, its choices kept for the next time,
// and a PDF that cannot be written told in a message box, with no file left.
#include "devfull.h"
#include "formfixture.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// The table's "means" column holds a predicate, and QFETCH can only give back a type Qt's
// meta-types know.
Q_DECLARE_METATYPE(std::function<bool(const worksheet::Options &)>)
using lesson::Notation;

// Each test gets a new window, but the settings file and the folder are shared by all of them, so
// what one test leaves there the next one meets. The order of the slots matters: the edges box is
// left ticked and the PDF is saved only after the tests that need a clean start.
class WorksheetDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensByItsButtonAndByCtrlP_data();
    void opensByItsButtonAndByCtrlP();
    void buttonCoversNothingInAnyMode();
    void drivenByTheKeyboardAlone();
    void choicesAreKeptForTheNextTime();
    void eachItemMeansWhatItSays_data();
    void eachItemMeansWhatItSays();
    void choicesKeptByAnEarlierVersionAreRead();
    void unwritablePdfIsToldAndLeavesNothing_data();
    void unwritablePdfIsToldAndLeavesNothing();
    void savedPdfIsTheSheetPreviewed();

private:
    // Runs `check` on the modal dialog once it is up, then closes it.
    void whenOpen(const std::function<void(QWidget *)> &check);

    std::unique_ptr<MainWindow> m_form;
    QTemporaryDir m_dir;
};

void WorksheetDialogTest::initTestCase()
{
    // The choices go to a settings file of the test's own (XDG_CONFIG_HOME).
    QVERIFY(m_dir.isValid());
    // Choices left by an earlier run would change what the first dialog shows.
    QSettings(u"timeruler"_s, u"timeruler"_s).clear();
}

void WorksheetDialogTest::init()
{
    m_form = showForm();
}

void WorksheetDialogTest::cleanup()
{
    m_form.reset();
}

// Call it before the action that opens the dialog, since that call returns only once the dialog is
// closed. The timer then fires inside the dialog's own event loop, runs the check and closes the
// dialog, which lets the caller go on. With no dialog up, the check gets null.
void WorksheetDialogTest::whenOpen(const std::function<void(QWidget *)> &check)
{
    // The function is copied, as the caller's temporary is gone when the timer fires. Locals it
    // captured by reference must live until then.
    QTimer::singleShot(0, this, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        check(modal);
        if (modal)
            modal->close();
    });
}

void WorksheetDialogTest::opensByItsButtonAndByCtrlP_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << "" << false;
    QTest::newRow("Ctrl+P") << "" << true;
    // Here a pad is open with a 1 typed, the state in which a bare P would be taken as p.m.
    QTest::newRow("Ctrl+P on an open pad types nothing") << "mode 12; type 24 1" << true;
}

void WorksheetDialogTest::opensByItsButtonAndByCtrlP()
{
    QFETCH(QString, script);
    QFETCH(bool, byKey);
    act(*m_form, script);
    const std::string answer = m_form->lesson().pad(Notation::TwentyFour).answer;
    bool opened = false;
    whenOpen([&](QWidget *modal) { opened = qobject_cast<WorksheetDialog *>(modal) != nullptr; });
    if (byKey)
        QTest::keyClick(m_form.get(), Qt::Key_P, Qt::ControlModifier);
    else
        click(m_form->ui.worksheetButton);
    QVERIFY(opened);
    QCOMPARE(m_form->lesson().pad(Notation::TwentyFour).answer, answer);
    // P alone still types p.m. on the open pad.
    if (!script.isEmpty()) {
        // This also proves that the pad was still taking keys, so the unchanged answer above was
        // not just a deaf pad.
        QTest::keyClick(m_form.get(), Qt::Key_P);
        QCOMPARE(m_form->lesson().pad(Notation::TwentyFour).answer, answer + "p.m.");
    }
}

// The button lies over no other control, whatever the pads show.
void WorksheetDialogTest::buttonCoversNothingInAnyMode()
{
    QWidget *button = m_form->ui.worksheetButton;
    QCOMPARE(button->accessibleName().isEmpty() ? button->property("text").toString() : button->accessibleName(),
             u"學習單"_s);
    QVERIFY(!button->toolTip().isEmpty());
    for (const char *script : {"mode both", "mode 12", "mode 24", "ask 5 0", "ask 5 1 1; type 12 1; submit 12"}) {
        act(*m_form, script);
        // Direct children share the window's coordinates, so their geometries can be compared as
        // they are; hidden ones cover nothing and are skipped.
        for (QObject *o : m_form->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w == button || w->isHidden())
                continue;
            QVERIFY2(!w->geometry().intersects(button->geometry()), qPrintable(u"covers "_s + w->objectName()));
        }
    }
}

void WorksheetDialogTest::drivenByTheKeyboardAlone()
{
    WorksheetDialog dialog(m_form.get());
    dialog.show();
    // Keys go to the focus widget, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // From the first choice: 30 questions, 24 to 12, both languages, any
    // minute, the edges, and no key.
    QWidget *at = QApplication::focusWidget();
    QCOMPARE(at, dialog.ui.questionsBox);
    // The focus widget is looked up for each key, so a Tab sends the next key to the next control.
    const auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    key(Qt::Key_End);
    key(Qt::Key_Tab);
    // Home first, then one Down, gives the second item whatever was chosen before.
    key(Qt::Key_Home);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    key(Qt::Key_End);
    key(Qt::Key_Tab);
    key(Qt::Key_End);
    key(Qt::Key_Tab);
    // Space flips the box, so it must start unticked; a test that leaves it ticked belongs after
    // this one.
    key(Qt::Key_Space);
    // Two Tabs leave one control untouched on the way to the key box.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    const worksheet::Options o = dialog.options();
    QCOMPARE(o.questions, 30);
    QCOMPARE(o.kind, worksheet::Kind::To12);
    QCOMPARE(o.languages, worksheet::Languages::Both);
    QCOMPARE(o.minutes, worksheet::Minutes::Any);
    QVERIFY(o.edges);
    QVERIFY(!dialog.sheet().key);
    QCOMPARE(int(dialog.sheet().questions.size()), 30);
    // Escape closes it.
    key(Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

// The inner scope ends the first dialog before the second is made, so the choices can only come
// back through the settings. Escape closes it with no PDF saved: the choices are kept all the
// same.
void WorksheetDialogTest::choicesAreKeptForTheNextTime()
{
    {
        WorksheetDialog dialog(m_form.get());
        dialog.ui.questionsBox->setCurrentIndex(0);
        dialog.ui.minutesBox->setCurrentIndex(0);
        dialog.ui.edgesBox->setChecked(true);
        dialog.ui.titleEdit->setText(u"三年甲班 練習"_s);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    WorksheetDialog again(m_form.get());
    QCOMPARE(again.options().questions, 10);
    QCOMPARE(again.options().minutes, worksheet::Minutes::Hour);
    QVERIFY(again.options().edges);
    QCOMPARE(again.sheet().title, u"三年甲班 練習"_s);
}

// An item chosen by its text gives the option its text names, whatever the
// items' order.
void WorksheetDialogTest::eachItemMeansWhatItSays_data()
{
    using worksheet::Options;
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("item");
    QTest::addColumn<std::function<bool(const Options &)>>("means");
    // Names the row after the box and its item; the box name is also the object name by which the
    // test finds it.
    const auto row = [](const char *box, const QString &item, std::function<bool(const Options &)> means) {
        QTest::addRow("%s %s", box, qPrintable(item)) << QString::fromLatin1(box) << item << means;
    };
    row("questionsBox", u"10"_s, [](const Options &o) { return o.questions == 10; });
    row("questionsBox", u"30"_s, [](const Options &o) { return o.questions == 30; });
    row("kindBox", u"12小時制寫成24小時制"_s, [](const Options &o) { return o.kind == worksheet::Kind::To24; });
    row("kindBox", u"24小時制寫成12小時制"_s, [](const Options &o) { return o.kind == worksheet::Kind::To12; });
    row("kindBox", u"兩種混合"_s, [](const Options &o) { return o.kind == worksheet::Kind::Mixed; });
    row("languageBox", u"中文（上午／下午）"_s, [](const Options &o) { return o.languages == worksheet::Languages::Chinese; });
    row("languageBox", u"英文（a.m./p.m.）"_s, [](const Options &o) { return o.languages == worksheet::Languages::English; });
    row("languageBox", u"中文和英文"_s, [](const Options &o) { return o.languages == worksheet::Languages::Both; });
    row("minutesBox", u"整點"_s, [](const Options &o) { return o.minutes == worksheet::Minutes::Hour; });
    row("minutesBox", u"每5分鐘"_s, [](const Options &o) { return o.minutes == worksheet::Minutes::Five; });
    row("minutesBox", u"任何分鐘"_s, [](const Options &o) { return o.minutes == worksheet::Minutes::Any; });
}

void WorksheetDialogTest::eachItemMeansWhatItSays()
{
    QFETCH(QString, box);
    QFETCH(QString, item);
    QFETCH(std::function<bool(const worksheet::Options &)>, means);
    WorksheetDialog dialog(m_form.get());
    auto *combo = dialog.findChild<QComboBox *>(box);
    QVERIFY(combo);
    const int index = combo->findText(item);
    // findText gives -1 for a text that is not there, and setting that index would only clear the
    // choice.
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    QVERIFY(means(dialog.options()));
}

// Choices an earlier version kept as the items' places still come back.
void WorksheetDialogTest::choicesKeptByAnEarlierVersionAreRead()
{
    {
        // The scope destroys the QSettings and so writes the values before the dialog reads them.
        QSettings s(u"timeruler"_s, u"timeruler"_s);
        s.beginGroup(u"worksheet"_s);
        // A place, not a count: 2 is the third item, 30 questions.
        s.setValue(u"questions"_s, 2);
        s.setValue(u"kind"_s, 1);
        s.setValue(u"language"_s, 2);
        s.setValue(u"minutes"_s, 2);
    }
    WorksheetDialog dialog(m_form.get());
    const worksheet::Options o = dialog.options();
    QCOMPARE(o.questions, 30);
    QCOMPARE(o.kind, worksheet::Kind::To12);
    QCOMPARE(o.languages, worksheet::Languages::Both);
    QCOMPARE(o.minutes, worksheet::Minutes::Any);
}

void WorksheetDialogTest::unwritablePdfIsToldAndLeavesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such folder") << m_dir.filePath(u"missing/學習單.pdf"_s);
    // A device picked in the file dialog is written in place, never replaced.
    QTest::newRow("a full device") << u"/dev/full"_s;
}

void WorksheetDialogTest::unwritablePdfIsToldAndLeavesNothing()
{
    QFETCH(QString, path);
    const auto restore = qScopeGuard(restoreDevFull);
    // Taken before saving: what existed must still exist, and what did not must not appear.
    const bool device = QFileInfo::exists(path);
    WorksheetDialog dialog(m_form.get());
    QString told;
    // savePdf shows its message box modally, so the check is queued first; with no box, told stays
    // empty and the text check fails.
    whenOpen([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            told = box->text();
    });
    QVERIFY(!dialog.savePdf(path));
    QVERIFY2(told.startsWith(u"錯誤：學習單未能存到"_s), qPrintable(told));
    QCOMPARE(QFileInfo::exists(path), device);
    // False for a device as well as for a missing file, so this fails only if a regular file was
    // put there.
    QVERIFY(!QFileInfo(path).isFile());
    if (device)
        QVERIFY(isCharacterDevice(path));
    // Holds only while no earlier test has saved into the folder; the test that saves a sheet
    // there comes after this one.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void WorksheetDialogTest::savedPdfIsTheSheetPreviewed()
{
    WorksheetDialog dialog(m_form.get());
    dialog.setSeed(7);
    const QString path = m_dir.filePath(u"sheet.pdf"_s);
    QVERIFY(dialog.savePdf(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The same seed draws the same sheet for the preview and the printer.
    QVERIFY(dialog.sheet().questions == worksheet::draw(dialog.options(), 7));
}

QTEST_MAIN(WorksheetDialogTest)
#include "tst_worksheetdialog.moc"
