// The figures of a large folder store: the declarations panel's list of 100,000 declarations of 2,000 companies,
// filtered and sorted, against SQLite on the same rows; and a save into that store against one into a store of 100.
#include "bench.h"

#include "app/panels/list_models.h"
#include "core/error.h"
#include "store/data_store.h"
#include "store/store.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace tarvo::bench {
namespace {

constexpr int companyCount = 2000;

/// The same pseudo-random rows on every machine.
class Sequence {
public:
    // Gives 0 to below - 1; below must be positive. The state wraps modulo 2^64, and the shift
    // keeps its upper 31 bits, as the low bits of such a generator repeat after short periods.
    // Each call moves the state on, so adding or dropping a call changes every row drawn after it.
    int next(int below)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((state_ >> 33) % quint64(below));
    }

private:
    quint64 state_ = 20240131;
};

const QStringList types{"CIT-8", "CIT-8O", "PIT-4R", "PIT-11", "VAT-7", "VAT-UE", "IFT-2R", "CIT-ST", "NIP-8"};

// Spreads the companies evenly over G01 to G20: 1 gives G02, 19 gives G20 and 20 gives G01. The
// two digits let the pattern G1* of panelQuery match exactly G10 to G19.
QString groupOf(int firid)
{
    return QStringLiteral("G%1").arg(firid % 20 + 1, 2, 10, QChar(u'0'));
}

/// A store of that many declarations, filled once and kept in the folder, as filling one takes minutes.
std::unique_ptr<store::Store> keptStore(const QString& folder, int declarations)
{
    // This marker is written last, so a folder without it holds at most an unfinished fill and is
    // emptied and filled anew. With it the store is opened as it is, whatever number of
    // declarations is asked for; each size therefore needs a folder of its own.
    const QString complete = QDir(folder).filePath(QStringLiteral("filled"));
    const QString dataSource = QStringLiteral("NATIVE;") + QDir::toNativeSeparators(folder);
    if (QFile::exists(complete))
        return store::openStore(dataSource);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    store::createStore(dataSource);
    std::unique_ptr<store::Store> store = store::openStore(dataSource);
    QTextStream out(stdout);
    out << "  filling a store of " << declarations << " declarations once, in " << folder << '\n';
    out.flush();
    Sequence random;
    // A small store gets no more companies than declarations: 100 declarations come with 100
    // companies, not 2,000.
    const int companies = std::min(companyCount, declarations);
    for (int company = 1; company <= companies; ++company) {
        store::Company row;
        row.firma = QStringLiteral("FIRMA%1").arg(company, 4, 10, QChar(u'0'));
        row.nazwa = QStringLiteral("Przedsiębiorstwo Handlowe nr %1 sp. z o.o.").arg(company);
        row.grupa = groupOf(company);
        store->addCompany(row);
    }
    const QDateTime written(QDate(2024, 1, 2), QTime(10, 30));
    for (int at = 0; at < declarations; ++at) {
        store::Declaration row;
        // Relies on the store having numbered the companies from 1 upwards in the order they were
        // added, as the group is worked out again from this number.
        const int firid = random.next(companies) + 1;
        // One value in a hundred, the 0, leaves the declaration without a company and without a
        // group.
        if (random.next(100) > 0) {
            row.firid = firid;
            row.grupa = groupOf(firid);
        }
        row.typ = types[random.next(int(types.size()))];
        row.wer = QString::number(random.next(20) + 1);
        const int year = 2015 + random.next(12);
        // A quarter of the periods are whole years such as 2023, the others a year and month such
        // as 202307; years run from 2015 to 2026.
        row.okres = random.next(4) == 0 ? QString::number(year)
                                        : QStringLiteral("%1%2").arg(year).arg(random.next(12) + 1, 2, 10, QChar(u'0'));
        row.opis = QStringLiteral("Deklaracja %1").arg(at + 1);
        row.data = written.addSecs(at * 60);
        row.form = QStringLiteral("<Deklaracja/>");
        // The repeated 1 makes that state twice as likely as each of the others.
        row.sendstat = QList<int>{0, 1, 1, 2, 4, 5}[random.next(6)];
        row.valid = random.next(3) == 0 ? QStringLiteral("E") : QStringLiteral("O");
        store->addDeclaration(row);
        if ((at + 1) % 10000 == 0) {
            out << "    " << at + 1 << '\n';
            out.flush();
        }
    }
    // Comes only after the last row: an error thrown while filling leaves the folder unmarked, and
    // the next run starts over.
    QFile(complete).open(QIODevice::WriteOnly);
    return store;
}

