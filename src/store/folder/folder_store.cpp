/*
 * Keeps companies and declarations in two table files of one folder and answers queries by
 * scanning or by key. Rows are read through RowReader, which hands the columns of a name list to
 * the shared column readers in that order. An edit of a stored row builds and checks its column
 * values first, then locks, finds the row by key, compares it whole with what the caller read, and
 * only then writes. Deleted rows stay in the file and are skipped when reading. Errors mostly
 * leave through reading() or changing(), which put a heading before them where one is lacking.
 */
#include "store/folder/folder_store.h"

#include "store/record_reading.h"

#include "core/error.h"
#include "dbf/file.h"
#include "dbf/schema.h"
#include "store/folder/layout.h"
#include "store/folder/swap.h"
#include "store/folder/text_encoding.h"
#include "store/list_rows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <limits>

namespace tarvo::store::folder {

using dbf::Null;
using dbf::Value;
using rules::Operation;

namespace {

const QString openFailure = "DBOpenDbf(): Bład podczas otwierania danych.";
const QString readFailure = "DataRequery(): Błąd przy odczycie danych.";

// The constructor runs this as the initialiser of folder_, so that the tables are opened only
// after it; this needs folder_ to be declared before them in the class.
QString checkedFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        throw Error("DBOpenDbf(): Brak lub niewłaściwa ścieżka do danych: " + QDir::toNativeSeparators(folder));
    // A replacement of the files that a crash interrupted is finished before anything reads them.
    recoverSwap(folder);
    // Looked up only after recoverSwap(), since an interrupted replacement may have left one of
    // the tables out of its place.
    const QDir dir(folder);
    if (dbf::findIgnoringCase(dir.filePath(companiesFile)).isEmpty()
        || dbf::findIgnoringCase(dir.filePath(declarationsFile)).isEmpty())
        throw Error("DBOpenDbf(): Brak plików z danymi w podanej lokalizacji: " + QDir::toNativeSeparators(folder));
    return folder;
}

/// Opened with the tags, which the table layer keeps in step with every change and by which rows are found.
dbf::Table openTable(const QString& folder, const QString& file, const QList<dbf::Tag>& tags)
{
    try {
        return dbf::Table(QDir(folder).filePath(file), dbf::OpenMode::Shared, tags);
    } catch (const Error& error) {
        throw Error(openFailure + '\r' + error.message());
    }
}

/// Runs a read and gives its failure the reading's text.
template <typename Read>
auto reading(Read read)
{
    try {
        return read();
    } catch (const Error& error) {
        // A text that already begins with one of these prefixes goes on unchanged, so that it does
        // not get a second heading. Any other gets readFailure and a carriage return before it.
        if (error.message().startsWith("DataRequery()") || error.message().startsWith("caFilter()"))
            throw;
        throw Error(readFailure + '\r' + error.message());
    }
}

/// Runs a change under the operation's text.
template <typename Change>
auto changing(Operation operation, Change change)
{
    try {
        return change();
    } catch (const Error& error) {
        const QString message = error.message();
        // Passed on unchanged are texts that already carry this operation's heading, those without
        // the "(): " of a heading, and those that begin with "INFO:" or "dataDelete()". Others go
        // through rules::fail(): a "DataRequery(): …" raised by companies() during addCompany() is
        // reported as a failure to add a company.
        if (message.startsWith(rules::failureText(operation)) || !message.contains("(): ")
            || message.startsWith("INFO:") || message.startsWith("dataDelete()"))
            throw;
        rules::fail(operation, message);
    }
}

/// The places of the columns in a table's rows, looked up once for a whole scan.
struct Columns {
    // The places stand in the order of the names. A name the table lacks keeps its slot with a
    // negative place, so the columns after it do not shift.
    explicit Columns(const dbf::Table& table, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            at.push_back(table.column(QString::fromLatin1(name)));
    }
    std::vector<int> at;
};

class RowReader {
public:
    RowReader(const dbf::Record& record, const Columns& columns)
        : record_(record)
        , columns_(columns)
    {
    }

