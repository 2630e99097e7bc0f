// The run reports, their labels aligned on their colons as the wizards have always written them.
#include "efiling/runreport.h"

#include <QLocale>

namespace tarvo::efiling {
namespace {

/// A count with a blank between thousands and units.
QString grouped(int count)
{
    // Works on the digits and not through the locale, so the result is the same on every system:
    // 999 stays "999" and 1234 becomes "1 234".
    const QString digits = QString::number(count);
    return digits.size() > 3 ? digits.chopped(3) + ' ' + digits.right(3) : digits;
}

QString form(const RunRow& row)
{
    return row.typ.trimmed() + " (" + row.wer.trimmed() + ")";
}

// A row without a status keeps the separator, so its answer begins with " - "; status 305 gives
// "305 - " and the gateway's words.
QString answerOf(const RunRow& row)
{
    return (row.mfstatus ? QString::number(*row.mfstatus) : QString()) + " - " + row.mfstatinfo;
}

// The date follows the system's locale, so the same run reads differently on computers with other
// regional settings.
QString header(const QString& title, const QDateTime& at)
{
    return "Raport: " + title + "\r\n  Data: " + QLocale::system().toString(at, QLocale::ShortFormat) + "\r\n\r\n";
}

const QString rule = QString(36, '-');

/// The two last lines of a row: the outcome, with its own words for a row that the run did not reach, and the log's
/// description.
QString outcome(const LogEntry& log, const char* notDone)
{
    // Any result other than 1 and -1 takes the caller's own words, which covers the 0 of a fresh
    // LogEntry. The three reports share these two lines, so a change here shows in each of them.
    return QString("  Status operacji: ")
        + (log.logresult == 1         ? "Sukces"
                : log.logresult == -1 ? "Błąd"
                                      : notDone)
        + "\r\n             Opis: " + log.logdescr + "\r\n";
}

} // namespace

// The counts come from the caller and are not derived from the rows. Each label of a row is padded
// to 17 characters before its colon: "Identyfikator" has 13 letters and so gets four blanks. A
// reworded label needs its blanks counted again.
QString sendingReport(const QList<RunRow>& chosen, int selected, int sent, const QDateTime& at)
{
    QString text = header("Wysyłanie deklaracji", at);
    text += "Liczba wybranych deklaracji: " + grouped(selected) + "\r\n";
    text += "  z czego poprawnie wysłano: " + grouped(sent) + "\r\n\r\n";
    for (const RunRow& row : chosen) {
        text += rule + "\r\n";
        text += "   Typ deklaracji: " + form(row) + "\r\n";
        text += "  Opis deklaracji: " + row.opis.trimmed() + "\r\n";
        text += "Odpowiedź serwera: " + answerOf(row) + "\r\n";
        text += "    Identyfikator: " + row.refid + "\r\n";
        text += outcome(row.log, "Nie wysłano");
    }
    return text;
}

// An import row has no gateway answer, so a file gets only its name and the outcome lines.
QString importReport(const QList<ImportRow>& files, int selected, int imported, const QDateTime& at)
{
    QString text = header("Wczytywanie deklaracji", at);
    text += "    Liczba wybranych plików: " + grouped(selected) + "\r\n";
    text += "z czego przekazano do wysyłki: " + grouped(imported) + "\r\n\r\n";
    for (const ImportRow& row : files) {
        text += rule + "\r\n";
        text += "            Plik: " + row.file + "\r\n";
        text += outcome(row.log, "Nie wczytano");
    }
    return text;
}

QString receiptReport(const QList<RunRow>& chosen, int selected, int fetched, const QDateTime& at)
{
    QString text = header("Odbiór potwierdzeń UPO", at);
    // Both counts fill seven places so that their units stand under each other: "12" gets five
    // blanks before it and "1 234" two. A longer number is not cut.
    text += "Liczba wybranych deklaracji: " + grouped(selected).rightJustified(7) + "\r\n";
    text += "z czego pobrano potwierdzeń: " + grouped(fetched).rightJustified(7) + "\r\n\r\n";
    for (const RunRow& row : chosen) {
        text += rule + "\r\n";
        text += "   Typ deklaracji: " + form(row) + "\r\n";
        text += "  Opis deklaracji: " + row.opis.trimmed() + "\r\n";
        text += "Odpowiedź serwera: " + answerOf(row) + "\r\n";
        text += outcome(row.log, "Brak potwierdzenia");
    }
    return text;
}

} // namespace tarvo::efiling
