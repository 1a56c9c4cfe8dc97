/*
 * Turns the choices in the dialog's boxes into a worksheet and sends it to a preview, a printer or
 * a PDF. Each of these builds its sheet afresh from the boxes and the seed, so they agree on the
 * questions as long as neither changes. The choice boxes carry command-line names or numbers as
 * item data, and the same data goes to the settings when the dialog finishes. Loading runs before
 * the change signals are connected.
 */
#include "worksheetdialog.h"

#include "download.h"
#include "fonts.h"
#include "formfonts.h"
#include "messagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <random>
#ifdef TIMERULER_PRINTING
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

namespace {

const QString Group = QStringLiteral("worksheet");

// Names the organisation and program itself, so it doesn't depend on the application having set
// them. QSettings can't be copied; returning it straight from the constructor call needs no copy.
QSettings settings()
{
    return QSettings(QStringLiteral("timeruler"), QStringLiteral("timeruler"));
}

// Each choice carries its name on the command line (or its number), which
// the settings keep too: the items' order is the dialog's look alone.
void fill(QComboBox *box, std::initializer_list<std::pair<QString, QVariant>> items)
{
    for (const auto &[text, data] : items)
        box->addItem(text, data);
}

// `named` turns a name into an optional value; a name it doesn't know gives `fallback`.
template<typename Named, typename Value>
Value chosen(const QComboBox *box, Named named, Value fallback)
{
    return named(box->currentData().toString().toStdString()).value_or(fallback);
}

// The item whose name stands for `value`.
template<typename Named, typename Value>
int itemOf(const QComboBox *box, Named named, Value value)
{
    for (int i = 0; i < box->count(); ++i) {
        // An empty optional equals no value, so an item with an unknown name is passed over. If
        // nothing matches, the first item stands.
        if (named(box->itemData(i).toString().toStdString()) == value)
            return i;
    }
    return 0;
}

// The item that carries `stored`, or else item `fallback`. A number that no
// item carries is the item's place, as an earlier version kept it.
void choose(QComboBox *box, const QVariant &stored, int fallback)
{
    int index = box->findData(stored);
    bool isPlace = false;
    const int place = stored.toInt(&isPlace);
    // The data is tried first: a stored "5" in the minutes box is the item for every 5 minutes,
    // not a sixth place. A stored 2 in the kind box matches no data, is below the count of 3, and
    // so picks the third item, "mixed". With nothing stored, toInt fails and the fallback applies.
    if (index < 0 && isPlace && place >= 0 && place < box->count())
        index = place;
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget *parent)
    : QDialog(parent)
    , m_seed(std::random_device{}())
{
    ui.setupUi(this);
    fonts::useInstalledFaces(this);
    fill(ui.questionsBox, {{QStringLiteral("10"), 10}, {QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}});
    fill(ui.kindBox, {{QStringLiteral("12小時制寫成24小時制"), QStringLiteral("12to24")},
                      {QStringLiteral("24小時制寫成12小時制"), QStringLiteral("24to12")},
                      {QStringLiteral("兩種混合"), QStringLiteral("mixed")}});
    fill(ui.languageBox, {{QStringLiteral("中文（上午／下午）"), QStringLiteral("zh")},
                          {QStringLiteral("英文（a.m./p.m.）"), QStringLiteral("en")},
                          {QStringLiteral("中文和英文"), QStringLiteral("both")}});
    fill(ui.minutesBox, {{QStringLiteral("整點"), QStringLiteral("hour")},
                         {QStringLiteral("每5分鐘"), QStringLiteral("5")},
                         {QStringLiteral("任何分鐘"), QStringLiteral("any")}});
    // The size its choices and texts ask for here: the form's is the one
    // Qt Designer had.
    adjustSize();
    setAccessibleName(windowTitle());
    // Before the connections below, so that filling in the stored choices doesn't count as a
    // change and replace the seed.
    load();
    // Only the seed changes here; the questions themselves are drawn when sheet() is next called.
    // The title and the key box aren't connected, so editing them keeps the same questions.
    const auto redraw = [this] { m_seed = std::random_device{}(); };
    for (QComboBox *box : {ui.questionsBox, ui.kindBox, ui.languageBox, ui.minutesBox})
        connect(box, &QComboBox::currentIndexChanged, this, redraw);
    connect(ui.edgesBox, &QCheckBox::toggled, this, redraw);
#ifdef TIMERULER_PRINTING
    connect(ui.previewButton, &QPushButton::clicked, this, &WorksheetDialog::preview);
    connect(ui.printButton, &QPushButton::clicked, this, &WorksheetDialog::printWithDialog);
#else
    // A Qt without print support saves the PDF only.
    ui.previewButton->hide();
    ui.printButton->hide();
#endif
    connect(ui.saveButton, &QPushButton::clicked, this, &WorksheetDialog::saveWithDialog);
    connect(ui.closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // finished comes however the dialog is closed, by its button, Escape or the window frame, so
    // the choices are kept in each case.
    connect(this, &QDialog::finished, this, &WorksheetDialog::store);
}

worksheet::Options WorksheetDialog::options() const
{
    // Starts from the defaults, which double as the fallbacks for names the lookups don't know.
    worksheet::Options o;
    o.questions = ui.questionsBox->currentData().toInt();
    o.kind = chosen(ui.kindBox, worksheet::kindNamed, o.kind);
    o.languages = chosen(ui.languageBox, worksheet::languagesNamed, o.languages);
    o.minutes = chosen(ui.minutesBox, worksheet::minutesNamed, o.minutes);
    o.edges = ui.edgesBox->isChecked();
    return o;
}

worksheet::Sheet WorksheetDialog::sheet() const
{
    worksheet::Sheet s;
    // Spaces alone count as no title, and spaces around one are dropped: "  Class 3  " prints as
    // "Class 3".
    s.title = ui.titleEdit->text().trimmed().isEmpty() ? worksheet::DefaultTitle : ui.titleEdit->text().trimmed();
    s.questions = worksheet::draw(options(), m_seed);
    s.key = ui.keyBox->isChecked();
    return s;
}

void WorksheetDialog::load()
{
    QSettings s = settings();
    s.beginGroup(Group);
    const worksheet::Options defaults;
    // The default count has to be among the box's items: findData would otherwise give -1, leaving
    // nothing selected and options() with 0 questions.
    choose(ui.questionsBox, s.value("questions"), ui.questionsBox->findData(defaults.questions));
    choose(ui.kindBox, s.value("kind"), itemOf(ui.kindBox, worksheet::kindNamed, defaults.kind));
    choose(ui.languageBox, s.value("language"), itemOf(ui.languageBox, worksheet::languagesNamed, defaults.languages));
    choose(ui.minutesBox, s.value("minutes"), itemOf(ui.minutesBox, worksheet::minutesNamed, defaults.minutes));
    ui.edgesBox->setChecked(s.value("edges", defaults.edges).toBool());
    ui.titleEdit->setText(s.value("title", worksheet::DefaultTitle).toString());
    ui.keyBox->setChecked(s.value("key", true).toBool());
}

void WorksheetDialog::store() const
{
    // Group and keys have to match those in load(), which would otherwise quietly fall back to the
    // defaults.
    QSettings s = settings();
    s.beginGroup(Group);
    s.setValue("questions", ui.questionsBox->currentData());
    s.setValue("kind", ui.kindBox->currentData());
    s.setValue("language", ui.languageBox->currentData());
    s.setValue("minutes", ui.minutesBox->currentData());
    s.setValue("edges", ui.edgesBox->isChecked());
    // Kept as typed, untrimmed; sheet() does the tidying, so a cleared title stays empty in the
    // box.
    s.setValue("title", ui.titleEdit->text());
    s.setValue("key", ui.keyBox->isChecked());
}

bool WorksheetDialog::savePdf(const QString &path)
{
    QString error;
    if (worksheet::writePdf(sheet(), path, &error))
        return true;
    // Both arguments go in with one arg() call, so a "%2" inside the path isn't taken for a
    // placeholder.
    showMessage(this, QStringLiteral("錯誤：學習單未能存到 %1（%2）").arg(QDir::toNativeSeparators(path), error));
    return false;
}

void WorksheetDialog::saveWithDialog()
{
    // Here the PDF is handed over as bytes under a suggested name, and no path is asked for. Empty
    // bytes mean that the drawing failed.
    if (download::ByBrowser) {
        const QByteArray pdf = worksheet::pdf(sheet());
        if (pdf.isEmpty())
            showMessage(this, QStringLiteral("錯誤：學習單未能存成 PDF"));
        else
            download::offer(pdf, QStringLiteral("學習單.pdf"));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("存成 PDF"),
                                                      folder + QStringLiteral("/學習單.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty()) // a cancelled dialog changes nothing
        savePdf(path);
}

#ifdef TIMERULER_PRINTING
bool WorksheetDialog::print(QPrinter *printer)
{
    if (worksheet::paint(sheet(), printer))
        return true;
    showMessage(this, QStringLiteral("錯誤：學習單未能列印"));
    return false;
}

void WorksheetDialog::preview()
{
    // Declared before the dialog, which holds a pointer to it and so has to be destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    // The preview asks again whenever it needs the pages anew, for example after a change of
    // paper. Each request rebuilds the sheet, and the unchanged seed keeps the questions the same.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { worksheet::paint(sheet(), p); });
    dialog.exec();
}

void WorksheetDialog::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // On acceptance the dialog has put the chosen printer and its settings into `printer`, which
    // print() then paints on.
    if (dialog.exec() == QDialog::Accepted) // a cancelled dialog changes nothing
        print(&printer);
}
#endif
