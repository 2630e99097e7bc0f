// Copying the sending fields between the store's rows and the road.
#include "efiling/storedsending.h"

namespace tarvo::efiling {
namespace {

// The road marks a missing time by an invalid QDateTime, the store by a null; optionalTime() is
// the inverse.
QDateTime timeOf(const std::optional<QDateTime>& time)
{
    return time.value_or(QDateTime());
}

std::optional<QDateTime> optionalTime(const QDateTime& time)
{
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

} // namespace

SendRecord sendRecordOf(const store::Declaration& stored)
{
    SendRecord record;
    record.sendstat = stored.sendstat.value_or(sendstat::notHandedOver);
    // Null becomes an empty string, and surrounding blanks are dropped.
    record.sigtype = stored.sigtype.value_or(QString()).trimmed();
    record.sigform = stored.sigform;
    record.sentdate = timeOf(stored.sentdate);
    record.gate = stored.gate;
    record.refid = stored.refid;
    record.recvdate = timeOf(stored.recvdate);
    record.upo = stored.upo;
    record.mfstatus = stored.mfstatus;
    record.mfstatinfo = stored.mfstatinfo;
    return record;
}

DeclarationToSend documentsOf(const store::Declaration& stored)
{
    // The values are matched by position: form, formmf, attachment. A null attachment becomes an
    // empty one, which sendDocumentWithAttachment() leaves out of its request.
    return {stored.form, stored.formmf.value_or(QString()), stored.attach.value_or(QByteArray())};
}

// Undoes the time conversion of sendRecordOf(), so a time that was null and stayed unset is
// written as null again. The signature type is read from the row but not copied back.
store::SendingRecord sendingRecordOf(const SendRecord& record)
{
    store::SendingRecord written;
    written.sendstat = record.sendstat;
    written.sigform = record.sigform;
    written.gate = record.gate;
    written.sentdate = optionalTime(record.sentdate);
    written.refid = record.refid;
    written.recvdate = optionalTime(record.recvdate);
    written.upo = record.upo;
    written.mfstatus = record.mfstatus;
    written.mfstatinfo = record.mfstatinfo;
    return written;
}

} // namespace tarvo::efiling