/// Closes the database when it goes.
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Runs one or more statements whose rows are not needed. SQLite allocates the message, so it is
// copied and freed before the throw.
void execute(sqlite3* database, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw Error(QStringLiteral("SQLite: ") + text);
    }
}

// Compiles only the first statement in the text. The result must be destroyed before its database,
// since sqlite3_close refuses to close while a statement is open; callers get this by declaring it
// after the database.
Statement prepared(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("SQLite: ") + QString::fromUtf8(sqlite3_errmsg(database)));
    return Statement(statement, &sqlite3_finalize);
}

// Keeps NULL apart from an empty text. The copy is needed because SQLite's pointer lasts only
// until the statement is stepped, reset or finalized.
std::optional<QString> optionalText(sqlite3_stmt* row, int column)
{
    if (sqlite3_column_type(row, column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
}

QString text(sqlite3_stmt* row, int column)
{
    return optionalText(row, column).value_or(QString());
}

std::optional<int> optionalInteger(sqlite3_stmt* row, int column)
{
    if (sqlite3_column_type(row, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int(row, column);
}

// Reads back the ISO form that bindValue writes. NULL gives nothing, while a text that is no date
// gives an invalid QDateTime.
std::optional<QDateTime> optionalTime(sqlite3_stmt* row, int column)
{
    const std::optional<QString> value = optionalText(row, column);
    if (!value)
        return std::nullopt;
    return QDateTime::fromString(*value, Qt::ISODate);
}

void bindValue(sqlite3_stmt* statement, int parameter, const std::optional<QString>& value)
{
    if (!value) {
        sqlite3_bind_null(statement, parameter);
        return;
    }
    const QByteArray bytes = value->toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as the bytes are gone when this function
    // returns and the statement is stepped later.
    sqlite3_bind_text(statement, parameter, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void bindValue(sqlite3_stmt* statement, int parameter, const std::optional<int>& value)
{
    if (value)
        sqlite3_bind_int(statement, parameter, *value);
    else
        sqlite3_bind_null(statement, parameter);
}

// Stores a time as ISO text to the second through the overload for text, so that an absent time
// becomes NULL.
void bindValue(sqlite3_stmt* statement, int parameter, const std::optional<QDateTime>& value)
{
    bindValue(statement, parameter, value ? std::optional(value->toString(Qt::ISODate)) : std::nullopt);
}

/// The rows of the store in an SQLite file beside it, with the same keys indexed.
Database sameRowsInSqlite(const QString& folder, store::Store& store)
{
    const QString path = QDir(folder).filePath(QStringLiteral("rows.sqlite"));
    // Has to be asked before sqlite3_open, which creates a missing file.
    const bool made = QFile::exists(path);
    sqlite3* opened = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &opened) != SQLITE_OK) {
        // A failed open can still give a handle, which has to be closed as well.
        sqlite3_close(opened);
        throw Error(QStringLiteral("SQLite: cannot open ") + path);
    }
    Database database(opened, &sqlite3_close);
    // An existing file is used without comparing its rows with the store; measureList later
    // compares the number of rows listed.
    if (made)
        return database;
    // The closing begin puts all the inserts into one transaction, committed at the end; otherwise
    // each row would be a transaction of its own and wait for the disk.
    execute(database.get(),
        "create table fir (firid integer primary key, firma text, nazwa text, grupa text);"
        "create index fir_firma on fir (firma);"
        "create table frm (frmid integer primary key, firid integer, grupa text, typ text, wer text, okres text,"
        " opis text, data text, sendstat integer, valid text, sigtype text, gate text, sentdate text, refid text,"
        " recvdate text, mfstatus integer);"
        "create index frm_firid on frm (firid);"
        "begin");
    const Statement company = prepared(database.get(), "insert into fir values (?, ?, ?, ?)");
    for (const store::CompanyListRow& row : store.companies({})) {
        sqlite3_bind_int(company.get(), 1, row.firid);
        bindValue(company.get(), 2, std::optional(row.firma));
        bindValue(company.get(), 3, std::optional(row.nazwa));
        bindValue(company.get(), 4, std::optional(row.grupa));
        sqlite3_step(company.get());
        // Makes the statement ready for the next row. Bindings outlast a reset, so each parameter
        // is bound anew for every row, NULL included, or the previous row's value would stay.
        sqlite3_reset(company.get());
    }
    const Statement declaration =
        prepared(database.get(), "insert into frm values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    store::DeclarationQuery all;
    // Rising keys let SQLite append each row at the end of the table.
    all.order = {{store::DeclarationColumn::frmid}};
    for (const store::DeclarationListRow& row : store.declarations(all)) {
        sqlite3_stmt* s = declaration.get();
        sqlite3_bind_int(s, 1, row.frmid);
        // Parameters count from 1 and follow the columns of frm as created above; the two have to
        // change together.
        bindValue(s, 2, row.firid);
        bindValue(s, 3, std::optional(row.grupa));
        bindValue(s, 4, std::optional(row.typ));
        bindValue(s, 5, std::optional(row.wer));
        bindValue(s, 6, row.okres);
        bindValue(s, 7, std::optional(row.opis));
        bindValue(s, 8, std::optional(row.data));
        bindValue(s, 9, row.sendstat);
        bindValue(s, 10, row.valid);
        bindValue(s, 11, row.sigtype);
        bindValue(s, 12, row.gate);
        bindValue(s, 13, row.sentdate);
        bindValue(s, 14, row.refid);
        bindValue(s, 15, row.recvdate);
        bindValue(s, 16, row.mfstatus);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    // The statistics that analyze gathers help SQLite choose its indexes for the list query.
    execute(database.get(), "commit; analyze");
    return database;
}

/// The panel's filter: every company of the groups from G10 to G19, the year 2023.
store::DeclarationQuery panelQuery()
{
    store::DeclarationQuery query;
    query.company = store::CompanyScope::all();
    query.grupa = store::Pattern(QStringLiteral("G1*"));
    // Matches the whole year 2023 as well as its months, such as 202307. The order is left at the
    // query's own default, which the SQL in listInSqlite has to match.
    query.okres = store::Pattern(QStringLiteral("2023*"));
    return query;
}

/// The same filter and order in SQL, read into the same rows.
size_t listInSqlite(sqlite3* database)
{
    // Not used afterwards: it is read because our side also reads the companies before the
    // declarations, and both should do the same work.
    std::vector<store::CompanyListRow> companies;
    const Statement company = prepared(database, "select firid, firma, nazwa, grupa from fir order by firma, firid");
    while (sqlite3_step(company.get()) == SQLITE_ROW)
        companies.push_back({sqlite3_column_int(company.get(), 0), text(company.get(), 1), text(company.get(), 2),
            text(company.get(), 3)});

    // The first sort term is 0 for a period and 1 for NULL, which puts missing periods last. The
    // filter on the group drops the declarations without a company, although the left join itself
    // would keep them.
    const Statement list = prepared(database,
        "select frm.frmid, frm.firid, fir.firma, frm.grupa, typ, wer, okres, opis, data, sendstat, valid, sigtype,"
        " gate, sentdate, refid, recvdate, mfstatus from frm left join fir on fir.firid = frm.firid"
        " where frm.grupa like 'G1%' and okres like '2023%'"
        " order by okres is null, okres desc, typ, frm.frmid");
    std::vector<store::DeclarationListRow> rows;
    sqlite3_stmt* s = list.get();
    while (sqlite3_step(s) == SQLITE_ROW) {
        store::DeclarationListRow row;
        // Result columns count from 0, unlike the parameters of the insert, and follow the select
        // above.
        row.frmid = sqlite3_column_int(s, 0);
        row.firid = optionalInteger(s, 1);
        row.firma = text(s, 2);
        row.grupa = text(s, 3);
        row.typ = text(s, 4);
        row.wer = text(s, 5);
        row.okres = optionalText(s, 6);
        row.opis = text(s, 7);
        row.data = optionalTime(s, 8).value_or(QDateTime());
        row.sendstat = optionalInteger(s, 9);
        row.valid = optionalText(s, 10);
        row.sigtype = optionalText(s, 11);
        row.gate = optionalText(s, 12);
        row.sentdate = optionalTime(s, 13);
        row.refid = optionalText(s, 14);
        row.recvdate = optionalTime(s, 15);
        row.mfstatus = optionalInteger(s, 16);
        rows.push_back(std::move(row));
    }
    return rows.size();
}

Figure measureList(const Options& options, store::Store& store, sqlite3* database)
{
    Figure figure{QStringLiteral("list"), 1};
    size_t ours = 0;
    size_t theirs = 0;
    // Makes one round more than asked for, and the first, which warms the caches, is not counted:
    // 7 runs give 8 rounds and 7 samples a side.
    for (int run = 0; run <= options.runs; ++run) {
        app::DeclarationRows model;
        const double listed = timed([&] {
            // As the declarations panel reads its list: the companies for its filter, then the declarations.
            const std::vector<store::CompanyListRow> companies = store.companies({});
            model.setRows(store.declarations(panelQuery()));
            ours = model.rows().size();
        });
        const double yardstick = timed([&] { theirs = listInSqlite(database); });
        if (run == 0)
            continue;
        figure.ours.push_back(listed);
        figure.yardstick.push_back(yardstick);
    }
    QTextStream(stdout) << "  " << ours << " declarations listed, " << theirs << " by SQLite\n";
    // Times are comparable only if both sides list equally many rows; a failure set here makes
    // main print it in place of the ratio.
    if (ours != theirs)
        figure.failure = QStringLiteral("the two lists differ");
    return figure;
}

/// Saves the return into the store again and again with a new description; the times, and the row taken out again.
std::vector<double> saves(store::Store& store, const store::Declaration& stored, int runs)
{
    // Works on a copy added as a new, editable declaration, then reads it back so that the first
    // save starts from what the store holds.
    store::Declaration asRead = stored;
    asRead.frmid = 0;
    asRead.sendstat = store::sendstate::editable;
    asRead.frmid = store.addDeclaration(asRead);
    asRead = store.declaration(asRead.frmid);
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        store::Declaration edited = asRead;
        // A different description each time makes every save a real change. As before, the first
        // round is not counted.
        edited.opis = QStringLiteral("Zeznanie %1").arg(run);
        edited.data = asRead.data.addSecs(60);
        const double saved = timed([&] { store.saveDeclaration(asRead, edited); });
        if (run > 0)
            times.push_back(saved);
        // The next save must be given the row as now stored, and this reading stays outside the
        // measured time.
        asRead = store.declaration(asRead.frmid);
    }
    // Without this every run would leave one more declaration in a store that is kept and that the
    // SQLite file mirrors.
    store.deleteDeclaration(asRead);
    return times;
}

} // namespace

// Opens or fills the large store and its SQLite copy first, whichever figure is wanted. The list
// is measured before the saves touch the store, and the small store is opened only for the saves.
void measureStore(const Options& options, const Report& report, const store::Declaration& stored)
{
    try {
        const QString large = QDir(options.cacheFolder).filePath(QStringLiteral("store-100000"));
        std::unique_ptr<store::Store> store = keptStore(large, 100000);
        const Database database = sameRowsInSqlite(options.cacheFolder, *store);
        if (options.wanted(QStringLiteral("list")))
            report(measureList(options, *store, database.get()));
        if (!options.wanted(QStringLiteral("save")))
            return;

        std::unique_ptr<store::Store> small =
            keptStore(QDir(options.cacheFolder).filePath(QStringLiteral("store-100")), 100);
        Figure save{QStringLiteral("save"), 2};
        // In turns, a few saves at a time, so that a slower spell of the machine weighs on both alike.
        for (int round = 0; round < 3; ++round) {
            for (double time : saves(*store, stored, options.runs))
                save.ours.push_back(time);
            for (double time : saves(*small, stored, options.runs))
                save.yardstick.push_back(time);
        }
        report(save);
    } catch (const Error& error) {
        // The error becomes a failed figure instead of leaving this function, so it appears in the
        // table, and main's closing line shows "-" for the ratio.
        Figure failed{QStringLiteral("list"), 1};
        failed.failure = error.message();
        report(failed);
    }
}

} // namespace tarvo::bench
