// The base of the print dialogs: the print settings that a caller copies in before showing one and reads back after
// "OK".
#pragma once

#include "core/decimal.h"
#include "ui/qsdialog.h"

namespace tarvo::ui {

struct PrintDialogSettings {
    QString printerName;
    QString paperSize;
    QString paperSource;
    /// 1 portrait, 2 landscape.
    int orientation = 1;
    /// 1 one-sided, 2 two-sided on the long edge, 3 on the short edge.
    int duplex = 1;
    int copies = 1;
    /// 1 all pages; the dialogs built on this one add their own choices.
    int allPages = 1;
    int pageStart = 1;
    int pageEnd = 9999;
    /// In centimetres.
    Decimal marginLeft;
    Decimal marginTop;
    Decimal marginRight;
    Decimal marginBottom;
    QString reportFontName;
    int reportFontSize = 0;
};

class QsPrintDialog : public QsDialog {
    Q_OBJECT

public:
    explicit QsPrintDialog(QWidget* parent = nullptr);

    const PrintDialogSettings& settings() const { return settings_; }
    /// Takes the printer first, then the rest, as a caller assigns them one by one.
    void setSettings(const PrintDialogSettings& settings);

    // The dialogs built on this one follow these choices on screen: the printer's papers and trays, the pictures of
    // orientation and duplex, the boxes of a page range.
    virtual void setPrinterName(const QString& name) { settings_.printerName = name; }
    virtual void setOrientation(int orientation) { settings_.orientation = orientation; }
    virtual void setDuplex(int duplex) { settings_.duplex = duplex; }
    virtual void setAllPages(int choice) { settings_.allPages = choice; }

protected:
    /// Run once setSettings has taken every value, so that the controls show them.
    virtual void settingsTaken() {}

    PrintDialogSettings settings_;
};

} // namespace tarvo::ui
