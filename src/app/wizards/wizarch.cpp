// The export reads each chosen declaration as the store holds it and writes the archive once all are read; the
// import adds each declaration of the archive on its own, so a stop keeps those already added.
#include "app/wizards/wizarch.h"

#include "core/clock.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "ui/text_box.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStandardPaths>

namespace tarvo::app {
namespace {

// Two wizards built on the frame of ListRunWizard move declarations between the store and an
// archive file. WizArchExp gathers the keys of the declarations it could read in archived_, and
// finish() writes them out together. WizArchImp works the other way: openArchive() fills contents_
// and lists it, prepare() makes the ArchiveImport, and runOne() passes it one declaration after
// another. The list's keys there are places in contents_, so the list and contents_ must change
// together.
const QStringList archiveFilters{QStringLiteral("Archiwum deklaracji (*.zip)")};

/// The box of the archive's path with its button that asks for the file.
QLineEdit* addFileRow(QVBoxLayout& layout, QObject* receiver, const std::function<void()>& choose)
{
    auto* box = new ui::QsTextBox;
    box->setObjectName(QStringLiteral("txtPlik"));
    auto* button = new ui::QsButton(QStringLiteral("..."));
    button->setObjectName(QStringLiteral("cmdPlik"));
    button->setToolTip(QStringLiteral("Wybierz plik archiwum"));
    // The receiver is the wizard that the callback refers to; as the context of the connection it
    // ends the connection when it is destroyed.
    QObject::connect(button, &QPushButton::clicked, receiver, choose);
    auto* row = new QHBoxLayout;
    row->addWidget(ui::QsLabel::forControl(QStringLiteral("Plik archiwum:"), box));
    row->addWidget(box, 1);
    row->addWidget(button);
    layout.addLayout(row);
    return box;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

WizArchExp::WizArchExp(const Workspace& workspace, QWidget* parent)
    : ListRunWizard(QStringLiteral("wizArchExp"), workspace,
        {.title = QStringLiteral("Archiwizacja deklaracji"),
            .listHeading = QStringLiteral("Wybierz deklaracje do zapisania w archiwum"),
            .heading = QStringLiteral("Zapisywanie archiwum"),
            .countCaption = QStringLiteral("Liczba deklaracji do zapisania w archiwum:"),
            .runCaption = QStringLiteral("&Zapisz"),
            .noneChosen = QStringLiteral("Aby zapisać archiwum zaznacz jedną lub więcej deklaracji."),
            .progress = QStringLiteral("Odczyt deklaracji."),
            .failure = QStringLiteral("Wystąpił błąd podczas zapisywania archiwum."),
            .goOn = QStringLiteral("Chcesz kontynuować zapisywanie pozostałych deklaracji?"),
            .stop = QStringLiteral("Czy chcesz przerwać zapisywanie archiwum?"),
            .done = QStringLiteral("Liczba deklaracji zapisanych w archiwum:"),
            .skipped = QStringLiteral("Liczba pominiętych deklaracji:")},
        parent)
{
    // The base constructor has already made the start page's layout. The path is asked for there,
    // after the choice, because the export needs it only for writing.
    file_ = addFileRow(*startLayout(), this, [this] { chooseFile(); });
}

// Only the company is set in the query, so unlike the hand-over wizard this one does not narrow
// the list by group, period or sending state. A failed read leaves the rows as they were.
bool WizArchExp::requery(const QString& firid)
{
    try {
        store::DeclarationQuery query;
        query.company = store::CompanyScope::fromKey(firid);
        list().setRows(context_.store.declarations(query));
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

void WizArchExp::chooseFile()
{
    // With the year first, then month and day, the proposed names sort by date in a folder.
    const QString proposed = QStringLiteral("Archiwum ") + today().toString(QStringLiteral("yyyyMMdd")) + ".zip";
    const QString chosen = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::saveFile,
            .title = QStringLiteral("Zapisz archiwum deklaracji"),
            .folder = documentsFolder(),
            .filters = archiveFilters,
            .proposedName = proposed,
            .platformDialog = true});
    // An empty answer means that no file was chosen, and the path already in the box stays.
    if (!chosen.isEmpty())
        file_->setText(QDir::toNativeSeparators(chosen));
}

// Settles the file before anything is read: a blank path or a refused replacement returns false,
// and the wizard stays on the start page with the file untouched.
bool WizArchExp::prepare()
{
    if (file_->text().trimmed().isEmpty()) {
        messageBox(QStringLiteral("Podaj nazwę pliku archiwum."),
            QStringLiteral("Wpisz lub wybierz plik, w którym zostaną zapisane deklaracje."));
        return false;
    }
    QFileInfo file(file_->text().trimmed());
    // Asked here rather than in chooseFile(), because the path may also have been typed into the
    // box.
    if (file.exists()
        && !questionBox(QStringLiteral("Plik archiwum już istnieje. Czy chcesz go zastąpić?"), file.filePath()))
        return false;
    // runOne() only appends, so keys left from an earlier run would otherwise go into this archive
    // too.
    archived_.clear();
    return true;
}

void WizArchExp::runOne(RunListRow& row)
{
    // Only read here: a declaration deleted since the list was read fails on its own.
    context_.store.declaration(row.declaration.frmid);
    // Reached only when the read above did not raise, so a declaration that failed is not put in
    // the archive. The entry of 1 is given before the file exists; if finish() raises, runAll()
    // turns it into -1.
    archived_.append(row.declaration.frmid);
    row.log = {now(), 1, QStringLiteral("Zapisano w archiwum")};
}

void WizArchExp::finish()
{
    // Nothing was gathered when every declaration failed or the run stopped before the first. No
    // file is written then, and one that the user agreed to replace stays as it was.
    if (archived_.isEmpty())
        return;
    // archiveOf() is an argument and so completes before writeArchive() starts: an error in
    // gathering the declarations comes before the writing. After a stop, those gathered so far are
    // still written.
    writeArchive(QDir::fromNativeSeparators(file_->text().trimmed()), archiveOf(context_.store, archived_));
}

WizArchImp::WizArchImp(const Workspace& workspace, QWidget* parent)
    : ListRunWizard(QStringLiteral("wizArchImp"), workspace,
        {.title = QStringLiteral("Odczyt deklaracji z archiwum"),
            .listHeading = QStringLiteral("Wybierz deklaracje do odczytania z archiwum"),
            .heading = QStringLiteral("Odczyt archiwum"),
            .countCaption = QStringLiteral("Liczba deklaracji do odczytania z archiwum:"),
            .runCaption = QStringLiteral("&Odczytaj"),
            .noneChosen = QStringLiteral("Wybierz plik archiwum i zaznacz jedną lub więcej deklaracji."),
            .progress = QStringLiteral("Odczyt deklaracji z archiwum."),
            .failure = QStringLiteral("Wystąpił błąd podczas odczytu deklaracji z archiwum."),
            .goOn = QStringLiteral("Chcesz kontynuować odczyt pozostałych deklaracji?"),
            .stop = QStringLiteral("Czy chcesz przerwać odczyt archiwum?"),
            .done = QStringLiteral("Liczba deklaracji dodanych do danych:"),
            .skipped = QStringLiteral("Liczba deklaracji, które już są w danych:")},
        parent)
{
    // The box stands with the list, not on the start page as in the export, because here the file
    // decides what there is to choose from.
    file_ = addFileRow(*listLayout(), this, [this] { chooseFile(); });
    // Lets a typed path open the archive without the file dialog. A blank box is passed over, so
    // leaving it empty raises no error box.
    connect(file_, &QLineEdit::editingFinished, this, [this] {
        if (!file_->text().trimmed().isEmpty())
            openArchive(file_->text().trimmed());
    });
}

// Both are emptied together, as the list's keys would otherwise point into contents that are gone.
void WizArchImp::requery()
{
    contents_ = {};
    list().setRows({});
}

void WizArchImp::chooseFile()
{
    const QString chosen = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::openFile,
            .title = QStringLiteral("Otwórz archiwum deklaracji"),
            .folder = documentsFolder(),
            .filters = archiveFilters,
            .platformDialog = true});
    if (!chosen.isEmpty()) {
        file_->setText(QDir::toNativeSeparators(chosen));
        // Setting the text from code does not emit editingFinished, so the archive is opened
        // explicitly.
        openArchive(chosen);
    }
}

bool WizArchImp::openArchive(const QString& path)
{
    try {
        contents_ = readArchive(QDir::fromNativeSeparators(path));
    } catch (...) {
        // A failed read also drops the archive opened before, so that its declarations cannot be
        // imported while the box shows another path.
        requery();
        errorBox(QStringLiteral("Nie można odczytać archiwum."), {}, ui::currentErrorMessage());
        return false;
    }
    std::vector<store::DeclarationListRow> rows;
    for (size_t index = 0; index < contents_.declarations.size(); ++index) {
        const store::Declaration& d = contents_.declarations[index];
        store::DeclarationListRow row;
        // The list's key is the place in the archive, which is what the run reads the declaration by.
        row.frmid = int(index) + 1;
        row.firid = d.firid;
        // The archive may hold no company for the declaration; firma then stays empty and
        // reportLine() writes "(bez firmy)".
        if (const store::Company* company = contents_.company(d.firid))
            row.firma = company->firma;
        row.grupa = d.grupa;
        row.typ = d.typ;
        row.wer = d.wer;
        row.okres = d.okres;
        row.opis = d.opis;
        row.data = d.data;
        row.sendstat = d.sendstat;
        row.valid = d.valid;
        row.sigtype = d.sigtype;
        row.recvdate = d.recvdate;
        rows.push_back(row);
    }
    list().setRows(rows);
    return true;
}

// Each run gets its own ArchiveImport, made from the contents as they are now. runOne() uses
// import_ without a test, so this has to come first, as it does when next() starts the run.
bool WizArchImp::prepare()
{
    import_ = std::make_unique<ArchiveImport>(context_.store, contents_);
    return true;
}

void WizArchImp::runOne(RunListRow& row)
{
    // Undoes the shift made in openArchive(): the row with key 3 is the declaration at index 2.
    // at() raises for a key outside the archive.
    const store::Declaration& archived = contents_.declarations.at(size_t(row.declaration.frmid - 1));
    // False is no failure: the declaration is already in the data, so the row is logged 0 and
    // counted as skipped.
    if (import_->importDeclaration(archived))
        row.log = {now(), 1, QStringLiteral("Dodano do danych")};
    else
        row.log = {now(), 0, QStringLiteral("Deklaracja już jest w danych")};
    // Assigned rather than added up, and after each declaration, so the number is also there when
    // the run is stopped.
    companiesAdded_ = import_->companiesAdded();
}

} // namespace tarvo::app
