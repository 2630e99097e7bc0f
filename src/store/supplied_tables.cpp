/*
 * Reads the .dbf tables of one folder into lists of typed records, and writes two of them, frt and
 * sch, anew. Reading mostly goes through scan(), which skips deleted rows and hands each live one
 * to a visitor as a Row that finds values by column name; schema() scans for itself because it
 * needs a record number. Nothing is cached, so a call opens and reads its table again. Writing
 * removes the old files, creates the table from a column list and appends rows whose values must
 * stand in the order of that list.
 */
#include "store/supplied_tables.h"

#include "core/error.h"
#include "dbf/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvo::store {

namespace {

const QString openFailure = "DataOpen(): Błąd podczas otwierania danych.";

/// One row's values by column name; a column that the table lacks reads empty.
class Row {
public:
    Row(const dbf::Table& table, const dbf::Record& record)
        : table_(table)
        , record_(record)
    {
    }
    // Trimming drops the blanks that pad a fixed-width character column; a null or a value that is
    // not text reads empty.
    QString text(const QString& name) const
    {
        const dbf::Value value = valueOf(name);
        const auto* text = std::get_if<QString>(&value);
        return text ? text->trimmed() : QString();
    }
    /// A memo exactly as stored.
    QString memo(const char* name) const
    {
        const dbf::Value value = valueOf(name);
        const auto* text = std::get_if<QString>(&value);
        return text ? *text : QString();
    }
    // A null or missing column counts as false.
    bool logical(const char* name) const
    {
        const dbf::Value value = valueOf(name);
        const auto* flag = std::get_if<bool>(&value);
        return flag && *flag;
    }
    /// Any column as text: a logical one as "T" or "F".
    QString shown(const QString& name) const
    {
        const dbf::Value value = valueOf(name);
        if (const auto* flag = std::get_if<bool>(&value))
            return *flag ? QStringLiteral("T") : QStringLiteral("F");
        return text(name);
    }

private:
    // The null returned for an unknown column matches none of the types the getters ask for, so
    // each falls back to its empty result.
    dbf::Value valueOf(const QString& name) const
    {
        const int column = table_.column(name);
        return column < 0 ? dbf::Value(dbf::Null{}) : record_.value(column);
    }
    // Both are references, so a Row must not outlive the scan step that made it; visitors copy out
    // what they keep.
    const dbf::Table& table_;
    const dbf::Record& record_;
};

/// Visits the live rows of the supplied table; memos are read only when asked for.
void scan(const QString& folder, const char* name, bool withMemos, const std::function<bool(const Row&)>& visit)
{
    try {
        dbf::Table table(QDir(folder).filePath(QString::fromLatin1(name) + ".dbf"), dbf::OpenMode::ReadOnly);
        // Returning true for a deleted row carries the scan on to the next; for a live row the
        // visitor's result decides.
        table.scan(
            [&](const dbf::Record& record) { return record.isDeleted() || visit(Row(table, record)); }, withMemos);
    } catch (const Error& error) {
        throw Error(openFailure + '\r' + error.message());
    }
}

FormType formTypeOf(const Row& row)
{
    // The values are matched to the members by position. Dates are stored as ISO text, and an
    // empty one becomes an invalid QDate, which dateText() turns back into empty text.
    return {row.text("typ"), row.text("wer"), row.text("grupa"), row.text("opis"),
        QDate::fromString(row.text("okresod"), Qt::ISODate), QDate::fromString(row.text("okresdo"), Qt::ISODate),
        row.text("podstawa"), row.logical("zal"), row.text("zal_info"), row.logical("mf"), row.logical("arch"),
        row.text("form")};
}

// Pass withText only when the record was read with its memos; otherwise the schema member stays
// empty.
SchemaEntry schemaOf(const Row& row, bool withText)
{
    return {row.text("url").toLower(), withText ? row.memo("schema") : QString(), row.logical("root"), row.text("typ"),
        row.text("wer"), row.text("kod"), row.text("wers")};
}

/// Versions are two digits, so that their text orders as their number; a longer one is the higher.
bool higherVersion(const QString& a, const QString& b)
{
    // Comparing lengths first puts "100" above "99", which plain text order would reverse; equal
    // versions are not higher.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

dbf::Field column(const char* name, dbf::FieldType type, int width = 0)
{
    dbf::Field field;
    field.name = QString::fromLatin1(name);
    field.type = type;
    field.width = type == dbf::FieldType::Logical ? 1 : width;
    return field;
}

constexpr auto character = dbf::FieldType::Character;
constexpr auto logical = dbf::FieldType::Logical;

const QList<dbf::Field>& formTypeColumns()
{
    // Wide enough for what the definitions say; a longer text is refused, never cut.
    static const QList<dbf::Field> columns{column("typ", character, 10), column("wer", character, 10),
        column("grupa", character, 30), column("opis", character, 250), column("okresod", character, 10),
        column("okresdo", character, 10), column("podstawa", character, 254), column("zal", logical),
        column("zal_info", character, 250), column("mf", logical), column("arch", logical),
        column("form", character, 30)};
    return columns;
}

// The order here must match the values listed in writeSchemas(), since writeTable() pairs them by
// index.
const QList<dbf::Field>& schemaColumns()
{
    static const QList<dbf::Field> columns{column("url", character, 254), column("schema", dbf::FieldType::Memo),
        column("root", logical), column("typ", character, 10), column("wer", character, 10),
        column("kod", character, 30), column("wers", dbf::FieldType::Varchar, 20)};
    return columns;
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

/// The value, refused when its column cannot hold it whole.
dbf::Value fitted(const dbf::Field& field, const dbf::Value& value)
{
    // A text as long as the width still fits: 30 characters pass for "kod", 31 are refused. Memos
    // have no such limit, and logical values are not checked.
    const auto* text = std::get_if<QString>(&value);
    if (text && field.type != dbf::FieldType::Memo && text->size() > field.width)
        throw Error(QStringLiteral("Wartość \"%1\" nie mieści się w kolumnie %2.").arg(*text, field.name));
    return value;
}

/// The table file and its memo file.
QStringList filesOf(const QString& path)
{
    const QFileInfo table(path);
    // For "sch.dbf" the second path is "sch.fpt" in the same folder.
    return {path, table.dir().filePath(table.completeBaseName() + ".fpt")};
}

// Replaces the table as a whole. The old files go first, so a failure while writing leaves neither
// the old table nor a partial new one. Each row needs at least as many values as there are
// columns.
void writeTable(const QString& path, const QList<dbf::Field>& columns, const std::vector<QList<dbf::Value>>& rows)
{
    for (const QString& file : filesOf(path))
        if (QFile::exists(file) && !QFile::remove(file))
            throw Error(QStringLiteral("Nie można usunąć pliku %1.").arg(QDir::toNativeSeparators(file)));
    try {
        dbf::Table::create(path, {.fields = columns});
        // Declared inside the try block, so that unwinding destroys it before the handler removes
        // its files.
        dbf::Table table(path, dbf::OpenMode::Exclusive);
        for (const QList<dbf::Value>& row : rows) {
            dbf::Changes values;
            for (qsizetype i = 0; i < columns.size(); ++i)
                values.append({columns[i].name, fitted(columns[i], row[i])});
            table.append(values);
        }
    } catch (...) {
        // A registry without some of its forms would tell the user that they are not registered.
        for (const QString& file : filesOf(path))
            QFile::remove(file);
        throw;
    }
}

} // namespace

SuppliedTables::SuppliedTables(QString folder)
    : folder_(std::move(folder))
{
}

// Needs a running QCoreApplication, which supplies the path.
QString SuppliedTables::programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("dane");
}

std::vector<FormType> SuppliedTables::formTypes() const
{
    std::vector<FormType> result;
    scan(folder_, "frt", false, [&](const Row& row) {
        result.push_back(formTypeOf(row));
        return true;
    });
    return result;
}

// With an empty wer the highest version of the typ is returned, otherwise the one that matches
// exactly; having none raises an error.
FormType SuppliedTables::formType(const QString& typ, const QString& wer) const
{
    std::optional<FormType> found;
    for (FormType& row : formTypes()) {
        if (row.typ != typ.trimmed())
            continue;
        // Without a wer, rows "02", "10", "03" leave "10" as the result, and the first of equal
        // versions stays. With a wer, a later duplicate replaces an earlier one. Testing !found
        // first keeps found->wer from being read while empty.
        if (wer.trimmed().isEmpty() ? !found || higherVersion(row.wer, found->wer) : row.wer == wer.trimmed())
            found = std::move(row);
    }
    if (!found)
        throw Error("Formularz nie jest zarejestrowany.\r" + typ.trimmed() + " (" + wer.trimmed() + ')');
    return *found;
}

// An unknown url gives nullopt, while a table that cannot be read raises an error. Both sides are
// lower-cased, so case does not matter.
std::optional<SchemaEntry> SuppliedTables::schema(const QString& url) const
{
    const QString wanted = url.trimmed().toLower();
    try {
        dbf::Table table(QDir(folder_).filePath(QStringLiteral("sch.dbf")), dbf::OpenMode::ReadOnly);
        // The rows are looked at without their texts: only the one found has its text read.
        quint32 number = 0;
        // Record numbers start at 1, so 0 means nothing found yet; the scan ends at the first live
        // match.
        table.scan([&](const dbf::Record& record) {
            if (!record.isDeleted() && Row(table, record).text("url").toLower() == wanted)
                number = record.number();
            return number == 0;
        });
        if (number == 0)
            return std::nullopt;
        // This second read, by number, is the one that fetches the memo.
        const dbf::Record found = table.read(number, true);
        return schemaOf(Row(table, found), true);
    } catch (const Error& error) {
        throw Error(openFailure + '\r' + error.message());
    }
}

// The entries come without their schema text; schema() fetches it by url.
std::vector<SchemaEntry> SuppliedTables::rootSchemas() const
{
    std::vector<SchemaEntry> result;
    scan(folder_, "sch", false, [&](const Row& row) {
        if (row.logical("root"))
            result.push_back(schemaOf(row, false));
        return true;
    });
    return result;
}

// Unlike in formType(), an empty wer does not select the highest version: it matches only entries
// whose wer is empty.
std::vector<SchemaEntry> SuppliedTables::rootSchemas(const QString& typ, const QString& wer) const
{
    std::vector<SchemaEntry> result;
    for (SchemaEntry& entry : rootSchemas())
        if (entry.typ == typ.trimmed() && entry.wer == wer.trimmed())
            result.push_back(std::move(entry));
    return result;
}

std::vector<Country> SuppliedTables::countries() const
{
    std::vector<Country> result;
    scan(folder_, "kra", false, [&](const Row& row) {
        result.push_back({row.text("kod"), row.text("nazwa"), row.text("kod_ue")});
        return true;
    });
    return result;
}

std::vector<TaxOffice> SuppliedTables::taxOffices() const
{
    std::vector<TaxOffice> result;
    scan(folder_, "usk", false, [&](const Row& row) {
        result.push_back({row.text("kod"), row.text("nazwa"), row.text("miasto"), row.text("naczelnik")});
        return true;
    });
    return result;
}

std::vector<Municipality> SuppliedTables::municipalities() const
{
    std::vector<Municipality> result;
    scan(folder_, "gmi", false, [&](const Row& row) {
        result.push_back({row.text("kod"), row.text("nazwa")});
        return true;
    });
    return result;
}

// Each result row has one value per requested column, in the order asked for; a column that the
// table lacks gives an empty string.
std::vector<QStringList> SuppliedTables::dictionary(const QString& name, const QStringList& columns) const
{
    std::vector<QStringList> result;
    // Kept in a variable because scan() receives a pointer into it.
    const QByteArray table = name.toLatin1();
    scan(folder_, table.constData(), false, [&](const Row& row) {
        QStringList values;
        for (const QString& column : columns)
            values.append(row.shown(column));
        result.push_back(values);
        return true;
    });
    return result;
}

// The values follow the order of formTypeColumns(); an empty list still replaces the table, with
// one that has no rows.
void writeFormTypes(const QString& folder, const std::vector<FormType>& rows)
{
    std::vector<QList<dbf::Value>> values;
    for (const FormType& row : rows)
        values.push_back({row.typ, row.wer, row.grupa, row.opis, dateText(row.okresod), dateText(row.okresdo),
            row.podstawa, row.zal, row.zalInfo, row.mf, row.arch, row.form});
    writeTable(QDir(folder).filePath("frt.dbf"), formTypeColumns(), values);
}

// Urls are stored in lower case, the form in which schema() compares them.
void writeSchemas(const QString& folder, const std::vector<SchemaEntry>& rows)
{
    std::vector<QList<dbf::Value>> values;
    for (const SchemaEntry& row : rows)
        values.push_back({row.url.toLower(), row.schema, row.root, row.typ, row.wer, row.kod, row.wers});
    writeTable(QDir(folder).filePath("sch.dbf"), schemaColumns(), values);
}

} // namespace tarvo::store
