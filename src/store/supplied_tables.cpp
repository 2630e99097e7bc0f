#include "store/supplied_tables.h"

#include "core/error.h"
#include "dbf/table.h"

#include <QCoreApplication>
#include <QDir>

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
    QString text(const char* name) const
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
    bool logical(const char* name) const
    {
        const dbf::Value value = valueOf(name);
        const auto* flag = std::get_if<bool>(&value);
        return flag && *flag;
    }

private:
    dbf::Value valueOf(const char* name) const
    {
        const int column = table_.column(QString::fromLatin1(name));
        return column < 0 ? dbf::Value(dbf::Null{}) : record_.value(column);
    }
    const dbf::Table& table_;
    const dbf::Record& record_;
};

/// Visits the live rows of the supplied table; memos are read only when asked for.
void scan(const QString& folder, const char* name, bool withMemos, const std::function<bool(const Row&)>& visit)
{
    try {
        dbf::Table table(QDir(folder).filePath(QString::fromLatin1(name) + ".dbf"), dbf::OpenMode::ReadOnly);
        table.scan(
            [&](const dbf::Record& record) { return record.isDeleted() || visit(Row(table, record)); }, withMemos);
    } catch (const Error& error) {
        throw Error(openFailure + '\r' + error.message());
    }
}

FormType formTypeOf(const Row& row)
{
    return {row.text("typ"), row.text("wer"), row.text("grupa"), row.text("opis"), row.text("okresod"),
        row.text("okresdo"), row.text("podstawa"), row.logical("zal"), row.text("zal_info"), row.logical("mf"),
        row.logical("arch"), row.text("form")};
}

SchemaEntry schemaOf(const Row& row, bool withText)
{
    return {row.text("url").toLower(), withText ? row.memo("schema") : QString(), row.logical("root"), row.text("typ"),
        row.text("wer"), row.text("kod"), row.text("wers")};
}

/// Versions are two digits, so that their text orders as their number; a longer one is the higher.
bool higherVersion(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

} // namespace

SuppliedTables::SuppliedTables(QString folder)
    : folder_(std::move(folder))
{
}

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

FormType SuppliedTables::formType(const QString& typ, const QString& wer) const
{
    std::optional<FormType> found;
    for (FormType& row : formTypes()) {
        if (row.typ != typ.trimmed())
            continue;
        if (wer.trimmed().isEmpty() ? !found || higherVersion(row.wer, found->wer) : row.wer == wer.trimmed())
            found = std::move(row);
    }
    if (!found)
        throw Error("Formularz nie jest zarejestrowany.\r" + typ.trimmed() + " (" + wer.trimmed() + ')');
    return *found;
}

std::optional<SchemaEntry> SuppliedTables::schema(const QString& url) const
{
    std::optional<SchemaEntry> found;
    const QString wanted = url.trimmed().toLower();
    scan(folder_, "sch", true, [&](const Row& row) {
        if (row.text("url").toLower() == wanted)
            found = schemaOf(row, true);
        return !found;
    });
    return found;
}

std::vector<SchemaEntry> SuppliedTables::rootSchemas(const QString& typ, const QString& wer) const
{
    std::vector<SchemaEntry> result;
    scan(folder_, "sch", false, [&](const Row& row) {
        if (row.logical("root") && row.text("typ") == typ.trimmed() && row.text("wer") == wer.trimmed())
            result.push_back(schemaOf(row, false));
        return true;
    });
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

} // namespace tarvo::store