    Value next()
    {
        // Each call uses up one slot, so the caller must ask for at most as many values as there
        // are names, and in their order. A column the table lacks reads as null.
        const int column = columns_.at[index_++];
        return column < 0 ? Value(Null{}) : record_.value(column);
    }
    QString text()
    {
        const Value value = next();
        if (const auto* t = std::get_if<QString>(&value))
            return *t;
        return {};
    }
    std::optional<QString> optionalText()
    {
        const Value value = next();
        if (const auto* t = std::get_if<QString>(&value))
            return *t;
        return std::nullopt;
    }
    std::optional<int> optionalInteger()
    {
        const Value value = next();
        if (const auto* n = std::get_if<qint32>(&value))
            return *n;
        return std::nullopt;
    }
    int integer() { return optionalInteger().value_or(0); }
    std::optional<QDateTime> optionalTime()
    {
        // Looks at the slot without using it up. The quick way below then steps on by itself,
        // while the general way leaves that to next(); stepping in both would skip a column.
        const int column = columns_.at[index_];
        if (column >= 0 && record_.schema().fields()[column].type == dbf::FieldType::DateTime) {
            ++index_;
            return timeAt(column);
        }
        const Value value = next();
        if (const auto* t = std::get_if<QDateTime>(&value); t && t->isValid())
            return *t;
        return std::nullopt;
    }
    QDateTime time() { return optionalTime().value_or(QDateTime()); }
    std::optional<QByteArray> optionalBytes()
    {
        const Value value = next();
        if (const auto* b = std::get_if<QByteArray>(&value))
            return *b;
        // A column held as text gives its UTF-8 bytes, so the caller gets bytes from either type
        // of column.
        if (const auto* t = std::get_if<QString>(&value))
            return t->toUtf8();
        return std::nullopt;
    }

private:
    /// Read from the row's bytes as the table layer reads it, but without its shift from midnight, which asks the
    /// system's time zone anew and costs a list of many rows most of its time.
    std::optional<QDateTime> timeAt(int column) const
    {
        if (record_.isNull(column))
            return std::nullopt;
        // The value takes eight bytes, low byte first: the Julian day number, then the
        // milliseconds since midnight. Both zero mean no time.
        const char* raw = record_.bytes().constData() + record_.schema().offset(column);
        const qint32 day = qFromLittleEndian<qint32>(raw);
        const qint32 milliseconds = qFromLittleEndian<qint32>(raw + 4);
        if (day == 0 && milliseconds == 0)
            return std::nullopt;
        if (day < 0 || milliseconds < 0 || milliseconds >= 86'400'000) {
            // The table layer raises for the damaged value.
            const Value value = record_.value(column);
            const auto* time = std::get_if<QDateTime>(&value);
            return time && time->isValid() ? std::optional<QDateTime>(*time) : std::nullopt;
        }
        // Rounds to the nearest whole second: 43,200,499 ms gives 43,200 s and 43,200,500 ms gives
        // 43,201 s. From 86,399,500 ms on the result is 86,400, which QTime cannot hold, so it
        // becomes midnight of the next day.
        const int seconds = (milliseconds + 500) / 1000;
        if (seconds >= 86400)
            return QDateTime(QDate::fromJulianDay(day + 1), QTime(0, 0));
        return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(seconds * 1000));
    }

    // Held by reference, so the record and the columns must outlive the reader. Where callers pass
    // temporaries to readCompany(), these last until the full expression ends, which is long
    // enough.
    const dbf::Record& record_;
    const Columns& columns_;
    size_t index_ = 0;
};

// The column readers take the values by position, so the order of these lists and the order of the
// readers' calls must change together; otherwise values land in the wrong fields.
const std::initializer_list<const char*> companyNames{"firid", "firma", "nazwa", "info", "grupa", "opis"};
const std::initializer_list<const char*> companyListNames{"firid", "firma", "nazwa", "grupa"};
const std::initializer_list<const char*> declarationNames{"frmid", "firid", "grupa", "typ", "wer", "okres", "opis",
    "data", "form", "sendstat", "formmf", "attach", "valid", "valinfo", "sigtype", "sigform", "gate", "sentdate",
    "refid", "recvdate", "upo", "mfstatus", "mfstatinfo"};
// Leaves out form, formmf, attach, valinfo, sigform, upo and mfstatinfo, so that a list does not
// read the contents of whole declarations.
const std::initializer_list<const char*> declarationListNames{"frmid", "firid", "grupa", "typ", "wer", "okres", "opis",
    "data", "sendstat", "valid", "sigtype", "gate", "sentdate", "refid", "recvdate", "mfstatus"};

Company readCompany(const dbf::Record& record, const Columns& columns)
{
    RowReader r(record, columns);
    return readCompanyColumns(r);
}

Declaration readDeclaration(const dbf::Record& record, const Columns& columns)
{
    RowReader r(record, columns);
    return readDeclarationColumns(r);
}

