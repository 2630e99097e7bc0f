// The application's pick lists of provinces, tax offices and countries. Each shows its first column and gives the
// value of its second; the lists are built in `requery`, which runs when the box is made.
#pragma once

#include "store/supplied_tables.h"
#include "ui/combo_box.h"

#include <QStandardItemModel>

#include <vector>

namespace tarvo::app {

/// A box over a two-column list of its own: the shown text and the value.
class ListCombo : public ui::QsComboBox {
    Q_OBJECT

public:
    explicit ListCombo(Style style, QWidget* parent = nullptr);

protected:
    void clearList() { items_.removeRows(0, items_.rowCount()); }
    void addItem(const QString& text, const QString& value);

private:
    QStandardItemModel items_;
};

/// `cbowoj`: "(brak)" with an empty value, then the sixteen provinces, each its own value.
class CboWoj : public ListCombo {
    Q_OBJECT

public:
    explicit CboWoj(QWidget* parent = nullptr);
    void requery() override;
};

/// `cbous`: the tax offices by name, in Polish order; the value is the office's code.
class CboUs : public ListCombo {
    Q_OBJECT

public:
    explicit CboUs(std::vector<store::TaxOffice> offices, QWidget* parent = nullptr);
    void requery() override;

private:
    std::vector<store::TaxOffice> offices_;
};

/// `cbokraje`: the countries other than Poland by code, shown as the code, " - " and the name; the value is the code.
class CboKraje : public ListCombo {
    Q_OBJECT

public:
    explicit CboKraje(std::vector<store::Country> countries, QWidget* parent = nullptr);
    void requery() override;

private:
    std::vector<store::Country> countries_;
};

/// `cbokraj`: the countries by name, in Polish order, valued by code, with typing allowed.
class CboKraj : public ListCombo {
    Q_OBJECT

public:
    explicit CboKraj(std::vector<store::Country> countries, QWidget* parent = nullptr);
    void requery() override;

    /// What the box does as the user leaves it; false keeps the focus there. Text typed without a row chosen is
    /// looked up among the names by their beginning, letter case aside: one name chooses its country; several open
    /// the list at the text, none the whole list. Nothing is checked in a read-only window, one that is not active,
    /// or after Escape; a box left after the check refreshes its window.
    bool leave();
    /// The hint key opens the list.
    void hintRequest() { showPopup(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<store::Country> countries_;
    bool escaped_ = false;
};

} // namespace tarvo::app
