// The printer queue as CUPS keeps it.
#include "printing/spooler.h"

#include "core/error.h"
#include "core/system_library.h"

#include <QtGlobal>

#ifndef Q_OS_WIN

#include <cups/cups.h>

namespace tarvo::printing {

namespace {

/// The functions of the spooler's library that the queue needs, taken when it is first asked for.
struct Cups {
    Cups()
    {
        SystemLibrary library(QStringLiteral(TARVO_CUPS_LIBRARY));
        getJobs = library.function<decltype(&cupsGetJobs2)>("cupsGetJobs2");
        freeJobs = library.function<decltype(&cupsFreeJobs)>("cupsFreeJobs");
        lastErrorString = library.function<decltype(&cupsLastErrorString)>("cupsLastErrorString");
    }

    decltype(&cupsGetJobs2) getJobs;
    decltype(&cupsFreeJobs) freeJobs;
    decltype(&cupsLastErrorString) lastErrorString;
};

} // namespace

int spoolerJobCount(const QString& printer)
{
    static const Cups cups;
    cups_job_t* jobs = nullptr;
    const int count = cups.getJobs(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    if (jobs != nullptr)
        cups.freeJobs(count, jobs);
    if (count < 0)
        throw Error("Błąd odczytu drukarki\r" + QString::fromUtf8(cups.lastErrorString()));
    return count;
}

} // namespace tarvo::printing

#endif
