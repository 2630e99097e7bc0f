// The receipt wizard's pages and its run; each answer is stored before the next declaration is asked about.
#include "app/efiling/frmwizodbior.h"

#include "app/efiling/frmupo.h"
#include "app/efiling/receipt_print.h"
#include "core/clock.h"
#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"
#include "efiling/receipt.h"
#include "efiling/storedsending.h"
#include "ui/boxes.h"
#include "ui/text_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QRadioButton>

namespace tarvo::app {

// Leads the user through six pages: choice of sent declarations, start, fetching, summary,
// printing and closing totals. next() moves on and starts both runs itself: getUpo goes through
// mfGetUpo to fetchOne for the chosen rows, printDocs goes through docPrintAll. The runs meet in
// the rows of the list, where fetchOne leaves a log entry; a logresult of 1 is what the totals
// count as fetched and what docPrintAll accepts for printing. selectDoc has to set docSelected_
// before a fetch, and a fetch has to succeed before there is anything to print.
FrmWizOdbior::FrmWizOdbior(EfilingContext& context, QWidget* parent)
    : BatchWizard(QStringLiteral("frmWizOdbior"), context, parent)
    , print_(*this, printing::SettingsLayout::declarationWindow())
    , scope_(new QButtonGroup(this))
    , printer_(new ui::QsTextBox)
{
    setWindowTitle(QStringLiteral("e-Deklaracje - odbór potwierdzeń"));
    setHelpContextId(403);
    addListPage(QStringLiteral("Wybierz deklaracje do potwierdzenia"));

    QVBoxLayout* start = addPage(QStringLiteral("pagStart"), QStringLiteral("Pobieranie potwierdzeń"));
    toFetch_ = addCounts(*start, {QStringLiteral("Liczba potwierdzeń do pobrania:")}).front();
    start->addStretch();

    addProgressPage(QStringLiteral("Pobieranie potwierdzeń"));

    QVBoxLayout* summary =
        addPage(QStringLiteral("pagRaport"), QStringLiteral("Pobieranie potwierdzeń - podsumowanie"));
    const QList<QLabel*> totals = addCounts(*summary,
        {QStringLiteral("Liczba wybranych deklaracji:"), QStringLiteral("Liczba pobranych potwierdzeń:"),
            QStringLiteral("Liczba deklaracji błędnych i odrzuconych:")});
    // The labels are taken by position, in the order of the captions above, so a caption inserted
    // there shifts these indexes.
    summarySelected_ = totals[0];
    summaryFetched_ = totals[1];
    summaryErrors_ = totals[2];
    addReportButton(*summary);
    auto* printing = new ui::LblTitle(QStringLiteral(" Ustawienia drukowania"));
    summary->addWidget(printing);
    auto* scopes = new QVBoxLayout;
    const char* captions[] = {"Deklaracje wraz z potwierdzeniami", "Tylko potwierdzenia", "Tylko deklaracje"};
    // The button ids are the scope values themselves, 1 to 3, while the captions count from 0:
    // scope 2 takes captions[1], the receipts alone.
    for (int scope = 1; scope <= 3; ++scope) {
        auto* button = new QRadioButton(QString::fromUtf8(captions[scope - 1]));
        scope_->addButton(button, scope);
        scopes->addWidget(button);
    }
    // idClicked comes from a click and not from setChecked, which is why setPrintScope sets
    // printScope_ itself.
    connect(scope_, &QButtonGroup::idClicked, this, [this](int scope) { printScope_ = scope; });
    summary->addLayout(scopes);
    printer_->setReadOnly(true);
    auto* change = new ui::QsButton(QStringLiteral("&Zmień ustawienia"));
    connect(change, &QPushButton::clicked, this, [this] { printSetup(); });
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(ui::QsLabel::forControl(QStringLiteral("Drukarka:"), printer_));
    printerRow->addWidget(printer_, 1);
    printerRow->addWidget(change);
    summary->addLayout(printerRow);
    summary->addStretch();

    addProgressPage(QStringLiteral("Drukowanie deklaracji i potwierdzeń"), QStringLiteral("pagProgress2"));

    QVBoxLayout* finish =
        addPage(QStringLiteral("pagFinish"), QStringLiteral("Drukowanie deklaracji i potwierdzeń - podsumowanie"));
    const QList<QLabel*> printed = addCounts(*finish,
        {QStringLiteral("Liczba wybranych deklaracji:"), QStringLiteral("Liczba pobranych potwierdzeń:"),
            QStringLiteral("Liczba wydrukowanych dokumentów:")});
    finishSelected_ = printed[0];
    finishFetched_ = printed[1];
    finishPrinted_ = printed[2];
    finish->addStretch();
    // Both calls need the finished window: the scope buttons must be in their group and the pages
    // in their stack before one of them can be picked.
    setPrintScope(1);
    showPage(1);
}

// An empty scope option keeps the scope that is already set, 1 after construction. Text that is no
// number becomes 0 through toInt, and setPrintScope then leaves no button chosen.
void FrmWizOdbior::getSettings()
{
    BatchWizard::getSettings();
    print_.settings = printSettings();
    // The summary shows the printer that a print goes to from the start, not only after a change of the settings.
    print_.loadSettings();
    if (const QString scope = getOption(QStringLiteral("PrintScope")); !scope.isEmpty())
        setPrintScope(scope.toInt());
}

// Print settings are written when keptSettings has a value; otherwise the stored option stays as
// it was. The scope is written each time, even one that has no button.
void FrmWizOdbior::setSettings()
{
    BatchWizard::setSettings();
    if (const std::optional<QString> kept = print_.keptSettings())
        setOption(QStringLiteral("PrintSettings"), *kept);
    setOption(QStringLiteral("PrintScope"), QString::number(printScope_));
}

// The value is taken over even when no button carries it, so printScope_ and the buttons agree:
// with 0 nothing is checked, and docPrintAll finds neither kind of document to print.
void FrmWizOdbior::setPrintScope(int scope)
{
    printScope_ = scope;
    if (QAbstractButton* button = scope_->button(scope)) {
        button->setChecked(true);
    } else {
        // A stored scope outside the three leaves none chosen, and a print run then prints nothing.
        scope_->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so these calls work
        // only while exclusivity is off; it is turned on again right after the loop.
        for (QAbstractButton* each : scope_->buttons())
            each->setChecked(false);
        scope_->setExclusive(true);
    }
}

bool FrmWizOdbior::printSetup()
{
    const bool confirmed = print_.printSetupForm(false);
    if (confirmed)
        printer_->setText(print_.engine().printerName());
    return confirmed;
}

// Both flags are cleared first, or a stop or an "ignore errors" from the fetch or an earlier print
// would still govern this run. An exception that gets past docPrintAll is shown here, and the
// progress is closed in either case.
void FrmWizOdbior::printDocs()
{
    setCanceled(false);
    setIgnoreErrors(false);
    progressStart(QStringLiteral("Drukowanie deklaracji."));
    try {
        docPrintAll();
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas drukowania deklaracji."), {}, ui::currentErrorMessage());
    }
    progressFinish(QStringLiteral("Drukowanie deklaracji zakończone."));
}

// Each declaration is read again from the store, so the report shows what is stored and not what
// the row remembers. Nothing is caught inside the loop: an exception over one receipt ends the
// whole load, and printUpo reports it.
printing::TableCursor FrmWizOdbior::upoLoadData()
{
    QList<BatchReceipt> receipts;
    efiling::QsTarvoUpo upo(context_.settings, context_.certificateDialogs);
    declaration::SuppliedFormTypes frt(context_.supplied);
    declaration::SuppliedSchemas sch(context_.supplied);
    const std::vector<store::TaxOffice> offices = context_.supplied.taxOffices();
    for (int row : list().shownRows()) {
        const store::Declaration stored = context_.store.declaration(list().at(row).declaration.frmid);
        // A missing receipt and an empty one are treated alike: the declaration gets no record in
        // the report.
        if (stored.upo.value_or(QString()).isEmpty())
            continue;
        BatchReceipt receipt;
        upo.loadSignedUpo(*stored.upo);
        // The report prints what the receipt says whatever its check gave; the viewer shows the check.
        upo.verifyUpo();
        receipt.fields = efiling::readReceipt(upo.getUpo());
        receipt.signingTime = upo.getSigningTime();
        // The first office with the receipt's code gives the name; without a match taxOffice keeps
        // its initial value and the record is still printed.
        for (const store::TaxOffice& office : offices)
            if (office.kod == receipt.fields.kodUrzedu) {
                receipt.taxOffice = office.nazwa;
                break;
            }
        // A new factory for every declaration keeps anything recognised in one from reaching the
        // next; the two lookups it uses are shared by all rows.
        declaration::QsFormFactory factory(frt, sch);
        factory.loadXml(stored.formmf.value_or(QString()));
        receipt.declaration = factory.recognised();
        receipts.append(receipt);
    }
    return batchReceiptCursor(receipts);
}

// The dialog comes before the data, so cancelling it costs no reading of the store.
bool FrmWizOdbior::printUpo()
{
    if (!printSetup())
        return false;
    try {
        // Loading stands inside the try as well, so that an unreadable receipt ends in the same
        // message as a failed print.
        printing::TableCursor cursor = upoLoadData();
        return print_.printReport(batchReceiptTemplate(), QStringLiteral("Zbiorczy wydruk UPO"), cursor);
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas drukowania."), {}, ui::currentErrorMessage());
        return false;
    }
}

// An empty text means that the print returned false without raising anything: no error box then,
// just the question. The caller gets no answer back; docPrintAll looks at isCanceled before the
// next document.
void FrmWizOdbior::printFailed(const QString& error)
{
    if (ignoreErrors())
        return;
    if (!error.isEmpty())
        errorBox(QStringLiteral("Wystąpił bład podczas drukowania deklaracji."), {}, error);
    askToGoOn(QStringLiteral("Chcesz kontynuować drukowanie pozostałych deklaracji?"));
}

// Prints the rows whose receipt was fetched, each as one or two documents by scope. docPrinted_
// counts documents, not declarations: three declarations in scope 1 give up to 6. It is reset
// before the scope is examined, so a run without a valid scope shows 0 on the last page.
void FrmWizOdbior::docPrintAll()
{
    docPrinted_ = 0;
    const bool declarations = printScope_ == 1 || printScope_ == 3;
    const bool receipts = printScope_ == 1 || printScope_ == 2;
    if (!declarations && !receipts)
        return;
    const QString settings = print_.settings;
    QPointer<FrmUpo> viewer;
    int n = 0;
    for (int row : list().shownRows()) {
        const RunListRow& shown = list().at(row);
        if (shown.log.logresult != 1)
            continue;
        if (isCanceled())
            break;
        // Counted after the filter on logresult, so that n matches docSuccess_, which counts the
        // same result, and not the position in the list.
        ++n;
        // Whole-number percentage: the second of three gives 200 / 3 = 66. The test against 0
        // guards the division.
        progressUpdate(QStringLiteral("Deklaracja %1 z %2").arg(n).arg(docSuccess_),
            docSuccess_ > 0 ? 100 * n / docSuccess_ : 100);
        try {
            if (declarations) {
                // Raised inside the try, so a missing print function is handled like any failed
                // print, with the question whether to go on.
                if (!context_.printDeclaration)
                    throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
                if (context_.printDeclaration(
                        shown.declaration.frmid, shown.declaration.typ, shown.declaration.wer, settings))
                    ++docPrinted_;
                else
                    printFailed({});
            }
            // Asked again because the run may have been stopped during the declaration's print or
            // in the question after it. A print that returned false still lets the receipt follow;
            // one that raised an exception skips it.
            if (receipts && !isCanceled()) {
                // The viewer is made for the first receipt and reused for the rest. QPointer turns
                // null if the window is destroyed meanwhile, and a new one is then made.
                if (!viewer)
                    viewer = ui::QsForm::create<FrmUpo>(context_);
                if (viewer->printForm(shown.declaration.frmid, settings))
                    ++docPrinted_;
                else
                    printFailed({});
            }
        } catch (...) {
            printFailed(ui::currentErrorMessage());
        }
    }
    if (viewer)
        viewer->release();
}

// A negative key repeats the last successful query, 0 lists everything that is sent, and another
// key narrows the list to that declaration. By key, an already accepted declaration is found too,
// so its receipt can be fetched again.
bool FrmWizOdbior::requery(int frmid)
{
    if (frmid < 0)
        frmid = frmid_;
    store::DeclarationQuery query;
    query.sendstats = frmid == 0 ? QList<int>{efiling::sendstat::sent}
                                 : QList<int>{efiling::sendstat::sent, efiling::sendstat::accepted};
    query.order = {{store::DeclarationColumn::frmid, store::SortOrder::descending}};
    if (!listDeclarations(query, frmid))
        return false;
    // Remembered only after the list was read, so a failed query does not change what a later
    // requery(-1) repeats.
    frmid_ = frmid;
    if (frmid != 0 && selectDoc())
        showPage(2);
    return true;
}

// The count taken here is the total for the fetch and for both summaries. With nothing chosen it
// tells the user and returns false, which keeps next() on the list page.
bool FrmWizOdbior::selectDoc()
{
    docSelected_ = int(list().chosenRows().size());
    if (docSelected_ == 0) {
        messageBox(QStringLiteral("Wybierz jakieś deklaracje."),
            QStringLiteral("Aby pobrać potwierdzenia zaznacz jedną lub więcej deklaracji."));
        return false;
    }
    toFetch_->setText(groupedCount(docSelected_));
    return true;
}

void FrmWizOdbior::showPage(int page)
{
    switch (page) {
    case 1:
        setButtons(false, true, QStringLiteral("&Dalej"), QStringLiteral("Anuluj"));
        break;
    case 2:
        setButtons(true, true, QStringLiteral("&Pobierz"), QStringLiteral("Anuluj"));
        break;
    case 3:
        // The caption of the next button is passed back unchanged, since the button is merely
        // disabled while the fetch runs.
        setButtons(false, false, btnNext()->text(), QStringLiteral("Anuluj"));
        break;
    case 4:
        setButtons(false, true, QStringLiteral("&Drukuj"), QStringLiteral("Zamknij"));
        summarySelected_->setText(groupedCount(docSelected_));
        summaryFetched_->setText(groupedCount(docSuccess_));
        summaryErrors_->setText(groupedCount(docError_));
        printer_->setText(print_.engine().printerName());
        break;
    case 5:
        setButtons(false, false, QStringLiteral("&Drukuj"), QStringLiteral("Anuluj"));
        break;
    default:
        setButtons(true, false, QStringLiteral("&Drukuj"), QStringLiteral("Zamknij"));
        finishSelected_->setText(groupedCount(docSelected_));
        finishFetched_->setText(groupedCount(docSuccess_));
        finishPrinted_->setText(groupedCount(docPrinted_));
        break;
    }
    // Pages are numbered from 1 and the stack from 0: page 4, the summary, is index 3. Pages
    // therefore have to be added in the order of their numbers.
    pages()->setCurrentIndex(page - 1);
    refresh();
}

// Pages 3 and 5 last as long as their run: the page is shown, the run takes place within this
// call, and the following page is shown when it returns. A press on any other page does nothing.
void FrmWizOdbior::next()
{
    switch (activePage()) {
    case 1:
        if (selectDoc())
            showPage(2);
        break;
    case 2:
        showPage(3);
        getUpo();
        showPage(4);
        break;
    case 4:
        // Without a fetched receipt docPrintAll would skip every row, so the wizard stays on the
        // summary.
        if (docSuccess_ == 0) {
            messageBox(QStringLiteral("Nie można wydrukować żadnej deklaracji."),
                QStringLiteral("Żadna deklaracja nie została potwierdzona. Wydrukować można tylko deklaracje, dla "
                               "których zostały pobrane potwierdzenia UPO."));
            break;
        }
        showPage(5);
        printDocs();
        showPage(6);
        break;
    default:
        break;
    }
}

// From the last page the way leads to the summary, where another scope or printer can be chosen
// and printed without a new fetch.
void FrmWizOdbior::prev()
{
    if (activePage() == 2)
        showPage(1);
    else if (activePage() == 6)
        showPage(4);
}

// Failures that end the whole run, such as a refused connection, are shown here, and next() goes
// on to the summary all the same.
void FrmWizOdbior::getUpo()
{
    // A stop asked for from here on, while the connection is made too, is honoured.
    setCanceled(false);
    setIgnoreErrors(false);
    progressStart(QStringLiteral("Pobieranie potwierdzeń."));
    try {
        mfGetUpo();
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas pobierania potwierdzeń"), {}, ui::currentErrorMessage());
    }
    progressFinish(QStringLiteral("Pobieranie potwierdzeń zakończone."));
}

// One connected object serves all the chosen declarations; eachChosen calls fetchOne with it row
// by row.
void FrmWizOdbior::mfGetUpo()
{
    progressUpdate(QStringLiteral("Nawiązywanie połączenia..."), 0);
    efiling::QsTarvoUpo upo(context_.settings, context_.certificateDialogs);
    upo.connect();
    eachChosen(docSelected_, QStringLiteral("Wystąpił bład podczas pobierania potwierdzenia."),
        QStringLiteral("Chcesz kontynuować pobieranie pozostałych potwierdzeń?"),
        [&](RunListRow& row) { fetchOne(upo, row); });
    docSuccess_ = 0;
    docError_ = 0;
    // Goes over the whole list, not just the chosen rows. Each comparison adds 1 or 0, and other
    // results count nowhere: 1, -1, 0, 1 gives two fetched and one in error.
    for (int row = 0; row < list().size(); ++row) {
        docSuccess_ += list().at(row).log.logresult == 1;
        docError_ += list().at(row).log.logresult == -1;
    }
}

// fetchReceipt works on a record made from the freshly read declaration and returns the log entry.
// The row is changed after the save, so a receipt that could not be stored does not show as
// fetched in it.
void FrmWizOdbior::fetchOne(efiling::QsTarvoUpo& upo, RunListRow& row)
{
    const store::Declaration read = context_.store.declaration(row.declaration.frmid);
    efiling::SendRecord record = efiling::sendRecordOf(read);
    const efiling::LogEntry entry = efiling::fetchReceipt(upo, record);
    try {
        context_.store.recordSending(read, efiling::sendingRecordOf(record));
    } catch (const Error& error) {
        throw Error(QStringLiteral("DataSave() : Błąd przy zapisie rekordu. ") + error.message());
    }
    row.mfstatus = record.mfstatus;
    row.mfstatinfo = record.mfstatinfo.value_or(QString());
    row.refid = record.refid.value_or(QString());
    row.log = entry;
}

// The time is that of the call, not of the run.
QString FrmWizOdbior::report() const
{
    return efiling::receiptReport(list().chosenReportRows(), docSelected_, docSuccess_, now());
}

} // namespace tarvo::app
