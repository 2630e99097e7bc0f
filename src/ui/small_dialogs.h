// The small dialogs of the lists and declaration windows: the description of a declaration, the sort and search of
// a list, and what a declaration form is.
#pragma once

#include "ui/combo_box.h"
#include "ui/grid.h"
#include "ui/option_group.h"
#include "ui/qsdialog.h"
#include "ui/text_box.h"

#include <QPlainTextEdit>
#include <QStandardItemModel>

namespace tarvo::ui {

/// `dlgOpis`: the description under which a new declaration is saved, at most 100 characters.
class DlgOpis : public QsDialog {
    Q_OBJECT

public:
    explicit DlgOpis(QWidget* parent = nullptr);

    QString opis() const { return box_->text(); }
    void setOpis(const QString& opis) { box_->setText(opis); }

private:
    QsTextBox* box_;
};

/// `dlgSort`: a column of the list and a direction to sort it by.
class DlgSort : public QsDialog {
    Q_OBJECT

public:
    explicit DlgSort(QWidget* parent = nullptr);

    /// The columns offered, in display order; the first becomes chosen.
    void setColumnList(const QList<ColumnEntry>& columns);
    /// The chosen column's name; empty when none is chosen.
    QString columnName() const;
    void setColumnName(const QString& name);
    /// 1 ascending, 2 descending.
    int sortOrder() const { return order_->value(); }
    void setSortOrder(int order) { order_->setValue(order); }

private:
    QStandardItemModel columns_;
    QsComboBox* list_;
    QsOptionGroup* order_;
};

/// `dlgFindAll`: the text by which a list is filtered, or the wish to see every row.
class DlgFindAll : public QsDialog {
    Q_OBJECT

public:
    explicit DlgFindAll(QWidget* parent = nullptr);

    QString searchText() const { return box_->text(); }
    /// "Znajdź" can be pressed exactly while the text holds more than blanks.
    void setSearchText(const QString& text);

    /// "Znajdź" confirms; "Pokaż wszystko" and Esc cancel, which clears the filter; the close box changes nothing.
    enum class Outcome { Find, ShowAll, Closed };
    Outcome outcome() const;

private:
    QsTextBox* box_;
    QPushButton* find_;
};

/// `dlgAboutForm`: a declaration form's name and version, description, legal basis, validity, attachments and
/// whether it can be filed electronically.
class DlgAboutForm : public QsDialog {
    Q_OBJECT

public:
    explicit DlgAboutForm(QWidget* parent = nullptr);

    void setFormName(const QString& text) { name_->setText(text); }
    void setFormDescription(const QString& text) { description_->setPlainText(text); }
    void setLegalBasis(const QString& text) { basis_->setText(text); }
    void setValidity(const QString& from, const QString& to);
    /// The attachments that can be added, one a line; "brak" with none.
    void setTypeList(const QStringList& attachments);
    QString typeList() const { return attachments_->toPlainText(); }
    /// 1 the form can be filed electronically, 2 on paper only.
    void setFiling(int filing) { filing_->setValue(filing); }

private:
    QsTextBox* name_;
    QPlainTextEdit* description_;
    QsTextBox* basis_;
    QsTextBox* from_;
    QsTextBox* to_;
    QPlainTextEdit* attachments_;
    QsOptionGroup* filing_;
};

} // namespace tarvo::ui
