// The questions asked before a declaration is made: for which company, and what kind of copy.
#pragma once

#include "store/records.h"
#include "ui/combo_box.h"
#include "ui/option_group.h"
#include "ui/qsdialog.h"

#include <QStandardItemModel>

namespace tarvo::app {

/// `dlgFormFirma`: "(bez firmy)" with the key 0, then the companies of the calling list in its order.
class DlgFormFirma : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgFormFirma(const std::vector<store::CompanyListRow>& companies, QWidget* parent = nullptr);

    int frtFirma() const;
    void setFrtFirma(int firid);

private:
    QStandardItemModel companies_;
    ui::QsComboBox* list_;
};

/// `dlgFormClone`: 1 a correction in the same version, 2 a new declaration in the current version with the constant
/// parts of the original.
class DlgFormClone : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgFormClone(QWidget* parent = nullptr);

    int typKopii() const { return kind_->value(); }
    void setTypKopii(int kind) { kind_->setValue(kind); }
    /// Only the constant parts are copied.
    bool frontOnly() const { return typKopii() != 1; }

private:
    ui::QsOptionGroup* kind_;
};

} // namespace tarvo::app
