// The texts of the run reports.
#include "support/testing.h"

#include "efiling/runreport.h"

#include <QLocale>

namespace tarvo::efiling {
namespace {

// Checks the sending and receipt reports line by line for a fixed moment and three rows. The rows
// stand for a success, a failure and a declaration that was not handled, and both reports are
// split at CRLF, so a line's index follows from its row.
const QDateTime at(QDate(2026, 4, 30), QTime(9, 15));

// The first row has stray spaces around its texts, which the report must trim. The last has no
// status and a default log entry, the mark of a declaration that the run did not reach.
QList<RunRow> rows()
{
    return {{"CIT-8 ", "34", " Zeznanie 2025 ", 301, "Dokument w trakcie przetwarzania", "3f68",
                {at, 1, "Deklaracja wysłana"}},
        {"CIT-8", "34", "Korekta", 100, "Błąd w komunikacie", "", {at, -1, "Deklaracja nie została przyjęta"}},
        {"IFT-2R", "05", "Nieobsłużona", std::nullopt, "", "", {}}};
}

TEST(RunReports, TheSendingReportAlignsItsColons)
{
    // The report follows the system locale, so the expected date is built the same way and not
    // written out.
    const QString date = QLocale::system().toString(at, QLocale::ShortFormat);
    const QString report = sendingReport(rows(), 1234, 1, at);
    const QStringList lines = report.split("\r\n");
    EXPECT_EQ(lines.mid(0, 6),
        QStringList({"Raport: Wysyłanie deklaracji", "  Data: " + date, "", "Liczba wybranych deklaracji: 1 234",
            "  z czego poprawnie wysłano: 1", ""}));
    EXPECT_EQ(lines.mid(6, 7),
        QStringList({QString(36, '-'), "   Typ deklaracji: CIT-8 (34)", "  Opis deklaracji: Zeznanie 2025",
            "Odpowiedź serwera: 301 - Dokument w trakcie przetwarzania", "    Identyfikator: 3f68",
            "  Status operacji: Sukces", "             Opis: Deklaracja wysłana"}));
    // Six header lines and seven per row: the second row starts at 13 and its status is five
    // further on, at 18. The third starts at 20, which puts its answer at 23 and its status at 25.
    EXPECT_EQ(lines[18], "  Status operacji: Błąd");
    EXPECT_EQ(lines[23], "Odpowiedź serwera:  - ");
    EXPECT_EQ(lines[25], "  Status operacji: Nie wysłano");
    EXPECT_EQ(lines.size(), 6 + 3 * 7 + 1);
}

// Rows take six lines here, so the third starts at 18 and its status is at 22. The same unhandled
// row now reads as having no receipt.
TEST(RunReports, TheReceiptReportRightAlignsItsCounts)
{
    const QStringList lines = receiptReport(rows(), 12, 1, at).split("\r\n");
    EXPECT_EQ(lines[0], "Raport: Odbiór potwierdzeń UPO");
    // Label and padded count fill 36 characters: 28 for the label and 8 for the number.
    EXPECT_EQ(lines[3], "Liczba wybranych deklaracji:      12");
    EXPECT_EQ(lines[4], "z czego pobrano potwierdzeń:       1");
    EXPECT_EQ(lines[10], "  Status operacji: Sukces");
    EXPECT_EQ(lines[22], "  Status operacji: Brak potwierdzenia");
    EXPECT_EQ(lines[23], "             Opis: ");
    EXPECT_EQ(lines.size(), 6 + 3 * 6 + 1);
}

} // namespace
} // namespace tarvo::efiling
