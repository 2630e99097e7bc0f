// The rows of the store's own two tables, companies `fir` and declarations `frm`, as the rest of the program sees them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo::store {

/// One company or natural person of the register. `firid` is 0 until the company is stored.
struct Company {
    int firid = 0;
    QString firma; ///< short name, unique among companies
    QString nazwa;
    QString info; ///< the company XML FIRMA
    QString grupa;
    QString opis;

    friend bool operator==(const Company&, const Company&) = default;
};

/// What a list of companies shows: no memo is read for it.
struct CompanyListRow {
    int firid = 0;
    QString firma;
    QString nazwa;
    QString grupa;

    friend bool operator==(const CompanyListRow&, const CompanyListRow&) = default;
};

/// Send states of a declaration. Only the first two may be edited, saved or deleted.
namespace sendstate {
constexpr int notElectronic = 0;
constexpr int editable = 1;
constexpr int handedOver = 2;
constexpr int signedOnly = 3;
constexpr int sent = 4;
constexpr int accepted = 5;
constexpr int rejected = 9;
} // namespace sendstate

/// One declaration with its documents and its e-filing history. `frmid` is 0 until the declaration is stored; an
/// empty optional is a null column.
struct Declaration {
    int frmid = 0;
    std::optional<int> firid;
    QString grupa;
    QString typ;
    QString wer;
    std::optional<QString> okres;
    QString opis;
    QDateTime data;
    QString form;
    /// Null only in stores upgraded from a send status that had no meaning.
    std::optional<int> sendstat;
    std::optional<QString> formmf;
    std::optional<QByteArray> attach;
    std::optional<QString> valid;
    std::optional<QString> valinfo;
    std::optional<QString> sigtype;
    std::optional<QString> sigform;
    std::optional<QString> gate;
    std::optional<QDateTime> sentdate;
    std::optional<QString> refid;
    std::optional<QDateTime> recvdate;
    std::optional<QString> upo;
    std::optional<int> mfstatus;
    std::optional<QString> mfstatinfo;

    friend bool operator==(const Declaration&, const Declaration&) = default;
};

/// What a list of declarations shows, with the short name of the company joined to it: no memo is read for it.
struct DeclarationListRow {
    int frmid = 0;
    std::optional<int> firid;
    QString firma; ///< empty for a declaration without a company
    QString grupa;
    QString typ;
    QString wer;
    std::optional<QString> okres;
    QString opis;
    QDateTime data;
    std::optional<int> sendstat;
    std::optional<QString> valid;
    std::optional<QString> sigtype;
    std::optional<QString> gate;
    std::optional<QDateTime> sentdate;
    std::optional<QString> refid;
    std::optional<QDateTime> recvdate;
    std::optional<int> mfstatus;

    friend bool operator==(const DeclarationListRow&, const DeclarationListRow&) = default;
};

/// The columns that sending and fetching receipts write, all at once.
struct SendingRecord {
    int sendstat = sendstate::editable;
    std::optional<QString> sigform;
    std::optional<QString> gate;
    std::optional<QDateTime> sentdate;
    std::optional<QString> refid;
    std::optional<QDateTime> recvdate;
    std::optional<QString> upo;
    std::optional<int> mfstatus;
    std::optional<QString> mfstatinfo;

    friend bool operator==(const SendingRecord&, const SendingRecord&) = default;
};

} // namespace tarvo::store