template <typename T>
Value valueOf(const std::optional<T>& value)
{
    if (!value)
        return Null{};
    if constexpr (std::is_same_v<T, int>)
        return qint32(*value);
    else
        return *value;
}

/// The empty text, not null, for the columns that take no null.
Value textValue(const QString& text)
{
    // A default QString is null, while QString("") is empty but not null. The two compare equal,
    // so isNull() has to be asked.
    return text.isNull() ? QString("") : text;
}

} // namespace

FolderStore::FolderStore(const QString& folder)
    : folder_(checkedFolder(folder))
    , companies_(openTable(folder_, companiesFile, companiesTags()))
    , declarations_(openTable(folder_, declarationsFile, declarationsTags()))
{
    // RowReader would turn a missing column into nulls without a word, so a declarations table
    // lacking one is refused at opening.
    for (const char* name : declarationNames) {
        if (declarations_.column(QString::fromLatin1(name)) < 0)
            throw Error(openFailure + "\rTabela deklaracji nie ma pola " + name + '.');
    }
}

std::optional<quint32> FolderStore::rowOf(dbf::Table& table, const QString& keyColumn, int key) const
{
    // The index is derived data: what it points at is read and checked.
    const int column = table.column(keyColumn);
    // Index hits are only candidates. If key 7 leads to rows 3 and 9 and row 3 is deleted, row 9
    // is returned; with no live row holding the key the result is empty.
    for (const quint32 number : table.find(keyColumn, qint32(key))) {
        const dbf::Record record = table.read(number);
        if (!record.isDeleted() && record.value(column) == Value(qint32(key)))
            return number;
    }
    return std::nullopt;
}

std::vector<CompanyListRow> FolderStore::companies(const CompanyQuery& query) const
{
    return reading([&] {
        const Columns columns(companies_, companyListNames);
        std::vector<CompanyListRow> rows;
        companies_.scan([&](const dbf::Record& record) {
            // Returning true goes on with the next row, so a deleted row is passed over and does
            // not end the scan.
            if (record.isDeleted())
                return true;
            RowReader r(record, columns);
            CompanyListRow row = readCompanyListColumns(r);
            if (matches(query, row))
                rows.push_back(std::move(row));
            return true;
        });
        sortRows(rows, query.order);
        return rows;
    });
}

QStringList FolderStore::companyGroups() const
{
    return reading([&] {
        const int column = companies_.column(u"grupa");
        // Collects each text once. Null groups are left out, while an empty text counts as a
        // group. A QSet has no order of its own, hence the sorting below.
        QSet<QString> groups;
        companies_.scan([&](const dbf::Record& record) {
            if (!record.isDeleted()) {
                const Value value = record.value(column);
                if (const auto* text = std::get_if<QString>(&value))
                    groups.insert(*text);
            }
            return true;
        });
        QStringList result(groups.begin(), groups.end());
        sortTexts(result);
        return result;
    });
}

std::optional<Company> FolderStore::findCompany(int firid) const
{
    const auto number = rowOf(companies_, "firid", firid);
    if (!number)
        return std::nullopt;
    return readCompany(companies_.read(*number, true), Columns(companies_, companyNames));
}

Company FolderStore::company(int firid) const
{
    if (auto found = reading([&] { return findCompany(firid); }))
        return *found;
    // Thrown outside reading(), so the text for a missing company stays free of the read failure's
    // heading.
    throw Error(rules::notFoundText());
}

bool FolderStore::companyNameTaken(const QString& firma, int exceptFirid) const
{
    // The query narrows by name, and one row other than exceptFirid is then enough: saving company
    // 5 under its own name passes if only row 5 is found. The answer holds for a following write
    // only while the caller has the table locked.
    CompanyQuery query;
    query.firma = firma;
    query.order = {};
    for (const CompanyListRow& row : companies(query)) {
        if (row.firid != exceptFirid)
            return true;
    }
    return false;
}

dbf::Changes FolderStore::changesOf(Operation operation, const Company& c) const
{
    rules::checkCompanyFits(operation, c);
    const dbf::CodePage& codePage = companies_.codePage();
    checkPlainText(c.firma, codePage, operation, "firma");
    checkPlainText(c.nazwa, codePage, operation, "nazwa");
    checkPlainText(c.grupa, codePage, operation, "grupa");
    checkPlainText(c.opis, codePage, operation, "opis");
    // firid is left out: a new company gets it from append(), where addCompany() reads it back,
    // and an update leaves the key as it is.
    return {{"firma", textValue(c.firma)}, {"nazwa", textValue(c.nazwa)},
        {"info", textValue(fitXml(c.info, codePage, operation, "info"))}, {"grupa", textValue(c.grupa)},
        {"opis", textValue(c.opis)}};
}

