// The text is split and joined as the live settings strings are, so that a printer whose name holds a comma reads
// back as it was written.
#include "legacy/qsprintsettings_old.h"

#include "core/error.h"
#include "printing/print_settings.h"

namespace tarvo::legacy {
namespace {

constexpr int fieldCount = 9;

/// The number that the text begins with, its fraction dropped; 0 when there is none.
int wholeNumber(const QString& text)
{
    return static_cast<int>(Decimal::parseLeading(text).truncated().toUnits(0));
}

} // namespace

QsPrintSettingsOld::QsPrintSettingsOld(const printing::PrinterSystem& printers)
    : printers_(printers)
{
}

QString QsPrintSettingsOld::toString() const
{
    return printing::joinSettings({printerName, paperSize, paperSource, QString::number(orientation),
        QString::number(duplex), QString::number(copies), printForm ? QStringLiteral("2") : QStringLiteral("1"),
        QString::number((marginLeft * 100).toUnits(0)), QString::number((marginTop * 100).toUnits(0))});
}

void QsPrintSettingsOld::parse(const QString& settings)
{
    QStringList items = printing::splitSettings(settings);
    while (items.size() < fieldCount)
        items.append(QString());
    if (!printing::isPrinter(printers_, items[0]))
        throw Error("Parse(): Niewłaściwa nazwa drukarki.");
    // Every field is read before any is stored, so that a text that cannot be read leaves the record whole.
    const int readOrientation = wholeNumber(items[3]);
    const int readDuplex = wholeNumber(items[4]);
    const int readCopies = wholeNumber(items[5]);
    const Decimal readLeft = Decimal::parseLeading(items[7]) / 100;
    const Decimal readTop = Decimal::parseLeading(items[8]) / 100;
    printerName = items[0];
    paperSize = items[1];
    paperSource = items[2];
    orientation = readOrientation;
    duplex = readDuplex;
    copies = readCopies;
    printForm = items[6] == u"2";
    marginLeft = readLeft;
    marginTop = readTop;
}

void QsPrintSettingsOld::loadDefault()
{
    const QString printer = printing::getDefaultPrinter(printers_);
    const printing::DriverSettings driver = printers_.driverSettings(printer);
    printerName = printer;
    paperSize = QString::number(driver.paperSize);
    paperSource = QString::number(driver.paperSource);
    orientation = 1;
    duplex = driver.duplex;
    copies = 1;
    printForm = false;
    marginLeft = 0;
    marginTop = 0;
    allPages = true;
    pageStart = 1;
    pageEnd = 9999;
}

} // namespace tarvo::legacy
