// The rules by which a declaration moves between send states.
#include "efiling/sendroad.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::efiling {
namespace {

// Both ends belong to the range: 100 and 199 are within 100 to 199, 200 is not.
bool within(int status, int from, int to)
{
    return status >= from && status <= to;
}

LogEntry logged(const QDateTime& now, int result, const QString& description)
{
    return {now, result, description};
}

} // namespace

// State 1 and unknown states fall to the default and give an empty text.
QString sendStateText(int state, const QString& sigtype)
{
    switch (state) {
    case sendstat::notFileable:
        return "-";
    // A declaration waiting to be sent is shown by how it is signed: with the certificate, or by
    // the types marked "aut.". Any other type, B included, gives an empty text.
    case sendstat::handedOver:
        if (sigtype == "Q" || sigtype == "R" || sigtype == "Z")
            return "do wysłania";
        if (sigtype == "A" || sigtype == "V" || sigtype == "P")
            return "do wysłania (aut.)";
        return {};
    case sendstat::signedOnly:
        return "podpisana";
    case sendstat::sent:
        return "wysłana";
    case sendstat::accepted:
        return "przyjęta";
    case sendstat::rejected:
        return "odrzucona";
    default:
        return {};
    }
}

bool isKnownSignatureType(const QString& sigtype)
{
    // The length is tested because contains() also finds an empty string and runs of letters such
    // as "QR".
    return sigtype.size() == 1 && QStringLiteral("QRABVZP").contains(sigtype);
}

bool needsCertificate(const QString& sigtype)
{
    return sigtype == "Q" || sigtype == "R" || sigtype == "Z";
}

// Debug mode counts only while the option is empty: with "2" set, the gate is T in either mode.
// The comparison is case-sensitive, so "t" gives P.
QChar runGate(const QString& serviceType, bool debug)
{
    if (serviceType.isEmpty())
        return debug ? 'T' : 'P';
    return serviceType.startsWith('2') || serviceType.startsWith('T') ? 'T' : 'P';
}

QChar acceptedGate(const QString& sigtype, QChar gate)
{
    // For the other types the letter is passed through as it is, even when it is neither P nor T.
    if (sigtype != "Z" && sigtype != "P")
        return gate;
    if (gate == 'P')
        return 'U';
    if (gate == 'T')
        return 'X';
    throw Error("Niepoprawny typ bramki");
}

// Changes the record in place, so a caller that may still fail passes a copy, as signAndSend()
// does. For example, status 305 for type Z through gate P stores state 4, the reference number and
// gate U.
LogEntry applySendAnswer(SendRecord& record, QChar gate, const SendAnswer& answer, const QDateTime& now)
{
    // The gate is mapped first, so that a gate that cannot be stored changes nothing.
    const QChar stored = acceptedGate(record.sigtype, gate);
    record.mfstatus = answer.status;
    record.mfstatinfo = answer.statusInfo;
    // The send state is left alone here, so a declaration that waited to be sent still waits.
    if (within(answer.status, 100, 199))
        return logged(now, -1, "Deklaracja nie została przyjęta");
    if (within(answer.status, 300, 399)) {
        record.sendstat = sendstat::sent;
        record.sentdate = now;
        record.refid = answer.refId;
        record.gate = QString(stored);
        return logged(now, 1, "Deklaracja wysłana");
    }
    // Reached by every status outside 100 to 199 and 300 to 399; no reference number, gate or
    // sending date is stored.
    record.sendstat = sendstat::rejected;
    return logged(now, -1, "Nieznany błąd");
}

LogEntry applyReceiptAnswer(SendRecord& record, const ReceiptAnswer& answer,
    const std::function<ReceiptCheck(const QString& upo)>& check, const QDateTime& now)
{
    // All changes go to a copy, because the check can raise; the record is then left as it was.
    SendRecord changed = record;
    changed.mfstatus = answer.status;
    changed.mfstatinfo = answer.statusInfo;
    // True only when the answer brings no receipt and the record holds a non-empty one; a stored
    // empty text counts as none.
    const bool keepsReceipt = answer.upo.isEmpty() && record.upo && !record.upo->isEmpty();
    if (!keepsReceipt)
        changed.upo = answer.upo;

    LogEntry entry;
    if (within(answer.status, 100, 199)) {
        changed.sendstat = sendstat::sent;
        entry = logged(now, -1, "Potwierdzenie nie odebrane");
    } else if (within(answer.status, 200, 299)) {
        changed.sendstat = sendstat::accepted;
        if (!keepsReceipt) {
            // The status alone decides the acceptance. The check supplies the arrival time and
            // chooses the words of the log, whose result stays 1 either way.
            const ReceiptCheck checked = check(answer.upo);
            changed.recvdate = checked.arrival;
            entry = logged(now, 1,
                checked.signatureValid
                    ? QString("Potwierdzenie odebrane, podpis zweryfikowany")
                    : "Potwierdzenie odebrane, ale podpis jest nieprawidłowy: " + checked.description);
        } else {
            entry = logged(now, 1, "Potwierdzenie odebrane, podpis zweryfikowany");
        }
    } else if (within(answer.status, 300, 399)) {
        changed.sendstat = sendstat::sent;
        entry = logged(now, 0, "Brak potwierdzenia");
    } else if (within(answer.status, 400, 499)) {
        changed.sendstat = sendstat::rejected;
        entry = logged(now, -1, "Deklaracja nie jest poprawna");
    } else {
        changed.sendstat = sendstat::rejected;
        entry = logged(now, -1, "Nieznany błąd");
    }
    // Takes back whatever state the branches above have set. An accepted declaration with a
    // receipt that is answered with 405 and no receipt stays in state 5, while its status becomes
    // 405 and the log records the failure.
    if (keepsReceipt)
        changed.sendstat = record.sendstat;
    record = changed;
    return entry;
}

bool mayAskToWithdraw(const SendRecord& record)
{
    return record.gate.value_or(QString()) != "P" || record.sendstat == sendstat::handedOver
        || record.sendstat == sendstat::rejected;
}

AuthorisingData getDaneAutoryzujace(const QString& formXml)
{
    QsXml form;
    form.loadXml(formXml);
    // Selecting the element makes it the starting point for the bare child names read below.
    if (!form.selectNode("/FORM/INFO/PODPIS"))
        throw Error("Brak danych autoryzujacych do podpisu");
    const auto child = [&](const char* name) { return form.getNodeText(name).text(); };
    // The values fill AuthorisingData by position, so their order must follow that of its fields.
    return {child("NIP"), child("IMIE"), child("NAZWISKO"), child("DATA_UR"), child("PESEL"), child("KWOTA")};
}

} // namespace tarvo::efiling