int FolderStore::addCompany(const Company& company)
{
    return changing(Operation::addCompany, [&] {
        const dbf::Changes changes = changesOf(Operation::addCompany, company);
        // Held from the name check to the append; without it two callers could both find the name
        // free and both add it.
        const dbf::Lock lock = companies_.lockTable();
        if (companyNameTaken(company.firma, 0))
            rules::failCompanyNameTaken();
        const dbf::Record record = companies_.append(changes);
        return int(std::get<qint32>(record.value(companies_.column(u"firid"))));
    });
}

void FolderStore::saveCompany(const Company& asRead, const Company& edited)
{
    changing(Operation::saveCompany, [&] {
        const dbf::Changes changes = changesOf(Operation::saveCompany, edited);
        const dbf::Lock lock = companies_.lockTable();
        const auto number = rowOf(companies_, "firid", asRead.firid);
        // The whole row is compared. If two users read the same company and the first saves a
        // change, the second one's copy no longer matches and that save is refused instead of
        // undoing the first.
        if (!number || readCompany(companies_.read(*number, true), Columns(companies_, companyNames)) != asRead)
            rules::failChangedMeanwhile(Operation::saveCompany);
        if (companyNameTaken(edited.firma, asRead.firid))
            rules::failCompanyNameTaken();
        companies_.update(*number, changes);
    });
}

void FolderStore::deleteCompany(const Company& asRead)
{
    changing(Operation::deleteCompany, [&] {
        const dbf::Lock companiesLock = companies_.lockTable();
        // No declaration may be added for the company while it goes.
        const dbf::Lock declarationsLock = declarations_.lockTable();
        const auto number = rowOf(companies_, "firid", asRead.firid);
        if (!number || readCompany(companies_.read(*number, true), Columns(companies_, companyNames)) != asRead)
            rules::failChangedMeanwhile(Operation::deleteCompany);
        const int firid = declarations_.column(u"firid");
        // This number is a row of the declarations and hides the company's row number inside the
        // loop; setDeleted() after it uses the outer one. Hits are checked against the row, as in
        // rowOf().
        for (const quint32 number : declarations_.find(u"firid", qint32(asRead.firid))) {
            const dbf::Record record = declarations_.read(number);
            if (!record.isDeleted() && record.value(firid) == Value(qint32(asRead.firid)))
                rules::failCompanyHasDeclarations();
        }
        companies_.setDeleted(*number, true);
    });
}

std::vector<DeclarationListRow> FolderStore::declarations(const DeclarationQuery& query) const
{
    return reading([&] {
        // Company names are gathered first, so that each declaration gets its name by a hash
        // lookup and not by a search of its own. A company whose name is null is entered with an
        // empty text.
        QHash<int, QString> names;
        {
            const int firid = companies_.column(u"firid");
            const int firma = companies_.column(u"firma");
            companies_.scan([&](const dbf::Record& record) {
                if (!record.isDeleted()) {
                    const Value key = record.value(firid);
                    const Value name = record.value(firma);
                    if (const auto* k = std::get_if<qint32>(&key))
                        names.insert(*k, std::get_if<QString>(&name) ? std::get<QString>(name) : QString());
                }
                return true;
            });
        }
        const Columns columns(declarations_, declarationListNames);
        const int firid = declarations_.column(u"firid");
        const int grupa = declarations_.column(u"grupa");
        const int okres = declarations_.column(u"okres");
        const int sendstat = declarations_.column(u"sendstat");
        // The conditions that most lists carry are tested on the row's bytes before the row is made.
        const auto mayMatch = [&](const dbf::Record& record) {
            // This rough test may turn away only rows that the full matches() below would refuse
            // too. Nulls differ by column: a missing okres or sendstat fails its condition, a
            // missing grupa is tested as empty text, and a missing firid is put to the query as no
            // value.
            if (!query.company.isAll()) {
                const Value value = record.value(firid);
                const auto* key = std::get_if<qint32>(&value);
                if (!query.company.matches(key ? std::optional<int>(*key) : std::nullopt))
                    return false;
            }
            if (!query.okres.matchesAll()) {
                const Value value = record.value(okres);
                const auto* text = std::get_if<QString>(&value);
                if (!text || !query.okres.matches(*text))
                    return false;
            }
            if (!query.sendstats.isEmpty()) {
                const Value value = record.value(sendstat);
                const auto* state = std::get_if<qint32>(&value);
                if (!state || !query.sendstats.contains(*state))
                    return false;
            }
            if (!query.grupa.matchesAll()) {
                const Value value = record.value(grupa);
                const auto* text = std::get_if<QString>(&value);
                if (!query.grupa.matches(text ? *text : QString()))
                    return false;
            }
            return true;
        };
        std::vector<DeclarationListRow> rows;
        declarations_.scan([&](const dbf::Record& record) {
            if (record.isDeleted() || !mayMatch(record))
                return true;
            RowReader r(record, columns);
            DeclarationListRow row = readDeclarationListColumns(r);
            // Filled in before matches(), which gets the complete row. A firid without a live
            // company gives an empty name.
            if (row.firid)
                row.firma = names.value(*row.firid);
            if (matches(query, row))
                rows.push_back(std::move(row));
            return true;
        });
        sortRows(rows, query.order);
        return rows;
    });
}

