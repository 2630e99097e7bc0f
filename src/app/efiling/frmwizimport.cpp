// The import wizard's pages and its run. A file whose declaration does not pass its schema is not read at all, so
// that everything the run stores can be sent as it stands; each file is stored and handed over before the next.
#include "app/efiling/frmwizimport.h"

#include "core/clock.h"
#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

namespace tarvo::app {

// Recognises the file first, because its type and version decide which window is created, and then
// lets that window store it. The window is released on both ways out, and a failure is passed on
// to the caller after the release.
int storeThroughWindow(DeclarationWindows& windows, const store::SuppliedTables& supplied, const QString& file)
{
    // The two tables are declared before the factory that is given them, so they are destroyed
    // after it.
    declaration::SuppliedFormTypes frt(supplied);
    declaration::SuppliedSchemas sch(supplied);
    declaration::QsFormFactory factory(frt, sch);
    factory.loadFile(file);
    DeclarationWindow* window = windows.formCreate(factory.recognised().typ, factory.recognised().wersja);
    int frmid = 0;
    try {
        frmid = window->storeFile(file);
    } catch (...) {
        window->release();
        throw;
    }
    window->release();
    return frmid;
}

FrmWizImport::FrmWizImport(EfilingContext& context, QWidget* parent)
    : BatchWizard(QStringLiteral("frmWizImport"), context, parent)
    , files_(new QListWidget)
{
    setWindowTitle(QStringLiteral("e-Deklaracje - wczytywanie deklaracji z plików"));

    QVBoxLayout* choice = addPage(QStringLiteral("pagPliki"), QStringLiteral("Wybierz pliki z deklaracjami"));
    choice->addWidget(new ui::QsLabel(
        QStringLiteral("Deklaracje w formacie XML Ministerstwa Finansów zostaną zapisane i przekazane do wysyłki.")));
    files_->setObjectName(QStringLiteral("lstPliki"));
    files_->setAccessibleName(QStringLiteral("Pliki z deklaracjami"));
    choice->addWidget(files_, 1);
    auto* add = new ui::QsButton(QStringLiteral("Dod&aj pliki..."));
    connect(add, &QPushButton::clicked, this, [this] { addFiles(); });
    auto* remove = new ui::QsButton(QStringLiteral("U&suń z listy"));
    connect(remove, &QPushButton::clicked, this, [this] { removeFile(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    choice->addLayout(buttons);

    // The four pages added in this constructor take the numbers 1 to 4 in order, and showPage(),
    // next() and prev() rely on them.
    QVBoxLayout* start = addPage(QStringLiteral("pagStart"), QStringLiteral("Wczytywanie deklaracji"));
    toImport_ = addCounts(*start, {QStringLiteral("Liczba plików do wczytania:")}).front();
    start->addStretch();

    addProgressPage(QStringLiteral("Wczytywanie deklaracji"));

    QVBoxLayout* summary =
        addPage(QStringLiteral("pagRaport"), QStringLiteral("Wczytywanie deklaracji - podsumowanie"));
    // The labels come back in the order of the captions, so the indexes below must follow any
    // change to this list.
    const QList<QLabel*> totals = addCounts(*summary,
        {QStringLiteral("Liczba wybranych plików:"), QStringLiteral("Liczba deklaracji przekazanych do wysyłki:"),
            QStringLiteral("Liczba błędów:")});
    summarySelected_ = totals[0];
    summaryImported_ = totals[1];
    summaryErrors_ = totals[2];
    addReportButton(*summary);
    summary->addStretch();
    showPage(1);
}

// An empty list of files opens the dialog; a given list is taken as it is. Files are added to
// those already listed, and an empty choice changes nothing.
void FrmWizImport::addFiles(const QStringList& files)
{
    const QStringList chosen = files.isEmpty()
        ? ui::chooseFiles(this, {.mode = ui::FileChoice::Mode::openFiles, .filters = ui::xmlFileFilters()})
        : files;
    // The parameter hides the method of the same name, hence the explicit this.
    QStringList listed = this->files();
    for (const QString& file : chosen) {
        // Paths are made absolute with native separators before they are compared, so that a
        // relative and an absolute name of one file match.
        const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
        if (listed.contains(path))
            continue;
        // The new path also joins the local list, so a file that appears twice in one choice is
        // added once.
        listed.append(path);
        files_->addItem(path);
    }
    // Makes the first file current when none is, so that the remove button has a row to act on.
    if (files_->currentRow() < 0 && files_->count() > 0)
        files_->setCurrentRow(0);
}

void FrmWizImport::removeFile()
{
    // takeItem() hands the item over to the caller, who must delete it. Without a current row it
    // returns null, and deleting null does nothing.
    delete files_->takeItem(files_->currentRow());
}

// The list widget is the one place where the chosen paths are kept, so they are read back from it
// in the order shown.
QStringList FrmWizImport::files() const
{
    QStringList listed;
    for (int row = 0; row < files_->count(); ++row)
        listed.append(files_->item(row)->text());
    return listed;
}

void FrmWizImport::showPage(int page)
{
    // The totals are written when the summary is opened, after importAll() has set them.
    if (page >= 4) {
        summarySelected_->setText(groupedCount(docSelected_));
        summaryImported_->setText(groupedCount(docImported_));
        summaryErrors_->setText(groupedCount(docError_));
    }
    showRunPage(page, QStringLiteral("&Wczytaj"));
}

void FrmWizImport::next()
{
    if (activePage() == 1) {
        // The number of files is fixed here, when the first page is left, and the summary and the
        // report both use it.
        docSelected_ = files_->count();
        if (docSelected_ == 0) {
            messageBox(QStringLiteral("Wybierz jakieś pliki."),
                QStringLiteral("Aby wczytać deklaracje dodaj do listy jeden lub więcej plików."));
            return;
        }
        toImport_->setText(groupedCount(docSelected_));
        showPage(2);
    } else if (activePage() == 2) {
        showPage(3);
        // Runs to its end before the summary page is opened, so the totals shown there are final.
        importAll();
        showPage(4);
    }
}

void FrmWizImport::prev()
{
    if (activePage() == 2)
        showPage(1);
}

// Checks the form's right to be sent and then its schema before anything is stored, so a file
// refused at either step leaves no declaration behind. Each refusal is an exception, which
// importAll() turns into a log line. On success it returns the text for that line.
QString FrmWizImport::importOne(const QString& file)
{
    declaration::SuppliedFormTypes frt(context_.supplied);
    declaration::SuppliedSchemas sch(context_.supplied);
    declaration::QsFormFactory factory(frt, sch);
    factory.loadFile(file);
    if (!factory.recognised().wysylka)
        throw Error(QStringLiteral("Ten formularz nie może być wysyłany droga elektroniczną: ")
            + factory.recognised().kodsystemowy);
    // Both are filled by validateXml() and go into the message: the number of errors first, then
    // their text.
    int count = 0;
    QString errors;
    if (!factory.validateXml(count, errors))
        throw Error(QStringLiteral("Plik zawiera błędy (%1) i nie został wczytany.\r\n").arg(count) + errors);
    // The function that stores the file may be unset in the context, so it is tested before the
    // call.
    if (!context_.storeDeclarationFile)
        throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
    const int frmid = context_.storeDeclarationFile(file);
    // Noted right after storing and before the check below, so a declaration that is stored but
    // not handed over is also in stored_.
    stored_.append(frmid);
    // The record is read back from the store, since its validity was set there by the storing and
    // is not known from the file.
    const store::Declaration declaration = context_.store.declaration(frmid);
    // What the form's window writes back is checked once more: a box that it could not read is an error there.
    if (declaration.valid != u"O")
        throw Error(QStringLiteral("Deklaracja została wczytana, ale zawiera błędy i nie została przekazana do "
                                   "wysyłki."));
    // The last step, so just a declaration that passed each check above joins those waiting to be
    // sent.
    context_.store.handOver(declaration);
    return QStringLiteral("Wczytano jako ") + factory.recognised().kodsystemowy
        + QStringLiteral(" i przekazano do wysyłki");
}

void FrmWizImport::importAll()
{
    // The results of an earlier run are cleared along with its answers, so the totals and the
    // report cover this run alone.
    setCanceled(false);
    setIgnoreErrors(false);
    outcomes_.clear();
    stored_.clear();
    docImported_ = 0;
    docError_ = 0;
    progressStart(QStringLiteral("Wczytywanie deklaracji."));
    // The paths are copied before the loop, so a change to the list widget during the run does not
    // affect it.
    const QStringList chosen = files();
    int n = 0;
    for (const QString& file : chosen) {
        // Tested between files, so a file already begun is finished, or has failed, before the run
        // stops. Files that were not reached get no line in the outcomes.
        if (isCanceled())
            break;
        ++n;
        // The share counts the file about to be read: for the second of three files it is 100 * 2
        // / 3 = 66, and for the last it is 100. With no files the loop is not entered, so there is
        // no division by zero.
        progressUpdate(QStringLiteral("Plik %1 z %2").arg(n).arg(chosen.size()), 100 * n / int(chosen.size()));
        efiling::ImportRow row{file, {}};
        try {
            // Values in braces are worked out from left to right, so the time is taken before the
            // import starts. If importOne() throws, neither this line's result nor the count below
            // is set.
            row.log = {now(), 1, importOne(file)};
            ++docImported_;
        } catch (...) {
            // Must be read inside the handler, while the exception is still the current one.
            const QString message = ui::currentErrorMessage();
            row.log = {now(), -1, QStringLiteral("Błąd: ") + message};
            ++docError_;
            // Once the user has chosen to ignore errors, later failures are logged and counted
            // without a message or a question.
            if (!ignoreErrors()) {
                errorBox(QStringLiteral("Wystąpił błąd podczas wczytywania deklaracji."), {}, message);
                askToGoOn(QStringLiteral("Chcesz kontynuować wczytywanie pozostałych deklaracji?"));
            }
        }
        // Success and failure both end here, so each file that was begun has one line in the
        // report.
        outcomes_.append(row);
    }
    progressFinish(QStringLiteral("Wczytywanie deklaracji zakończone."));
}

QString FrmWizImport::report() const
{
    // The number chosen is passed beside the outcomes because a stopped run has fewer lines than
    // files: with five chosen and a stop after the second, there are two.
    return efiling::importReport(outcomes_, docSelected_, docImported_, now());
}

} // namespace tarvo::app
