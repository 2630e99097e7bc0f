// A declaration's window prints it with its attachments; the receipt viewer prints the receipt stored with it. Both
// take the wizard's settings, so the printer is chosen once for the run.
#include "app/wizards/frmwizdrukuj.h"

#include "app/efiling/frmupo.h"
#include "core/clock.h"
#include "core/error.h"
#include "ui/boxes.h"
#include "ui/text_box.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace tarvo::app {

// Prints the declarations picked in a list, their receipts, or both, by the scope chosen on the
// start page. The constructor builds that page; getSettings and setSettings carry the scope and
// the printer settings between runs, requery fills the list, and runOne prints a single row. The
// scope is 1 for both, 2 for receipts only and 3 for declarations only; the same number is the id
// of the radio button, and printScope_ holds it for runOne. All printing uses print_.settings,
// which printSetup lets the user change.
FrmWizDrukuj::FrmWizDrukuj(const Workspace& workspace, QWidget* parent)
    : ListRunWizard(QStringLiteral("frmWizDrukuj"), workspace,
        {.title = QStringLiteral("Drukowanie deklaracji i potwierdzeń UPO"),
            .listHeading = QStringLiteral("Wybierz deklaracje do wydrukowania"),
            .heading = QStringLiteral("Drukowanie deklaracji"),
            .countCaption = QStringLiteral("Liczba deklaracji do wydrukowania:"),
            .runCaption = QStringLiteral("&Drukuj"),
            .noneChosen = QStringLiteral("Aby wydrukować deklaracje zaznacz jedną lub więcej deklaracji."),
            .progress = QStringLiteral("Drukowanie deklaracji."),
            .failure = QStringLiteral("Wystąpił błąd podczas drukowania deklaracji."),
            .goOn = QStringLiteral("Chcesz kontynuować drukowanie pozostałych deklaracji?"),
            .stop = QStringLiteral("Czy chcesz przerwać drukowanie deklaracji?"),
            .done = QStringLiteral("Liczba wydrukowanych deklaracji:"),
            .skipped = QStringLiteral("Liczba deklaracji bez potwierdzenia UPO:")},
        parent)
    , print_(*this, printing::SettingsLayout::declarationWindow())
    , scope_(new QButtonGroup(this))
    , printer_(new ui::QsTextBox)
{
    setHelpContextId(301);
    auto* heading = new ui::LblTitle(QStringLiteral(" Ustawienia drukowania"));
    startLayout()->addWidget(heading);
    const char* captions[] = {"Deklaracje wraz z potwierdzeniami", "Tylko potwierdzenia", "Tylko deklaracje"};
    for (int scope = 1; scope <= 3; ++scope) {
        auto* button = new QRadioButton(QString::fromUtf8(captions[scope - 1]));
        scope_->addButton(button, scope);
        startLayout()->addWidget(button);
    }
    connect(scope_, &QButtonGroup::idClicked, this, [this](int scope) { printScope_ = scope; });
    printer_->setReadOnly(true);
    auto* change = new ui::QsButton(QStringLiteral("&Zmień ustawienia"));
    connect(change, &QPushButton::clicked, this, [this] { printSetup(); });
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(ui::QsLabel::forControl(QStringLiteral("Drukarka:"), printer_));
    printerRow->addWidget(printer_, 1);
    printerRow->addWidget(change);
    startLayout()->addLayout(printerRow);
    setPrintScope(1);
}

// The stored settings have to be in print_ before loadSettings is called. An empty scope option
// leaves the current choice alone, while a text that is not a number converts to 0 and so becomes
// scope 1.
void FrmWizDrukuj::getSettings()
{
    ListRunWizard::getSettings();
    print_.settings = printSettings();
    // The page shows the printer that a print goes to from the start, not only after a change of the settings.
    print_.loadSettings();
    if (const QString scope = getOption(QStringLiteral("PrintScope")); !scope.isEmpty())
        setPrintScope(scope.toInt());
}

void FrmWizDrukuj::setSettings()
{
    ListRunWizard::setSettings();
    // Without kept settings the stored option is not written, so its earlier value stays.
    if (const std::optional<QString> kept = print_.keptSettings())
        setOption(QStringLiteral("PrintSettings"), *kept);
    setOption(QStringLiteral("PrintScope"), QString::number(printScope_));
}

// The range check also protects the button lookup, which gives null for an id outside 1 to 3. The
// field is set directly because checking a button in code does not emit idClicked.
void FrmWizDrukuj::setPrintScope(int scope)
{
    // A stored scope outside the three is taken as the whole print.
    printScope_ = scope >= 1 && scope <= 3 ? scope : 1;
    scope_->button(printScope_)->setChecked(true);
}

// A cancelled dialog leaves the shown printer name as it was.
bool FrmWizDrukuj::printSetup()
{
    const bool confirmed = print_.printSetupForm(false);
    if (confirmed)
        printer_->setText(print_.engine().printerName());
    return confirmed;
}

// The rows are replaced only once the query has succeeded; if it raises, the user sees the error
// and false is returned.
bool FrmWizDrukuj::requery(const QString& firid, const QString& grupa, const QString& okres)
{
    try {
        store::DeclarationQuery query;
        query.company = store::CompanyScope::fromKey(firid);
        query.grupa = store::Pattern(grupa);
        query.okres = store::Pattern(okres);
        list().setRows(context_.store.declarations(query));
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        return false;
    }
    printer_->setText(print_.engine().printerName());
    return true;
}

bool FrmWizDrukuj::prepare()
{
    // Starts the count of printed documents afresh. It counts documents, not rows: a declaration
    // printed with its receipt adds 2.
    docPrinted_ = 0;
    return true;
}

// Prints one row and logs the result: 1 for printed, 0 for skipped. A failed print raises instead,
// leaving the row's log unset here.
void FrmWizDrukuj::runOne(RunListRow& row)
{
    const bool declarations = printScope_ == 1 || printScope_ == 3;
    const bool receipts = printScope_ == 1 || printScope_ == 2;
    const store::DeclarationListRow& listed = row.declaration;
    const bool hasReceipt = listed.sendstat == store::sendstate::accepted;
    // Reached only with scope 2, where a row without a receipt has nothing to print. With scope 1
    // such a row still has its declaration printed and counts as printed.
    if (!declarations && !hasReceipt) {
        row.log = {now(), 0, QStringLiteral("Deklaracja nie ma potwierdzenia UPO")};
        return;
    }
    if (declarations) {
        if (!context_.printDeclaration(listed.frmid, listed.typ, listed.wer, print_.settings))
            throw Error(QStringLiteral("Nie wydrukowano deklaracji."));
        // Counted at once, so a declaration already printed stays in the count even if its receipt
        // then fails.
        ++docPrinted_;
    }
    if (receipts && hasReceipt) {
        // The viewer is created for the first receipt and reused for later ones, so a run that
        // prints no receipts does not create it.
        if (!viewer_)
            viewer_ = ui::QsForm::create<FrmUpo>(context_);
        if (!viewer_->printForm(listed.frmid, print_.settings))
            throw Error(QStringLiteral("Nie wydrukowano potwierdzenia UPO."));
        ++docPrinted_;
    }
    row.log = {now(), 1, QStringLiteral("Wydrukowano")};
}

void FrmWizDrukuj::finish()
{
    // There is no viewer to release if no receipt was due.
    if (viewer_)
        viewer_->release();
}

} // namespace tarvo::app
