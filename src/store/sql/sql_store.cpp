/*
 * Reads and writes the tables fir (companies) and frm (declarations) over one connection that the
 * store owns. List queries grow by adding a condition and its value together, which keeps question
 * marks and values in step. A change takes the row as the caller read it and repeats its old
 * values in the where clause, so a row altered meanwhile is not touched and the change is refused.
 * Declarations are also read again and compared beforehand, which lets the rules judge the stored
 * row. The column tables supply the texts of inserts, updates and conditions, and must agree in
 * order with valuesOf().
 */
#include "store/sql/sql_store.h"

#include "store/record_reading.h"

#include "core/error.h"
#include "store/sql/dialect.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace tarvo::store::sql {

using rules::Operation;

namespace {

// Ends without a space or a colon, so Connection puts a carriage return before the driver's
// message.
const QString readFailure = "DataRequery(): Błąd przy odczycie danych.";

// Decides how a column is written and compared: xml goes through the dialect's conversions, text
// is compared exactly, and the rest is used as it is.
enum class Type { integer, text, xml, blob, timestamp };

// The name goes into the SQL text as it stands, so it must be a fixed column name.
struct Column {
    const char* name;
    Type type;
};

// The columns of frm after its key, in the table's order.
constexpr std::array<Column, 22> declarationColumns{{
    {"firid", Type::integer},
    {"grupa", Type::text},
    {"typ", Type::text},
    {"wer", Type::text},
    {"okres", Type::text},
    {"opis", Type::text},
    {"data", Type::timestamp},
    {"form", Type::text},
    {"sendstat", Type::integer},
    {"formmf", Type::text},
    {"attach", Type::blob},
    {"valid", Type::text},
    {"valinfo", Type::text},
    {"sigtype", Type::text},
    {"sigform", Type::xml},
    {"gate", Type::text},
    {"sentdate", Type::timestamp},
    {"refid", Type::text},
    {"recvdate", Type::timestamp},
    {"upo", Type::xml},
    {"mfstatus", Type::integer},
    {"mfstatinfo", Type::text},
}};

// The same order as in valuesOf(const Company&) and, after firid, in the select of findCompany().
constexpr std::array<Column, 5> companyColumns{{
    {"firma", Type::text},
    {"nazwa", Type::text},
    {"info", Type::text},
    {"grupa", Type::text},
    {"opis", Type::text},
}};

/// A text of a column that takes no null: Qt binds a null QString as null.
QVariant text(const QString& value)
{
    // QString("") is empty but not null, so a field that was never filled is stored as an empty
    // text.
    return value.isNull() ? QVariant(QString("")) : QVariant(value);
}

QVariantList valuesOf(const Declaration& d)
{
    // The 22 values stand in the order of declarationColumns and are matched to it by position
    // alone. Two swapped entries would still compile, but would write to each other's columns.
    // Fields that may be null go through bind(), which gives a typed null for a missing value.
    return {bind(d.firid), text(d.grupa), text(d.typ), text(d.wer), bind(d.okres), text(d.opis), d.data, text(d.form),
        bind(d.sendstat), bind(d.formmf), bind(d.attach), bind(d.valid), bind(d.valinfo), bind(d.sigtype),
        bind(d.sigform), bind(d.gate), bind(d.sentdate), bind(d.refid), bind(d.recvdate), bind(d.upo), bind(d.mfstatus),
        bind(d.mfstatinfo)};
}

QVariantList valuesOf(const Company& c)
{
    return {text(c.firma), text(c.nazwa), text(c.info), text(c.grupa), text(c.opis)};
}

/// Reads the columns of one result row in order, as the driver must be read for long values.
class Reader {
public:
    // Holds a reference, so the query must outlive the reader and already stand on a row.
    explicit Reader(const QSqlQuery& query)
        : query_(query)
    {
    }

    // Each read moves on by one column. The calls must therefore follow the select list, and a
    // column cannot be skipped without reading it.
    QVariant next() { return query_.value(index_++); }
    int integer() { return next().toInt(); }
    QString text() { return next().toString(); }
    QDateTime time() { return next().toDateTime(); }
    std::optional<int> optionalInteger()
    {
        // Kept in a variable because a second next() would read the following column. A null stays
        // distinct from 0 this way.
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
    }
    std::optional<QString> optionalText()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
    }
    std::optional<QDateTime> optionalTime()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional<QDateTime>(value.toDateTime());
    }
    std::optional<QByteArray> optionalBytes()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional<QByteArray>(value.toByteArray());
    }

