// The road of a declaration from the hand-over to its receipt: send states, signature types, gates and the outcome
// of each answer of the gateway.
#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tarvo::efiling {

/// Values of `sendstat`.
namespace sendstat {
inline constexpr int notFileable = 0;
inline constexpr int notHandedOver = 1;
inline constexpr int handedOver = 2;
inline constexpr int signedOnly = 3;
inline constexpr int sent = 4;
inline constexpr int accepted = 5;
inline constexpr int rejected = 9;
} // namespace sendstat

/// The text that lists show for a send state (`sendstatopis`).
QString sendStateText(int sendstat, const QString& sigtype);

/// Q, R, A, B, V, Z or P.
bool isKnownSignatureType(const QString& sigtype);
/// Types Q, R and Z are signed with the signing certificate.
bool needsCertificate(const QString& sigtype);

/// The gate of a run from the option "ServiceType": "T" for a value that begins with "2" or "T", "P" for any other;
/// without the option, the test gateway in debug mode and the production one otherwise.
QChar runGate(const QString& serviceType, bool debug);
/// The gate letter stored on acceptance: U or X for the collective documents of types Z and P, the run's otherwise.
/// Raises "Niepoprawny typ bramki" when a collective document's gate is neither P nor T.
QChar acceptedGate(const QString& sigtype, QChar runGate);

/// The sending fields of one row of `frm`; an empty optional is the null value.
struct SendRecord {
    int sendstat = sendstat::handedOver;
    QString sigtype;
    std::optional<QString> sigform;
    QDateTime sentdate;
    std::optional<QString> gate;
    std::optional<QString> refid;
    QDateTime recvdate;
    std::optional<QString> upo;
    std::optional<int> mfstatus;
    std::optional<QString> mfstatinfo;

    bool operator==(const SendRecord&) const = default;
};

/// One line of a batch run's log.
struct LogEntry {
    QDateTime logtime;
    /// 1 success, 0 no result, -1 failure.
    int logresult = 0;
    QString logdescr;
};

/// What a gateway answered to a send.
struct SendAnswer {
    int status = 0;
    QString statusInfo;
    QString refId;
};

/// Moves a declaration by the answer to its send; `sigform` has been written before by the types that fill it.
LogEntry applySendAnswer(SendRecord& record, QChar runGate, const SendAnswer& answer, const QDateTime& now);

/// What a gateway answered to a receipt request.
struct ReceiptAnswer {
    int status = 0;
    QString statusInfo;
    /// The signed receipt, empty when there was none.
    QString upo;
};

/// The check of a fetched receipt, made only when the answer says it is there.
struct ReceiptCheck {
    bool signatureValid = false;
    QString description;
    QDateTime arrival;
};

/// Moves a declaration by the answer to a receipt request. A declaration that already holds a receipt keeps it, its
/// arrival time and its accepted state when the answer brings none.
LogEntry applyReceiptAnswer(SendRecord& record, const ReceiptAnswer& answer,
    const std::function<ReceiptCheck(const QString& upo)>& check, const QDateTime& now);

/// The first step of a withdraw, made by the sending panel before it asks: false for a declaration sent through
/// the production gateway and neither waiting to be sent nor rejected. The withdraw itself, and its own refusal,
/// are the store's (Store::withdraw).
bool mayAskToWithdraw(const SendRecord& record);

/// The six authorising data of a declaration, in the order in which they are passed.
struct AuthorisingData {
    QString nip;
    QString firstName;
    QString surname;
    QString birthDate;
    QString pesel;
    QString amount;
};

/// Reads the children of /FORM/INFO/PODPIS of the application's own XML of a declaration; raises "Brak danych
/// autoryzujacych do podpisu" when the element is missing.
AuthorisingData getDaneAutoryzujace(const QString& formXml);

} // namespace tarvo::efiling
