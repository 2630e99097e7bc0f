// Unlike the live printer information, the list queries refuse an empty list: the older dialogs had no use for a
// printer without trays or papers.
#include "legacy/qsprinting_old.h"

#include "core/error.h"

#include <cerrno>
#include <cstring>

namespace tarvo::legacy {
namespace {

template <typename Query>
auto askedList(const QString& heading, const QString& printer, Query query)
{
    decltype(query()) items;
    QString reason;
    try {
        items = query();
    } catch (const Error& error) {
        reason = error.message();
    }
    if (items.isEmpty()) {
        const QString system = QsPrintingOld::getLastErrorInfo();
        throw Error(heading + printer + u'\n' + (reason.isEmpty() ? system : reason));
    }
    return items;
}

} // namespace

QsPrintingOld::QsPrintingOld(const printing::PrinterSystem& printers)
    : printers_(printers)
{
}

int QsPrintingOld::getPrinterStatus(const QString& printer) const
{
    return printers_.printerStatus(printer);
}

int QsPrintingOld::getPrinterJobCount(const QString& printer) const
{
    return printers_.jobCount(printer);
}

bool QsPrintingOld::canDuplex(const QString& printer) const
{
    return printers_.canDuplex(printer);
}

int QsPrintingOld::getPaperSources(const QString& printer, QList<QStringList>& rows) const
{
    if (printer.isEmpty())
        return 0;
    const QList<printing::PaperSource> sources = askedList(QStringLiteral("Błąd odczytu listy podajników drukarki: "),
        printer, [&] { return printers_.paperSources(printer); });
    rows.clear();
    for (const printing::PaperSource& source : sources)
        rows.append({source.name, QString::number(source.id)});
    return int(rows.size());
}

int QsPrintingOld::getPaperSizes(const QString& printer, QList<QStringList>& rows) const
{
    if (printer.isEmpty())
        return 0;
    const QList<printing::PaperSize> sizes = askedList(QStringLiteral("Błąd odczytu listy formatów papieru: "), printer,
        [&] { return printers_.paperSizes(printer); });
    rows.clear();
    for (const printing::PaperSize& size : sizes)
        rows.append({size.name, QString::number(size.id), size.widthCm().toString(), size.heightCm().toString()});
    return int(rows.size());
}

QString QsPrintingOld::getLastErrorInfo()
{
    const int code = errno;
    if (code == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(code)).simplified() + QStringLiteral(" (%1)").arg(code);
}

} // namespace tarvo::legacy