private:
    const QSqlQuery& query_;
    int index_ = 0;
};

QString declarationSelectList(const Dialect& dialect)
{
    // The key comes first and the table's columns follow, which is the order in which the row is
    // read back.
    QStringList names{"frmid"};
    for (const Column& column : declarationColumns)
        names << (column.type == Type::xml ? dialect.readXml(column.name) : QString(column.name));
    return names.join(", ");
}

Declaration readDeclaration(Reader& r)
{
    return readDeclarationColumns(r);
}

/// "col = ?" for each column of a row as it was read, "col is null" where it was null: the condition under which the
/// stored row is still the one read.
template <size_t N>
QString unchangedCondition(
    const Dialect& dialect, const std::array<Column, N>& columns, const QVariantList& read, QVariantList& values)
{
    // A column read as null adds a condition but no value. With okres null and opis "abc", the
    // SQLite text has "okres is null" and "opis = ?", and only "abc" is added for the two.
    QStringList conditions;
    for (size_t i = 0; i < N; ++i) {
        const Column& column = columns[i];
        const QVariant& value = read[int(i)];
        // In SQL a comparison with null is not true, so "= ?" would fail to match a row that still
        // holds null.
        if (value.isNull()) {
            conditions << QString("%1 is null").arg(column.name);
            continue;
        }
        switch (column.type) {
        case Type::text:
            conditions << dialect.exact(column.name) + " = ?";
            break;
        case Type::xml:
            // SQL Server cannot compare the xml type with "=". The column is turned into text by
            // the same conversion that the select used, so an unchanged value gives an equal text.
            conditions << dialect.exact(dialect.readXml(column.name)) + " = ?";
            break;
        default:
            conditions << QString("%1 = ?").arg(column.name);
        }
        // Appended behind whatever the caller has put in, so the caller must place this condition
        // in its statement accordingly.
        values << value;
    }
    return conditions.join(" and ");
}

template <size_t N>
QString assignments(const Dialect& dialect, const std::array<Column, N>& columns)
{
    // One question mark for each column, in table order: an update must bind the whole of
    // valuesOf() before the values of its where clause.
    QStringList result;
    for (const Column& column : columns)
        result << QString("%1 = %2").arg(column.name, column.type == Type::xml ? dialect.writeXml() : "?");
    return result.join(", ");
}

template <size_t N>
QStringList placeholders(const Dialect& dialect, const std::array<Column, N>& columns)
{
    // Goes through the same array as names(), so the nth placeholder belongs to the nth column of
    // the insert.
    QStringList result;
    for (const Column& column : columns)
        result << (column.type == Type::xml ? dialect.writeXml() : QString("?"));
    return result;
}

template <size_t N>
QStringList names(const std::array<Column, N>& columns)
{
    QStringList result;
    for (const Column& column : columns)
        result << column.name;
    return result;
}

// The prefixes are needed because the list joins two tables that both have firid, grupa and opis.
// Only these fixed names reach the statement, since a column cannot be bound as a parameter.
QString declarationColumnSql(DeclarationColumn column)
{
    switch (column) {
    case DeclarationColumn::frmid:
        return "frm.frmid";
    case DeclarationColumn::firid:
        return "frm.firid";
    case DeclarationColumn::firma:
        return "fir.firma";
    case DeclarationColumn::grupa:
        return "frm.grupa";
    case DeclarationColumn::typ:
        return "frm.typ";
    case DeclarationColumn::wer:
        return "frm.wer";
    case DeclarationColumn::okres:
        return "frm.okres";
    case DeclarationColumn::opis:
        return "frm.opis";
    case DeclarationColumn::data:
        return "frm.data";
    case DeclarationColumn::sendstat:
        return "frm.sendstat";
    case DeclarationColumn::valid:
        return "frm.valid";
    case DeclarationColumn::sigtype:
        return "frm.sigtype";
    case DeclarationColumn::gate:
        return "frm.gate";
    case DeclarationColumn::sentdate:
        return "frm.sentdate";
    case DeclarationColumn::refid:
        return "frm.refid";
    case DeclarationColumn::recvdate:
        return "frm.recvdate";
    case DeclarationColumn::mfstatus:
        return "frm.mfstatus";
    }
    return {};
}

