/*
 * Fills pick lists whose rows pair a shown text with a value. The boxes for offices and countries
 * keep their own sorted copy of the records, and `requery` clears the rows and builds them again
 * from that copy, so it can be repeated without doubling anything. The country box with typing
 * also matches typed text against its rows when the user leaves it.
 */
#include "app/panels/app_combos.h"

#include "core/collation.h"
#include "ui/qsform.h"

#include <QKeyEvent>

#include <algorithm>

namespace tarvo::app {

ListCombo::ListCombo(Style style, QWidget* parent)
    : QsComboBox(style, parent)
{
    // Clearing the list removes rows only, so the two columns set here and the bound column stay
    // valid through each `requery`.
    items_.setColumnCount(2);
    setModel(&items_);
    setModelColumn(0);
    setBoundColumn(1);
}

void ListCombo::addItem(const QString& text, const QString& value)
{
    items_.appendRow({new QStandardItem(text), new QStandardItem(value)});
}

CboWoj::CboWoj(QWidget* parent)
    : ListCombo(Style::DropDownCombo, parent)
{
    // During construction this call reaches CboWoj's own `requery`, not an override in a class
    // derived from it.
    requery();
}

void CboWoj::requery()
{
    // The names as the register of provinces has them, "podkarpacke" included.
    static const char* const provinces[] = {"dolnośląskie", "kujawsko-pomorskie", "lubelskie", "lubuskie", "łódzkie",
        "małopolskie", "mazowieckie", "opolskie", "podkarpacke", "podlaskie", "pomorskie", "śląskie", "świętokrzyskie",
        "warmińsko-mazurskie", "wielkopolskie", "zachodnio-pomorskie"};
    clearList();
    addItem(QStringLiteral("(brak)"), QString());
    for (const char* province : provinces)
        addItem(QString::fromUtf8(province), QString::fromUtf8(province));
}

CboUs::CboUs(std::vector<store::TaxOffice> offices, QWidget* parent)
    : ListCombo(Style::DropDownList, parent)
    , offices_(std::move(offices))
{
    // A stable sort leaves offices with equal names in the order in which they were supplied.
    std::stable_sort(offices_.begin(), offices_.end(),
        [](const store::TaxOffice& a, const store::TaxOffice& b) { return polishCompare(a.nazwa, b.nazwa) < 0; });
    requery();
}

void CboUs::requery()
{
    clearList();
    for (const store::TaxOffice& office : offices_)
        addItem(office.nazwa.trimmed(), office.kod);
}

CboKraje::CboKraje(std::vector<store::Country> countries, QWidget* parent)
    : ListCombo(Style::DropDownList, parent)
    , countries_(std::move(countries))
{
    // Codes are compared by plain character order, not by the Polish rules used for names.
    std::stable_sort(countries_.begin(), countries_.end(),
        [](const store::Country& a, const store::Country& b) { return a.kod < b.kod; });
    requery();
}

void CboKraje::requery()
{
    clearList();
    for (const store::Country& country : countries_)
        if (country.kod.trimmed() != u"PL")
            addItem(country.kod.trimmed() + QStringLiteral(" - ") + country.nazwa.trimmed(), country.kod);
}

CboKraj::CboKraj(std::vector<store::Country> countries, QWidget* parent)
    : ListCombo(Style::DropDownCombo, parent)
    , countries_(std::move(countries))
{
    std::stable_sort(countries_.begin(), countries_.end(),
        [](const store::Country& a, const store::Country& b) { return polishCompare(a.nazwa, b.nazwa) < 0; });
    requery();
}

void CboKraj::requery()
{
    clearList();
    for (const store::Country& country : countries_)
        addItem(country.nazwa.trimmed(), country.kod);
}

void CboKraj::keyPressEvent(QKeyEvent* event)
{
    // Set anew at each key, so any other key pressed after Escape turns the check on again.
    escaped_ = event->key() == Qt::Key_Escape;
    ListCombo::keyPressEvent(event);
}

bool CboKraj::leave()
{
    auto* form = qobject_cast<ui::QsForm*>(window());
    if ((form && form->mode() == u"READ") || escaped_ || !isActiveWindow())
        return true;
    const auto left = [form] {
        if (form)
            form->refresh();
        return true;
    };
    const QString typed = currentText().trimmed();
    // Typing can leave the index on the row chosen before, so the text must still equal that row's
    // text as well.
    const bool rowChosen = currentIndex() >= 0 && itemText(currentIndex()) == currentText();
    if (rowChosen || typed.isEmpty())
        return left();
    const QString beginning = typed.toLower();
    int found = -1;
    int matches = 0;
    // Counts all matches but remembers only the first row. Among Niemcy, Niger and Nigeria, "nie"
    // gives one match and chooses Niemcy, while "ni" gives three and opens the list.
    for (int row = 0; row < count(); ++row)
        if (itemText(row).trimmed().toLower().startsWith(beginning) && matches++ == 0)
            found = row;
    if (matches == 1) {
        setCurrentIndex(found);
        return left();
    }
    // Several names begin so: the list opens at the text. None does: the whole list opens for a choice.
    showPopup();
    return false;
}

} // namespace tarvo::app
