// Each declaration is read again before its check, so that what is handed over is what was checked.
#include "app/wizards/frmwizprzekaz.h"

#include "app/panels/declaration_check.h"
#include "core/clock.h"
#include "core/error.h"
#include "ui/boxes.h"

namespace tarvo::app {

// Offers the declarations that can still be edited and, for each chosen one, checks its XML and
// hands it over in the store. The constructor only supplies the texts; the paging, the loop over
// the rows and the counts come from ListRunWizard, which calls runOne() for a chosen row. A row
// ends logged 1 when handed over, logged 0 when the check finds errors, or with an exception when
// its state no longer allows the step.
FrmWizPrzekaz::FrmWizPrzekaz(const Workspace& workspace, QWidget* parent)
    : ListRunWizard(QStringLiteral("frmWizPrzekaz"), workspace,
        {.title = QStringLiteral("Przekazywanie deklaracji do wysyłki"),
            .listHeading = QStringLiteral("Wybierz deklaracje do przekazania do wysyłki"),
            .heading = QStringLiteral("Przekazywanie do wysyłki"),
            .countCaption = QStringLiteral("Liczba deklaracji do zweryfikowania i przekazania:"),
            .runCaption = QStringLiteral("&Przekaż"),
            .noneChosen = QStringLiteral("Aby przekazać deklaracje do wysyłki zaznacz jedną lub więcej deklaracji."),
            .progress = QStringLiteral("Weryfikacja i przekazywanie deklaracji."),
            .failure = QStringLiteral("Wystąpił błąd podczas przekazywania deklaracji do wysyłki."),
            .goOn = QStringLiteral("Chcesz kontynuować przekazywanie pozostałych deklaracji?"),
            .stop = QStringLiteral("Czy chcesz przerwać przekazywanie deklaracji?"),
            .done = QStringLiteral("Liczba deklaracji przekazanych do wysyłki:"),
            .skipped = QStringLiteral("Liczba deklaracji z błędami, pozostawionych bez zmian:")},
        parent)
{
    setHelpContextId(301);
}

// The query runs before setRows(), so when it raises, the list keeps the rows it had and the
// caller gets false once the error box has been shown.
bool FrmWizPrzekaz::requery(const QString& firid, const QString& grupa, const QString& okres)
{
    try {
        store::DeclarationQuery query;
        query.company = store::CompanyScope::fromKey(firid);
        query.grupa = store::Pattern(grupa);
        query.okres = store::Pattern(okres);
        query.sendstats = {store::sendstate::editable};
        list().setRows(context_.store.declarations(query));
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

void FrmWizPrzekaz::runOne(RunListRow& row)
{
    const store::Declaration stored = context_.store.declaration(row.declaration.frmid);
    // The state may have changed since the list was read, so it is tested on the fresh copy. A
    // declaration without a sendstat counts as notElectronic and is refused as well.
    if (stored.sendstat.value_or(store::sendstate::notElectronic) != store::sendstate::editable)
        throw Error(QStringLiteral("Ta deklaracja już została przekazana do wysyłki lub nie może być wysyłana drogą "
                                   "elektroniczną."));
    int count = 0;
    QString errors;
    if (!validateDeclarationXml(context_.supplied, stored, count, errors)) {
        // simplified() folds line breaks into blanks, which keeps the entry on one line of the
        // report. The cut to 254 characters counts the leading text too.
        row.log = {now(), 0,
            (QStringLiteral("Deklaracja zawiera błędy (liczba błędów: %1): ").arg(count) + errors.simplified())
                .left(254)};
        return;
    }
    // The entry of 1 comes after the hand-over: if that raises, the row is never marked as done.
    context_.store.handOver(stored);
    row.log = {now(), 1, QStringLiteral("Przekazano do wysyłki")};
}

} // namespace tarvo::app