// No prefixes here, as companies() reads from fir alone.
QString companyColumnSql(CompanyColumn column)
{
    switch (column) {
    case CompanyColumn::firid:
        return "firid";
    case CompanyColumn::firma:
        return "firma";
    case CompanyColumn::nazwa:
        return "nazwa";
    case CompanyColumn::grupa:
        return "grupa";
    }
    return {};
}

/// A text test as a condition; a column that holds no text is refused.
QString textCondition(
    const Dialect& dialect, const QString& column, bool text, TextTest test, const QString& typed, QVariantList& values)
{
    // The flag comes from holdsText() of the column asked about.
    if (!text)
        throw Error("caFilter(): Niewłaściwy parametr.");
    // likePattern() would turn an asterisk into "%", so it is swapped for a private-use character
    // first and put back afterwards. A typed "5*_" ends as "5*\_", and the contains test binds
    // "%5*\_%".
    QString escaped = likePattern(QString(typed).replace('*', QChar(0xE000)));
    // A typed asterisk is a character like any other.
    escaped.replace(QChar(0xE000), '*');
    // The two LIKE tests follow the letter-case rules of the column's collation, while equals goes
    // through exact() and tells "Abc" from "ABC".
    switch (test) {
    case TextTest::contains:
        values << '%' + escaped + '%';
        return QString("%1 like ? escape '\\'").arg(column);
    case TextTest::beginsWith:
        values << escaped + '%';
        return QString("%1 like ? escape '\\'").arg(column);
    case TextTest::equals:
        // Bound as typed, without escapes, because "=" knows no pattern characters.
        values << typed;
        return dialect.exact(QString("rtrim(%1)").arg(column)) + " = ?";
    }
    return {};
}

template <typename Column, typename ToSql>
QString orderBy(const QList<SortKey<Column>>& keys, ToSql toSql, const QString& key)
{
    // The key closes the list, so rows that are equal in the chosen columns still come in a fixed
    // order. One descending key typ gives " order by frm.typ desc, frm.frmid", and no keys at all
    // give the order of the row key.
    QStringList parts;
    for (const auto& sortKey : keys)
        parts << toSql(sortKey.column) + (sortKey.order == SortOrder::descending ? " desc" : "");
    parts << key;
    return " order by " + parts.join(", ");
}

} // namespace

// Throws when the connection fails, so a store that exists has been connected.
SqlStore::SqlStore(const QString& connectionString)
    : connection_(
        std::make_unique<Connection>(connectionString, "DBOpenSql(): Wystapił błąd podczas łączenia się z serwerem."))
{
}

std::vector<CompanyListRow> SqlStore::companies(const CompanyQuery& query) const
{
    // The condition "1 = 1" lets each later one start with "and", whether or not another came
    // before it.
    QString statement = "select firid, firma, nazwa, grupa from fir where 1 = 1";
    QVariantList values;
    if (!query.grupa.matchesAll()) {
        statement += " and rtrim(grupa) like ? escape '\\'";
        // In this pattern an asterisk stands for any text, unlike the asterisk in the text
        // conditions below.
        values << likePattern(query.grupa.text());
    }
    if (query.firma) {
        // Upper case and trimming on both sides make the match ignore letter case and trailing
        // spaces, as in companyNameTaken().
        statement += " and upper(rtrim(firma)) = upper(rtrim(?))";
        values << *query.firma;
    }
    for (const auto& condition : query.texts) {
        statement += " and "
            + textCondition(connection_->dialect(), companyColumnSql(condition.column), holdsText(condition.column),
                condition.test, condition.text, values);
    }
    statement += orderBy(query.order, companyColumnSql, "firid");
    QSqlQuery result = connection_->exec(statement, values, readFailure);
    std::vector<CompanyListRow> rows;
    while (result.next()) {
        // A new reader for each row, since its column index starts at 0 and only moves forward.
        Reader r(result);
        rows.push_back(readCompanyListColumns(r));
    }
    return rows;
}

QStringList SqlStore::companyGroups() const
{
    QSqlQuery result = connection_->exec("select distinct rtrim(grupa) from fir order by 1", {}, readFailure);
    QStringList groups;
    while (result.next())
        groups << result.value(0).toString();
    return groups;
}

