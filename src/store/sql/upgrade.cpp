/*
 * Reads the stored version, takes the database into single-user mode, runs the steps above that
 * version in ascending order over one connection, and returns to multi-user mode whether they
 * succeed or fail. A step's scripts and its new db_ver are committed together, so after a failure
 * the version names the last completed step and the next run resumes behind it.
 */
#include "store/sql/upgrade.h"

#include "core/error.h"
#include "store/sql/administration.h"
#include "store/sql/connection.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"
#include "store/sql/scripts.h"

namespace tarvo::store::sql {

namespace {

QString stepFailure(const QString& step)
{
    return "dbUpdateSql" + step + "(): Wystapił błąd podczas aktualizacji schematu bazy.";
}

// Adding a property that exists fails, and so does updating one that is missing, hence the test;
// class 0 stands for the database itself.
QString setVersion(int version)
{
    return QString("if exists (select 1 from sys.extended_properties where class = 0 and name = N'db_ver')\n"
                   "    exec sys.sp_updateextendedproperty @name = N'db_ver', @value = N'%1';\n"
                   "else\n"
                   "    exec sys.sp_addextendedproperty @name = N'db_ver', @value = N'%1';")
        .arg(version);
}

/// The scripts of a step, each run as a batch of its own; the error of a script names it where the step has several
/// that the user may need to tell apart.
struct Script {
    QString file;
    QString failureName;
};

// Step 2 gets an empty list, as its single statement stands in runStep().
QList<Script> scriptsOf(int step)
{
    switch (step) {
    case 3:
        return {{"upgrage31.sql", "3"}, {"upgrage32.sql", "3"}};
    case 4:
    case 5:
    case 6:
    case 7:
        return {{QString("upgrage%1.sql").arg(step), QString::number(step)}};
    case 8:
        return {{"upgrade8a.sql", "8a"}, {"upgrade8b.sql", "8b"}, {"upgrade8c.sql", "8c"}};
    default:
        return {};
    }
}

void runStep(Connection& connection, int step)
{
    const QString failure = stepFailure(QString::number(step));
    Transaction transaction(connection, failure);
    if (step == 2)
        connection.execBatch("alter table [frm] alter column [firid] int null;", failure);
    for (const Script& script : scriptsOf(step))
        connection.execBatch(sql::script(script.file), stepFailure(script.failureName));
    connection.execBatch(setVersion(step), failure);
    transaction.commit();
}

} // namespace

void upgradeDatabase(const QString& connectionString)
{
    const int version = databaseVersion(connectionString);
    if (version >= currentVersion)
        return;
    // Single-user mode admits one connection, so the mode changes and the steps all go through
    // this one.
    Connection connection(connectionString, "dbUpdateSql(): Wystapił błąd podczas łączenia się z serwerem.");
    if (connection.dialect().kind() != Dialect::Kind::sqlServer)
        throw Error(stepFailure({}) + "\rAktualizacja wymaga serwera SQL Server.");
    const QString database = bracketed(OdbcString(connectionString).value("Database"));
    // With no_wait the statement fails at once when others are connected, instead of waiting for
    // them to leave.
    connection.execBatch("alter database " + database + " set single_user with no_wait;",
        "dbUpdateSql(): Wystapił błąd podczas aktualizacji schematu bazy - baza jest w użyciu.");
    const auto multiUser = [&] {
        try {
            connection.execBatch("alter database " + database + " set multi_user;", {});
        } catch (const Error&) {
            // Its result is ignored: a step's own error is the one to report.
        }
    };
    try {
        // From version 5, steps 6, 7 and 8 run.
        for (int step = 2; step <= currentVersion; ++step) {
            if (version < step)
                runStep(connection, step);
        }
    } catch (...) {
        multiUser();
        throw;
    }
    multiUser();
}

} // namespace tarvo::store::sql
