// The print dialog of bank-transfer forms: the list print dialog with a page of options for the transfer print,
// the complete print or an overprint on a pre-printed form, the margins and how many sections stand on the sheet.
#pragma once

#include "app/printing/print_dialogs.h"

namespace tarvo::ui {
class QsImage;
class QsOptionGroup;
class QsTextBox;
} // namespace tarvo::ui

namespace tarvo::legacy {

class DlgPrintPrzelew : public app::DlgPrint {
    Q_OBJECT

public:
    explicit DlgPrintPrzelew(
        const printing::PrinterSystem& printers = printing::systemPrinters(), QWidget* parent = nullptr);

    /// 1 complete print, 2 overprint on a pre-printed form, kept as chosen.
    int printForm() const { return printForm_; }
    void setPrintForm(int code);
    /// 1 two transfer sections, 2 two with their confirmations, 3 four; another value changes no picture.
    int printFormType() const { return printFormType_; }
    void setPrintFormType(int layout);
    /// In centimetres, with one decimal shown.
    void setMargins(const Decimal& left, const Decimal& top);

protected:
    void refresh() override;

private:
    int printForm_ = 1;
    int printFormType_ = 1;
    ui::QsOptionGroup* background_ = nullptr;
    ui::QsImage* backgroundPicture_ = nullptr;
    ui::QsOptionGroup* formType_ = nullptr;
    ui::QsImage* formTypePicture_ = nullptr;
    ui::QsTextBox* top_ = nullptr;
    ui::QsTextBox* left_ = nullptr;
};

} // namespace tarvo::legacy