std::optional<Company> SqlStore::findCompany(int firid) const
{
    // The list is written out by hand and must keep the order in which readCompanyColumns() takes
    // the fields.
    QSqlQuery result = connection_->exec(
        "select firid, firma, nazwa, info, grupa, opis from fir where firid = ?", {firid}, readFailure);
    if (!result.next())
        return std::nullopt;
    Reader r(result);
    return readCompanyColumns(r);
}

// For callers that need the row to exist: where findCompany() gives nothing, this raises the
// not-found text.
Company SqlStore::company(int firid) const
{
    if (auto found = findCompany(firid))
        return *found;
    throw Error(rules::notFoundText());
}

bool SqlStore::companyNameTaken(const QString& firma, int exceptFirid) const
{
    // exceptFirid leaves out the company being saved, which would otherwise collide with its own
    // name. A new company passes 0, which no key given by insert() can be.
    QSqlQuery result =
        connection_->exec("select count(*) from fir where upper(rtrim(firma)) = upper(rtrim(?)) and firid <> ?",
            {firma, exceptFirid}, rules::failureText(Operation::saveCompany));
    return result.next() && result.value(0).toInt() > 0;
}

int SqlStore::addCompany(const Company& company)
{
    // Width and name are checked before the transaction starts, so a refusal there has nothing to
    // undo.
    rules::checkCompanyFits(Operation::addCompany, company);
    if (companyNameTaken(company.firma, 0))
        rules::failCompanyNameTaken();
    const QString failure = rules::failureText(Operation::addCompany);
    // If insert() throws, leaving this scope rolls the new row back.
    Transaction transaction(*connection_, failure);
    // An insert whose key cannot be read back is undone rather than reported as saved.
    const int firid = connection_->insert(connection_->dialect().insertReturningKey("fir", names(companyColumns),
                                              placeholders(connection_->dialect(), companyColumns), "firid"),
        valuesOf(company), failure);
    transaction.commit();
    return firid;
}

void SqlStore::saveCompany(const Company& asRead, const Company& edited)
{
    rules::checkCompanyFits(Operation::saveCompany, edited);
    // The key comes from the row as read, so a firid altered in the edited copy has no effect here
    // or in the update.
    if (companyNameTaken(edited.firma, asRead.firid))
        rules::failCompanyNameTaken();
    const Dialect& dialect = connection_->dialect();
    // The values must follow the question marks of the statement: five new ones for "set", then
    // the key, then the old values that unchangedCondition() adds.
    QVariantList values = valuesOf(edited);
    values << asRead.firid;
    const QString condition = unchangedCondition(dialect, companyColumns, valuesOf(asRead), values);
    const QString statement =
        QString("update fir set %1 where firid = ? and %2").arg(assignments(dialect, companyColumns), condition);
    QSqlQuery result = connection_->exec(statement, values, rules::failureText(Operation::saveCompany));
    // No affected row means that the company was deleted or no longer holds the values read, as
    // the key and all five columns must match.
    if (result.numRowsAffected() != 1)
        rules::failChangedMeanwhile(Operation::saveCompany);
}

void SqlStore::deleteCompany(const Company& asRead)
{
    const Dialect& dialect = connection_->dialect();
    QVariantList values{asRead.firid};
    const QString condition = unchangedCondition(dialect, companyColumns, valuesOf(asRead), values);
    // The key is bound a second time for the subquery, which stands after the condition in the
    // statement.
    values << asRead.firid;
    const QString failure = rules::failureText(Operation::deleteCompany);
    // Whether declarations still refer to the company is tested by the delete itself, not by a
    // query before it, so no separate step lies between the test and the deletion.
    QSqlQuery result = connection_->exec(
        QString("delete from fir where firid = ? and %1 and not exists (select 1 from frm where frm.firid = ?)")
            .arg(condition),
        values, failure);
    if (result.numRowsAffected() == 1)
        return;
    // Nothing was deleted, for one of two reasons. The count separates them: with declarations
    // present that refusal is raised, otherwise the row was changed or is gone.
    QSqlQuery used = connection_->exec("select count(*) from frm where firid = ?", {asRead.firid}, failure);
    if (used.next() && used.value(0).toInt() > 0)
        rules::failCompanyHasDeclarations();
    rules::failChangedMeanwhile(Operation::deleteCompany);
}

