// What may be done to a stored row, and the texts by which a refusal is raised: the same for every back end.
#pragma once

#include "store/records.h"

#include <QString>

namespace tarvo::store::rules {

/// The operations that change rows, each with the text that its failures begin with.
enum class Operation {
    addCompany,
    saveCompany,
    deleteCompany,
    addDeclaration,
    saveDeclaration,
    saveProperties,
    deleteDeclaration,
    handOver,
    withdraw,
    recordSending
};

/// "dataSave() : Błąd przy zapisie rekordu." and the like, with what parts it from the reason that follows.
QString failureText(Operation operation);
/// The failure text and the reason.
[[noreturn]] void fail(Operation operation, const QString& reason);

QString notFoundText();
/// Raised when the stored row is no longer as it was read.
[[noreturn]] void failChangedMeanwhile(Operation operation);
[[noreturn]] void failCompanyNameTaken();
[[noreturn]] void failCompanyHasDeclarations();

/// Each raises the refusal when the stored row does not allow the operation.
void checkSave(const Declaration& stored);
void checkDelete(const Declaration& stored);
void checkHandOver(const Declaration& stored);
void checkWithdraw(const Declaration& stored);

/// The declaration as a hand-over leaves it.
Declaration handedOver(Declaration declaration);
/// The declaration as withdrawing it leaves it.
Declaration withdrawn(Declaration declaration);
/// The stored declaration with the description, the period and the company of the edited one.
Declaration withProperties(Declaration declaration, const Declaration& edited);
Declaration withSending(Declaration declaration, const SendingRecord& record);

/// Upper bounds of the columns: a text that does not fit is refused, never cut.
void checkCompanyFits(Operation operation, const Company& company);
void checkDeclarationFits(Operation operation, const Declaration& declaration);

} // namespace tarvo::store::rules
