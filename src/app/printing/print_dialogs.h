// The print dialogs of the lists and of the declarations: printer, paper, tray, orientation, two-sided printing,
// copies and which pages or documents, and for declarations the print variant and the margins.
#pragma once

#include "printing/printer_info.h"
#include "ui/qsprintdialog.h"

class QLineEdit;

namespace tarvo::ui {
class QsComboBox;
class QsImage;
class QsOptionGroup;
class QsPage;
class QsPageFrame;
class QsSpinner;
class QsTextBox;
} // namespace tarvo::ui

namespace tarvo::app {

/// `dlgprint`: the print dialog of the data windows and panels. The caller copies its settings in through
/// setSettings, shows the dialog and, after "OK", reads them back; the dialog itself prints nothing and keeps
/// nothing.
class DlgPrint : public ui::QsPrintDialog {
    Q_OBJECT

public:
    explicit DlgPrint(const printing::PrinterSystem& printers = printing::systemPrinters(), QWidget* parent = nullptr);

    /// Takes the installed printer of that name, its papers, trays, queue and whether it prints on both sides; a
    /// failure is shown and leaves the dialog usable.
    void setPrinterName(const QString& name) override;
    void setPaperSize(const QString& number);
    void setPaperSource(const QString& number);
    void setOrientation(int orientation) override;
    void setDuplex(int duplex) override;
    void setCopies(int copies);
    /// Outside the page range the page fields go back to 1 and 9999 and are disabled.
    void setAllPages(int choice) override;
    void setPageRange(int start, int end);
    /// The scope that stands for a page range: 2 here, 3 in the declaration dialog.
    int rangeChoice() const { return rangeChoice_; }
    /// The receipt wizard prints whole declarations only.
    void setScopeEnabled(bool enabled);

    /// The names of the printers offered, in the order shown.
    QStringList printerNames() const;

protected:
    enum class Kind { list, declaration };
    DlgPrint(Kind kind, const printing::PrinterSystem& printers, QWidget* parent);

    void settingsTaken() override { refresh(); }
    /// Every control shows its value again.
    virtual void refresh();

    ui::QsPageFrame* pages_ = nullptr;

private:
    ui::QsPage* printPage(Kind kind);
    ui::QsPage* paperPage();

    printing::QsPrinter printer_;
    const int rangeChoice_;
    bool refreshing_ = false;

    ui::QsComboBox* printers_ = nullptr;
    QLineEdit* jobs_ = nullptr;
    ui::QsOptionGroup* scope_ = nullptr;
    ui::QsTextBox* from_ = nullptr;
    ui::QsTextBox* to_ = nullptr;
    ui::QsSpinner* copies_ = nullptr;
    ui::QsOptionGroup* orientation_ = nullptr;
    ui::QsImage* orientationPicture_ = nullptr;
    ui::QsComboBox* papers_ = nullptr;
    ui::QsComboBox* sources_ = nullptr;
    ui::QsOptionGroup* duplex_ = nullptr;
    ui::QsImage* duplexPicture_ = nullptr;
};

/// `dlgprintform`: the print dialog of the declaration windows and the receipt wizard, with the print variant,
/// the margins and a three-way scope: the declaration with its attachments, the current document, or pages.
class DlgPrintForm : public DlgPrint {
    Q_OBJECT

public:
    explicit DlgPrintForm(
        const printing::PrinterSystem& printers = printing::systemPrinters(), QWidget* parent = nullptr);

    /// The print variant as the print engine knows it: 1 complete, 2 overprint, 3 without grey backgrounds.
    int printForm() const;
    /// A code other than 1, 2 or 3 leaves the choice as it is.
    void setPrintForm(int code);
    /// The position of the chosen variant button, 1 to 3.
    int printForm2() const { return printForm2_; }
    void setPrintForm2(int position);
    void setMargins(const Decimal& left, const Decimal& top);

protected:
    void refresh() override;

private:
    ui::QsPage* optionsPage();

    int printForm2_ = 1;
    ui::QsOptionGroup* variant_ = nullptr;
    ui::QsImage* variantPicture_ = nullptr;
    ui::QsTextBox* top_ = nullptr;
    ui::QsTextBox* left_ = nullptr;
};

} // namespace tarvo::app
