/*
 * Asks the ODBC driver manager for the names of its drivers, one call a driver. A small owner
 * holds the environment handle for as long as the enumeration runs, and a failed allocation gives
 * an empty list rather than an error.
 */
#include "app/data/odbc_drivers.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace tarvo::app {
namespace {

/// The environment handle of the driver manager, freed on every way out.
class Environment {
public:
    Environment()
    {
        // A failed allocation leaves the null handle, which the destructor and the caller both
        // test for.
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle_)))
            handle_ = SQL_NULL_HENV;
        else
            SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    ~Environment()
    {
        if (handle_ != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, handle_);
    }
    // A copy would free the same handle a second time.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    SQLHENV handle() const { return handle_; }

private:
    SQLHENV handle_ = SQL_NULL_HENV;
};

} // namespace

QStringList installedOdbcDrivers()
{
    QStringList drivers;
    const Environment environment;
    if (environment.handle() == SQL_NULL_HENV)
        return drivers;
    SQLCHAR name[512];
    SQLCHAR attributes[2048];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    // The first call must start the enumeration; later ones continue it on the same environment.
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The end of the list and an error both fail the test, so an error midway returns the names
    // read so far.
    while (SQL_SUCCEEDED(SQLDrivers(environment.handle(), direction, name, sizeof name, &nameLength, attributes,
        sizeof attributes, &attributesLength))) {
        drivers.append(QString::fromLocal8Bit(reinterpret_cast<const char*>(name)));
        direction = SQL_FETCH_NEXT;
    }
    return drivers;
}

} // namespace tarvo::app
