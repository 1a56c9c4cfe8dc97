#pragma once

#include "sheet.h"
#include "ui_worksheetdialog.h"

#include <QDialog>
#include <cstdint>

class QPrinter;

// The worksheet's choices, opened from the window: a sheet previewed,
// printed or saved as a PDF. It remembers the choices for the next time.
// The questions are drawn once when it opens, so that what is previewed is
// what is printed; a change of choice draws them anew.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget *parent = nullptr);

    worksheet::Options options() const;
    // The sheet the choices and the dialog's seed make.
    worksheet::Sheet sheet() const;
    void setSeed(std::uint32_t seed) { m_seed = seed; }

    // Writes the sheet at `path`; says why in a message box if it cannot.
    bool savePdf(const QString &path);
#ifdef TIMERULER_PRINTING
    // Prints the sheet on a printer already chosen.
    bool print(QPrinter *printer);
#endif

    Ui::WorksheetDialog ui;

private:
#ifdef TIMERULER_PRINTING
    void preview();
    void printWithDialog();
#endif
    void saveWithDialog();
    void load();
    void store() const;

    std::uint32_t m_seed;
};
