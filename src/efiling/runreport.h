// The plain-text reports of a sending run, a receipt run and an import run, which the wizards show and save.
#pragma once

#include "efiling/sendroad.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::efiling {

/// One chosen declaration of a run, with its log.
struct RunRow {
    QString typ;
    QString wer;
    QString opis;
    std::optional<int> mfstatus;
    QString mfstatinfo;
    QString refid;
    LogEntry log;
};

/// "Raport: Wysyłanie deklaracji": the counts, then seven lines a declaration; lines end with CR LF.
QString sendingReport(const QList<RunRow>& chosen, int selected, int sent, const QDateTime& at);

/// "Raport: Odbiór potwierdzeń UPO": the counts, then six lines a declaration; lines end with CR LF.
QString receiptReport(const QList<RunRow>& chosen, int selected, int fetched, const QDateTime& at);

/// One file of an import run, with its log.
struct ImportRow {
    QString file;
    LogEntry log;
};

/// "Raport: Wczytywanie deklaracji": the counts, then three lines a file; lines end with CR LF.
QString importReport(const QList<ImportRow>& files, int selected, int imported, const QDateTime& at);

} // namespace tarvo::efiling