std::optional<Declaration> FolderStore::findDeclaration(int frmid, quint32* number) const
{
    const auto found = rowOf(declarations_, "frmid", frmid);
    if (!found)
        return std::nullopt;
    if (number)
        *number = *found;
    return readDeclaration(declarations_.read(*found, true), Columns(declarations_, declarationNames));
}

Declaration FolderStore::declaration(int frmid) const
{
    if (auto found = reading([&] { return findDeclaration(frmid); }))
        return *found;
    throw Error(rules::notFoundText());
}

std::pair<std::optional<QString>, std::optional<QString>> FolderStore::periodRange() const
{
    return reading([&] {
        std::optional<QString> lowest, highest;
        const int column = declarations_.column(u"okres");
        declarations_.scan([&](const dbf::Record& record) {
            if (record.isDeleted())
                return true;
            const Value value = record.value(column);
            if (const auto* okres = std::get_if<QString>(&value)) {
                // Compared as text, character by character, so "2" is above "10". Null periods are
                // skipped, and with no text found both results stay empty.
                if (!lowest || *okres < *lowest)
                    lowest = *okres;
                if (!highest || *okres > *highest)
                    highest = *okres;
            }
            return true;
        });
        return std::make_pair(lowest, highest);
    });
}

dbf::Changes FolderStore::changesOf(Operation operation, const Declaration& d) const
{
    rules::checkDeclarationFits(operation, d);
    const dbf::CodePage& codePage = declarations_.codePage();
    // A null stays null and is not checked; a text is stored as given once it passes. The xml
    // helper differs in that it stores what fitXml() returns.
    const auto plain = [&](const char* column, const std::optional<QString>& text) {
        if (text)
            checkPlainText(*text, codePage, operation, column);
        return valueOf(text);
    };
    const auto xml = [&](const char* column, const std::optional<QString>& text) {
        return text ? Value(fitXml(*text, codePage, operation, column)) : Value(Null{});
    };
    return {
        {"firid", valueOf(d.firid)},
        {"grupa", textValue(d.grupa)},
        {"typ", textValue(d.typ)},
        {"wer", textValue(d.wer)},
        {"okres", plain("okres", d.okres)},
        {"opis", plain("opis", d.opis)},
        {"data", d.data},
        {"form", textValue(fitXml(d.form, codePage, operation, "form"))},
        {"sendstat", valueOf(d.sendstat)},
        {"formmf", xml("formmf", d.formmf)},
        {"attach", valueOf(d.attach)},
        {"valid", plain("valid", d.valid)},
        {"valinfo", plain("valinfo", d.valinfo)},
        {"sigtype", plain("sigtype", d.sigtype)},
        {"sigform", xml("sigform", d.sigform)},
        {"gate", plain("gate", d.gate)},
        {"sentdate", valueOf(d.sentdate)},
        {"refid", plain("refid", d.refid)},
        {"recvdate", valueOf(d.recvdate)},
        {"upo", xml("upo", d.upo)},
        {"mfstatus", valueOf(d.mfstatus)},
        {"mfstatinfo", plain("mfstatinfo", d.mfstatinfo)},
    };
}

