// The pairing of signature and send operations by signature type.
#include "efiling/sendsteps.h"

#include "core/clock.h"
#include "core/error.h"

namespace tarvo::efiling {

// Each type pairs one way of signing with the matching send operation of `doc`, which then holds
// the answer that applySendAnswer() reads. The work is done on a copy and written back last, so an
// exception from signing, sending or the gate leaves the record unchanged.
LogEntry signAndSend(QsTarvoDoc& doc, const DeclarationToSend& declaration, QChar gate, SendRecord& record)
{
    SendRecord changed = record;
    const QString& type = changed.sigtype;
    // Refused before the document is loaded, which also lets the last branch below stand for P
    // alone.
    if (!isKnownSignatureType(type))
        throw Error("mfSendDoc(): Niewłaściwy typ podpisu dokumentu: " + type);
    const QString letter(gate);
    doc.loadDoc(declaration.formmf);
    if (type == "Q" || type == "R") {
        changed.sigform = doc.signDoc();
        if (declaration.attach.isEmpty())
            doc.sendDoc(letter);
        else
            doc.sendDocWithAttach(declaration.attach, letter);
    } else if (type == "A") {
        doc.signDaDummy();
        doc.sendUnsignedDoc(letter);
    } else if (type == "B") {
        changed.sigform = doc.signDaSig_2008_v2_0(getDaneAutoryzujace(declaration.form));
        doc.sendUnsignedDoc(letter);
    } else if (type == "V") {
        doc.signDaDummy();
        doc.sendUnsignedVapDoc(letter);
    } else if (type == "Z") {
        changed.sigform = doc.signZipB64();
        // The result is not used: the call is made for its exception, so that a gate that cannot
        // be stored stops the step before the document is sent and not after.
        acceptedGate(type, gate);
        doc.sendDokumentZbiorczy(letter);
    } else {
        changed.sigform = doc.signDaZipB64(getDaneAutoryzujace(declaration.form));
        acceptedGate(type, gate);
        doc.sendNiepodpisanyDokumentZbiorczy(letter);
    }
    const LogEntry entry = applySendAnswer(changed, gate, {doc.status(), doc.statusInfo(), doc.refId()}, now());
    record = changed;
    return entry;
}

// The stored gate goes to requestUpo() as its letter, U and X included. A missing number or gate
// is passed as an empty text, and a gate that is not known raises there.
LogEntry fetchReceipt(QsTarvoUpo& upo, SendRecord& record)
{
    SendRecord changed = record;
    upo.requestUpo(changed.refid.value_or(QString()).trimmed(), changed.gate.value_or(QString()));
    const LogEntry entry = applyReceiptAnswer(
        changed, {upo.status(), upo.statusInfo(), upo.upo()},
        [&](const QString& signedUpo) { return upo.check(signedUpo); }, now());
    record = changed;
    return entry;
}

} // namespace tarvo::efiling