std::vector<DeclarationListRow> SqlStore::declarations(const DeclarationQuery& query) const
{
    const Dialect& dialect = connection_->dialect();
    // The left join keeps declarations that have no company. The name from fir stands last,
    // because it is read separately after the columns of frm.
    QString statement = "select frm.frmid, frm.firid, frm.grupa, frm.typ, frm.wer, frm.okres, frm.opis, frm.data, "
                        "frm.sendstat, frm.valid, frm.sigtype, frm.gate, frm.sentdate, frm.refid, frm.recvdate, "
                        "frm.mfstatus, fir.firma from frm left join fir on fir.firid = frm.firid where 1 = 1";
    QVariantList values;
    // Both null and 0 in firid count as having no company.
    if (query.company.isNone()) {
        statement += " and (frm.firid is null or frm.firid = 0)";
    } else if (!query.company.isAll()) {
        statement += " and frm.firid = ?";
        values << query.company.firid();
    }
    if (!query.grupa.matchesAll()) {
        statement += " and rtrim(frm.grupa) like ? escape '\\'";
        values << likePattern(query.grupa.text());
    }
    if (!query.okres.matchesAll()) {
        statement += " and rtrim(frm.okres) like ? escape '\\'";
        values << likePattern(query.okres.text());
    }
    if (query.typ) {
        statement += " and rtrim(frm.typ) = rtrim(?)";
        values << *query.typ;
    }
    if (query.wer) {
        statement += " and rtrim(frm.wer) = rtrim(?)";
        values << *query.wer;
    }
    // An empty list sets no condition, as "in ()" is not valid SQL. Two states give "in (?, ?)"
    // with two values.
    if (!query.sendstats.isEmpty()) {
        QStringList marks;
        for (const int state : query.sendstats) {
            marks << "?";
            values << state;
        }
        statement += " and frm.sendstat in (" + marks.join(", ") + ')';
    }
    // Both bounds are inclusive. A row without a sentdate meets neither comparison, so setting
    // either bound leaves it out.
    if (query.sentFrom) {
        statement += " and frm.sentdate >= ?";
        values << *query.sentFrom;
    }
    if (query.sentTo) {
        statement += " and frm.sentdate <= ?";
        values << *query.sentTo;
    }
    for (const auto& condition : query.texts) {
        statement += " and "
            + textCondition(dialect, declarationColumnSql(condition.column), holdsText(condition.column),
                condition.test, condition.text, values);
    }
    statement += orderBy(query.order, declarationColumnSql, "frm.frmid");

    QSqlQuery result = connection_->exec(statement, values, readFailure);
    std::vector<DeclarationListRow> rows;
    while (result.next()) {
        Reader r(result);
        DeclarationListRow row = readDeclarationListColumns(r);
        // readDeclarationListColumns() has moved the reader just past the columns of frm, so the
        // next one is the company name. It is null where the join found no company.
        row.firma = r.text();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<Declaration> SqlStore::findDeclaration(int frmid) const
{
    // The select list comes from declarationColumns, so a new column there must also be read in
    // readDeclarationColumns(), at the same place.
    QSqlQuery result = connection_->exec(
        "select " + declarationSelectList(connection_->dialect()) + " from frm where frmid = ?", {frmid}, readFailure);
    if (!result.next())
        return std::nullopt;
    Reader r(result);
    return readDeclaration(r);
}

Declaration SqlStore::declaration(int frmid) const
{
    if (auto found = findDeclaration(frmid))
        return *found;
    throw Error(rules::notFoundText());
}

std::pair<std::optional<QString>, std::optional<QString>> SqlStore::periodRange() const
{
    // On an empty table this still gives one row, with two nulls, and both halves of the pair come
    // back empty. Nulls in okres are passed over.
    QSqlQuery result = connection_->exec("select min(okres), max(okres) from frm", {}, readFailure);
    if (!result.next())
        return {};
    Reader r(result);
    // Read into a variable first, because the reader has to take the minimum before the maximum.
    auto lowest = r.optionalText();
    return {lowest, r.optionalText()};
}

int SqlStore::addDeclaration(const Declaration& declaration)
{
    // Raised before anything is sent, and naming the field, instead of leaving a text that is too
    // long to the server.
    rules::checkDeclarationFits(Operation::addDeclaration, declaration);
    const Dialect& dialect = connection_->dialect();
    const QString failure = rules::failureText(Operation::addDeclaration);
    // Must stand before the insert: insert() throws after the row is in when the key cannot be
    // read.
    Transaction transaction(*connection_, failure);
    // An insert whose key cannot be read back is undone rather than reported as saved.
    const int frmid = connection_->insert(dialect.insertReturningKey("frm", names(declarationColumns),
                                              placeholders(dialect, declarationColumns), "frmid"),
        valuesOf(declaration), failure);
    transaction.commit();
    return frmid;
}

// Writes all 22 columns, not just the changed ones, so the edited row must be complete. The key is
// taken from the row as read.
void SqlStore::replaceDeclaration(Operation operation, const Declaration& asRead, const Declaration& edited)
{
    rules::checkDeclarationFits(operation, edited);
    const Dialect& dialect = connection_->dialect();
    QVariantList values = valuesOf(edited);
    values << asRead.frmid;
    // Adds the old values behind the new ones and the key, in the order of the question marks in
    // the update.
    const QString condition = unchangedCondition(dialect, declarationColumns, valuesOf(asRead), values);
    const QString statement =
        QString("update frm set %1 where frmid = ? and %2").arg(assignments(dialect, declarationColumns), condition);
    QSqlQuery result = connection_->exec(statement, values, rules::failureText(operation));
    // Catches a change made after the caller's own comparison, in the time between that read and
    // this update.
    if (result.numRowsAffected() != 1)
        rules::failChangedMeanwhile(operation);
}

namespace {

/// The stored row when it is still the one read; raises the operation's error otherwise.
Declaration unchanged(Operation operation, const std::optional<Declaration>& stored, const Declaration& asRead)
{
    // A deleted row and a changed one raise the same refusal.
    if (!stored || *stored != asRead)
        rules::failChangedMeanwhile(operation);
    return *stored;
}

} // namespace

void SqlStore::saveDeclaration(const Declaration& asRead, const Declaration& edited)
{
    // The rule judges the stored row, so the sendstat of the edited copy plays no part in whether
    // saving is allowed.
    rules::checkSave(unchanged(Operation::saveDeclaration, findDeclaration(asRead.frmid), asRead));
    replaceDeclaration(Operation::saveDeclaration, asRead, edited);
}

void SqlStore::saveProperties(const Declaration& asRead, const Declaration& edited)
{
    // Called only for the error it may raise. No rule on the state follows, so the properties can
    // also be changed on a declaration that has been sent.
    unchanged(Operation::saveProperties, findDeclaration(asRead.frmid), asRead);
    // Built on the row as read, so other fields altered in the edited copy are not written.
    replaceDeclaration(Operation::saveProperties, asRead, rules::withProperties(asRead, edited));
}

void SqlStore::deleteDeclaration(const Declaration& asRead)
{
    // The comparison comes first: a row changed meanwhile is reported as such, even if its new
    // state would also forbid deleting it.
    rules::checkDelete(unchanged(Operation::deleteDeclaration, findDeclaration(asRead.frmid), asRead));
    const Dialect& dialect = connection_->dialect();
    QVariantList values{asRead.frmid};
    // The where clause repeats the comparison, so a row changed after the check above is not
    // deleted.
    const QString condition = unchangedCondition(dialect, declarationColumns, valuesOf(asRead), values);
    QSqlQuery result = connection_->exec(QString("delete from frm where frmid = ? and %1").arg(condition), values,
        rules::failureText(Operation::deleteDeclaration));
    if (result.numRowsAffected() != 1)
        rules::failChangedMeanwhile(Operation::deleteDeclaration);
}

void SqlStore::handOver(const Declaration& asRead)
{
    rules::checkHandOver(unchanged(Operation::handOver, findDeclaration(asRead.frmid), asRead));
    // The new row is built from the one read, which the line above has found equal to the stored
    // one.
    replaceDeclaration(Operation::handOver, asRead, rules::handedOver(asRead));
}

void SqlStore::withdraw(const Declaration& asRead)
{
    rules::checkWithdraw(unchanged(Operation::withdraw, findDeclaration(asRead.frmid), asRead));
    // Clears the sending fields by writing the defaults of SendingRecord through the same guarded
    // update.
    replaceDeclaration(Operation::withdraw, asRead, rules::withdrawn(asRead));
}

void SqlStore::recordSending(const Declaration& asRead, const SendingRecord& record)
{
    // Only sameness is required here, not a particular state: the record brings the new sendstat
    // with it.
    unchanged(Operation::recordSending, findDeclaration(asRead.frmid), asRead);
    replaceDeclaration(Operation::recordSending, asRead, rules::withSending(asRead, record));
}

} // namespace tarvo::store::sql
