#include "worksheetdialog.h"

#include "fonts.h"
#include "formfonts.h"
#include "messagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>
#include <random>
#ifdef TIMERULER_PRINTING
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

namespace {

const QString Group = QStringLiteral("worksheet");

QSettings settings()
{
    return QSettings(QStringLiteral("timeruler"), QStringLiteral("timeruler"));
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget *parent)
    : QDialog(parent)
    , m_seed(std::random_device{}())
{
    ui.setupUi(this);
    fonts::useInstalledFaces(this);
    setAccessibleName(windowTitle());
    load();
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
    connect(this, &QDialog::finished, this, &WorksheetDialog::store);
}

worksheet::Options WorksheetDialog::options() const
{
    worksheet::Options o;
    o.questions = worksheet::QuestionCounts[std::max(0, ui.questionsBox->currentIndex())];
    o.kind = worksheet::Kind(ui.kindBox->currentIndex());
    o.languages = worksheet::Languages(ui.languageBox->currentIndex());
    o.minutes = worksheet::Minutes(ui.minutesBox->currentIndex());
    o.edges = ui.edgesBox->isChecked();
    return o;
}

worksheet::Sheet WorksheetDialog::sheet() const
{
    worksheet::Sheet s;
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
    const int count = int(std::find(std::begin(worksheet::QuestionCounts), std::end(worksheet::QuestionCounts),
                                    defaults.questions)
                          - std::begin(worksheet::QuestionCounts));
    ui.questionsBox->setCurrentIndex(std::clamp(s.value("questions", count).toInt(), 0, 2));
    ui.kindBox->setCurrentIndex(std::clamp(s.value("kind", int(defaults.kind)).toInt(), 0, 2));
    ui.languageBox->setCurrentIndex(std::clamp(s.value("language", int(defaults.languages)).toInt(), 0, 2));
    ui.minutesBox->setCurrentIndex(std::clamp(s.value("minutes", int(defaults.minutes)).toInt(), 0, 2));
    ui.edgesBox->setChecked(s.value("edges", defaults.edges).toBool());
    ui.titleEdit->setText(s.value("title", worksheet::DefaultTitle).toString());
    ui.keyBox->setChecked(s.value("key", true).toBool());
}

void WorksheetDialog::store() const
{
    QSettings s = settings();
    s.beginGroup(Group);
    s.setValue("questions", ui.questionsBox->currentIndex());
    s.setValue("kind", ui.kindBox->currentIndex());
    s.setValue("language", ui.languageBox->currentIndex());
    s.setValue("minutes", ui.minutesBox->currentIndex());
    s.setValue("edges", ui.edgesBox->isChecked());
    s.setValue("title", ui.titleEdit->text());
    s.setValue("key", ui.keyBox->isChecked());
}

bool WorksheetDialog::savePdf(const QString &path)
{
    QString error;
    if (worksheet::writePdf(sheet(), path, &error))
        return true;
    showMessage(this, QStringLiteral("錯誤：學習單未能存到 %1（%2）").arg(QDir::toNativeSeparators(path), error));
    return false;
}

void WorksheetDialog::saveWithDialog()
{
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
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { worksheet::paint(sheet(), p); });
    dialog.exec();
}

void WorksheetDialog::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) // a cancelled dialog changes nothing
        print(&printer);
}
#endif
