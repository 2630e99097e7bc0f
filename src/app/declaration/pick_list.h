// The dictionary pick lists of the declaration pages: a shared list of rows, typed text resolved to a row on leaving.
#pragma once

#include "app/declaration/dictionary_lists.h"
#include "ui/combo_box.h"

namespace tarvo::app {

/// Shows column 0 of its dictionary's rows and stores the code of column 2.
class PickList : public ui::QsComboBox {
    Q_OBJECT

public:
    PickList(const PickListKind& kind, QWidget* parent = nullptr);

    /// The code of the row chosen; empty when none is.
    QString code() const;
    /// Chooses the row with the code, or none, leaving the box empty.
    void setCode(const QString& code);

    /// Accepts a chosen row or empty text. Otherwise chooses the row that the typed text fits, opens the list there
    /// and refuses, so that the user confirms the row; false then.
    bool resolveTypedText();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void openPendingList();

    Matching matching_;
    bool popupPending_ = false;
};

} // namespace tarvo::app
