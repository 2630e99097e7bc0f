// The printer queue as CUPS keeps it.
#include "printing/spooler.h"

#include "core/error.h"

#include <QtGlobal>

#ifndef Q_OS_WIN

#include <cups/cups.h>

namespace tarvo::printing {

int spoolerJobCount(const QString& printer)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    if (jobs != nullptr)
        cupsFreeJobs(count, jobs);
    if (count < 0)
        throw Error("Błąd odczytu drukarki\r" + QString::fromUtf8(cupsLastErrorString()));
    return count;
}

} // namespace tarvo::printing

#endif
