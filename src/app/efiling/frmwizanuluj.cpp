// The withdraw wizard's pages and its run; each declaration is withdrawn, or left as it was, before the next.
#include "app/efiling/frmwizanuluj.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/periods.h"
#include "efiling/storedsending.h"
#include "ui/boxes.h"

namespace tarvo::app {

// Two checks come before the store is touched: the general rule on the send record, then the list
// of states that may be left. Either one refuses by throwing, so store.withdraw() runs just for a
// declaration that passed both.
void withdrawDeclaration(store::Store& store, const store::Declaration& declaration)
{
    if (!efiling::mayAskToWithdraw(efiling::sendRecordOf(declaration)))
        throw Error(QStringLiteral("Nie można anulować wysyłki tej deklaracji. Można anulować wysyłkę tylko deklaracji "
                                   "jeszcze nie wysłanej lub odrzuconej z powodu błędu."));
    // A record without a send state counts as not handed over, which is not among the allowed
    // states, so it is refused.
    const int state = declaration.sendstat.value_or(efiling::sendstat::notHandedOver);
    const bool test = declaration.gate.value_or(QString()).trimmed() == u"T";
    // Rejected and handed over declarations pass through either gate. Sent and accepted ones pass
    // this check if their gate is "T": an accepted declaration with gate "T" may go on to the
    // store, while one with an empty gate may not.
    const bool allowed = state == efiling::sendstat::rejected || state == efiling::sendstat::handedOver
        || ((state == efiling::sendstat::sent || state == efiling::sendstat::accepted) && test);
    if (!allowed)
        throw Error(QStringLiteral("dataDelete(): Niepoprawny status: ") + QString::number(state));
    try {
        store.withdraw(declaration);
    } catch (const Error& error) {
        // Puts the failed step in front of the store's own message, so that both reach the
        // wizard's log and message box.
        throw Error(QStringLiteral("DataSave() : Błąd przy usuwaniu danych wysyłkowych rekordu. ") + error.message());
    }
}

// The pages are numbered in the order they are added: list 1, start 2, progress 3, summary 4.
// showPage(), next() and prev() use these numbers, so a new page in between would shift them.
FrmWizAnuluj::FrmWizAnuluj(EfilingContext& context, QWidget* parent)
    : BatchWizard(QStringLiteral("frmWizAnuluj"), context, parent)
{
    setWindowTitle(QStringLiteral("e-Deklaracje - anulowanie wysyłki"));
    addListPage(QStringLiteral("Wybierz deklaracje do usunięcia z listy wysyłkowej"));

    QVBoxLayout* start = addPage(QStringLiteral("pagStart"), QStringLiteral("Anulowanie wysyłki"));
    auto* counts = new QGridLayout;
    toWithdraw_ = addCount(*counts, QStringLiteral("Liczba deklaracji do usunięcia z listy wysyłkowej:"));
    counts->setColumnStretch(2, 1);
    start->addLayout(counts);
    start->addStretch();

    addProgressPage(QStringLiteral("Anulowanie wysyłki"));

    QVBoxLayout* summary = addPage(QStringLiteral("pagRaport"), QStringLiteral("Anulowanie wysyłki - podsumowanie"));
    auto* totals = new QGridLayout;
    summarySelected_ = addCount(*totals, QStringLiteral("Liczba wybranych deklaracji:"));
    summaryWithdrawn_ = addCount(*totals, QStringLiteral("Liczba deklaracji usuniętych z listy wysyłkowej:"));
    totals->setColumnStretch(2, 1);
    summary->addLayout(totals);
    summary->addStretch();
    showPage(1);
}

bool FrmWizAnuluj::requery(int status, const QString& okres)
{
    try {
        store::DeclarationQuery query;
        // The value 999 lists four states at once and ignores the month. A signed declaration is
        // listed too, though withdrawDeclaration() does not let it leave that state.
        if (status == 999) {
            query.sendstats = {efiling::sendstat::handedOver, efiling::sendstat::signedOnly, efiling::sendstat::sent,
                efiling::sendstat::rejected};
        } else {
            query.sendstats = {status};
            query.sentFrom = QDateTime(okresFirstDay(okres), QTime(0, 0));
            // The upper bound is midnight after the month's last day, so that the whole last day
            // comes before it: for March it is 1 April 00:00, and a send on 31 March at 18:00 is
            // within the range.
            query.sentTo = QDateTime(okresLastDay(okres).addDays(1), QTime(0, 0));
        }
        query.order = {{store::DeclarationColumn::sentdate}, {store::DeclarationColumn::frmid}};
        list().setRows(context_.store.declarations(query));
        // Clears the choice, so that each reading starts with no declaration marked for
        // withdrawal.
        list().selectNone();
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

void FrmWizAnuluj::locate(int frmid)
{
    // Looks through the rows now shown; a declaration that is not among them leaves the grid and
    // the choice unchanged.
    for (int row : list().shownRows())
        if (list().at(row).declaration.frmid == frmid) {
            // The row number belongs to the source model, so it is mapped to the grid's own order
            // before use. The current row is set first because selectChange() is given no row.
            grdMain()->setCurrentIndex(
                grdMain()->rows()->mapFromSource(grdMain()->rows()->sourceModel()->index(row, 0)));
            list().selectChange();
            return;
        }
}

bool FrmWizAnuluj::selectDoc()
{
    // The count is kept for the summary page as well, which shows it after the run.
    docSelected_ = int(list().chosenRows().size());
    if (docSelected_ == 0) {
        messageBox(QStringLiteral("Wybierz jakieś deklaracje."),
            QStringLiteral("Aby anulować wysyłkę zaznacz jedną lub więcej deklaracji."));
        return false;
    }
    toWithdraw_->setText(groupedCount(docSelected_));
    return true;
}

void FrmWizAnuluj::showPage(int page)
{
    if (page >= 4) {
        summarySelected_->setText(groupedCount(docSelected_));
        summaryWithdrawn_->setText(groupedCount(docWithdrawn_));
    }
    showRunPage(page, QStringLiteral("&Usuń z listy"));
}

void FrmWizAnuluj::next()
{
    // selectDoc() runs just on page 1, and its refusal keeps the wizard there. The else keeps one
    // press from going through two pages.
    if (activePage() == 1 && selectDoc()) {
        showPage(2);
    } else if (activePage() == 2) {
        showPage(3);
        // The run finishes before the next line, so the totals that showPage(4) writes are already
        // final.
        withdrawAll();
        showPage(4);
    }
}

void FrmWizAnuluj::prev()
{
    if (activePage() == 2)
        showPage(1);
}

void FrmWizAnuluj::withdrawAll()
{
    // Both answers are cleared first, so that an earlier stop or "ignore errors" does not carry
    // over into this run.
    setCanceled(false);
    setIgnoreErrors(false);
    progressStart(QStringLiteral("Anulowanie wysyłki deklaracji."));
    eachChosen(int(list().chosenRows().size()), QStringLiteral("Wystąpił błąd podczas usuwania informacji o wysyłce."),
        QStringLiteral("Chcesz kontynuować anulowanie wysyłki pozostałych deklaracji?"), [this](RunListRow& shown) {
            // The declaration is read again from the store by its number, so the rule is applied
            // to its present state and not to the one listed when the wizard opened.
            withdrawDeclaration(context_.store, context_.store.declaration(shown.declaration.frmid));
            // Reached after a withdrawal that did not throw, so the result 1 marks success.
            shown.log = {now(), 1, QStringLiteral("Usunięto z listy wysyłkowej")};
        });
    docWithdrawn_ = 0;
    // The successes are counted from the log and not from the choice: with three chosen and one
    // refused, the comparison adds 1 twice and the total is 2.
    for (int row = 0; row < list().size(); ++row)
        docWithdrawn_ += list().at(row).log.logresult == 1;
    progressFinish(QStringLiteral("Anulowanie wysyłki zakończone."));
}

} // namespace tarvo::app
