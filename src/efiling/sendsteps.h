// One declaration's step of a sending run and of a receipt run, as the two wizards make them.
#pragma once

#include "efiling/qstarvodoc.h"
#include "efiling/qstarvoupo.h"
#include "efiling/sendroad.h"

#include <QByteArray>
#include <QString>

namespace tarvo::efiling {

/// The documents of a declaration re-read in state 2.
struct DeclarationToSend {
    /// The application's own XML, which holds the authorising data.
    QString form;
    /// The Ministry's XML: the document signed and sent.
    QString formmf;
    QByteArray attach;
};

/// Signs and sends the declaration by its signature type through the run's gate and moves it by the answer. The
/// record changes only when the step succeeds; any failure raises, and the caller discards the row's changes.
LogEntry signAndSend(QsTarvoDoc& doc, const DeclarationToSend& declaration, QChar gate, SendRecord& record);

/// Asks for the receipt of a sent declaration through its stored reference number and gate, checks a receipt that
/// came and moves the declaration by the answer; the record changes only when the step succeeds.
LogEntry fetchReceipt(QsTarvoUpo& upo, SendRecord& record);

} // namespace tarvo::efiling