int FolderStore::addDeclaration(const Declaration& declaration)
{
    return changing(Operation::addDeclaration, [&] {
        // changesOf() runs this check on the optional plain texts; these three columns are checked
        // here, before a row is made.
        checkPlainText(declaration.grupa, declarations_.codePage(), Operation::addDeclaration, "grupa");
        checkPlainText(declaration.typ, declarations_.codePage(), Operation::addDeclaration, "typ");
        checkPlainText(declaration.wer, declarations_.codePage(), Operation::addDeclaration, "wer");
        const dbf::Record record = declarations_.append(changesOf(Operation::addDeclaration, declaration));
        const Value key = record.value(declarations_.column(u"frmid"));
        // The caller addresses the new declaration by this number, so a null, zero or negative key
        // is reported rather than returned.
        if (!std::holds_alternative<qint32>(key) || std::get<qint32>(key) <= 0)
            rules::fail(Operation::addDeclaration, "Nie można odczytać klucza nowego rekordu.");
        return int(std::get<qint32>(key));
    });
}

quint32 FolderStore::unchangedRow(Operation operation, const Declaration& asRead, Declaration* stored) const
{
    // Callers must hold the table lock: otherwise the row could change between the comparison and
    // the write that uses the returned number. A row that is gone and one that differs raise the
    // same error.
    quint32 number = 0;
    const auto found = findDeclaration(asRead.frmid, &number);
    if (!found || *found != asRead)
        rules::failChangedMeanwhile(operation);
    if (stored)
        *stored = *found;
    return number;
}

void FolderStore::replace(Operation operation, const Declaration& asRead, const Declaration& edited)
{
    changing(operation, [&] {
        const dbf::Changes changes = changesOf(operation, edited);
        const dbf::Lock lock = declarations_.lockTable();
        Declaration stored;
        const quint32 number = unchangedRow(operation, asRead, &stored);
        // The rules are asked about the stored row, not about the edited one, whose state may
        // already be the new one. Saving properties and recording a sending have no rule here and
        // rely on the comparison alone.
        switch (operation) {
        case Operation::saveDeclaration:
            rules::checkSave(stored);
            break;
        case Operation::handOver:
            rules::checkHandOver(stored);
            break;
        case Operation::withdraw:
            rules::checkWithdraw(stored);
            break;
        default:
            break;
        }
        declarations_.update(number, changes);
    });
}

void FolderStore::saveDeclaration(const Declaration& asRead, const Declaration& edited)
{
    replace(Operation::saveDeclaration, asRead, edited);
}

void FolderStore::saveProperties(const Declaration& asRead, const Declaration& edited)
{
    replace(Operation::saveProperties, asRead, rules::withProperties(asRead, edited));
}

void FolderStore::deleteDeclaration(const Declaration& asRead)
{
    changing(Operation::deleteDeclaration, [&] {
        const dbf::Lock lock = declarations_.lockTable();
        Declaration stored;
        const quint32 number = unchangedRow(Operation::deleteDeclaration, asRead, &stored);
        rules::checkDelete(stored);
        // Marks the row and leaves it in the file, which is why the reads test isDeleted().
        declarations_.setDeleted(number, true);
    });
}

void FolderStore::handOver(const Declaration& asRead)
{
    // The new row is worked out from asRead before anything is locked. That is enough because
    // replace() writes it only if the stored row still equals asRead.
    replace(Operation::handOver, asRead, rules::handedOver(asRead));
}

void FolderStore::withdraw(const Declaration& asRead)
{
    replace(Operation::withdraw, asRead, rules::withdrawn(asRead));
}

void FolderStore::recordSending(const Declaration& asRead, const SendingRecord& record)
{
    replace(Operation::recordSending, asRead, rules::withSending(asRead, record));
}

void createFolderStore(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw Error("DataCreate(): Błąd podczas tworzenia foldera.\rNie można utworzyć foldera "
            + QDir::toNativeSeparators(folder) + '.');
    // Subfolders and hidden files are not listed and so do not count; a folder with any ordinary
    // file is refused. The clean-up below deletes by the store's file names, so it depends on this
    // test having passed.
    if (!dir.entryList(QDir::Files).isEmpty())
        throw Error("DataCreate(): Wybrany folder powinien być pusty.");
    try {
        dbf::Table::create(dir.filePath(companiesFile), companiesDefinition());
        dbf::Table::create(dir.filePath(declarationsFile), declarationsDefinition());
    } catch (const Error& error) {
        // A half-made store would refuse every later attempt in the same folder.
        for (const QString& file : storeFiles())
            QFile::remove(dir.filePath(file));
        throw Error("DataCreate(): Błąd podczas tworzenia danych.\r" + error.message());
    }
}

} // namespace tarvo::store::folder
