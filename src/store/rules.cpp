/*
 * Decides from a stored row whether a step is allowed, builds the row that a step leaves behind,
 * and raises refusals as Error. Nothing here keeps state or reaches a database: a check either
 * returns quietly or throws, and a row builder changes its own copy and returns it. A back end is
 * expected to check the stored row first and then write what the builder gives. Refusals that
 * belong to an operation go through fail(), which puts the operation's opening before the reason;
 * the others carry a fixed text.
 */
#include "store/rules.h"

#include "core/error.h"

namespace tarvo::store::rules {

// Each text ends in a carriage return or a space, so a reason can be added directly. The failure()
// helper of connection.cpp looks for the same endings, so keep one when changing a text.
QString failureText(Operation operation)
{
    switch (operation) {
    case Operation::addDeclaration:
    case Operation::saveDeclaration:
    case Operation::recordSending:
        return "dataSave() : Błąd przy zapisie rekordu.\r";
    case Operation::addCompany:
    case Operation::saveCompany:
    case Operation::saveProperties:
        return "DataSave() : Błąd przy zapisie rekordu. ";
    case Operation::deleteCompany:
    case Operation::deleteDeclaration:
        return "dataDelete(): Błąd podczas usuwania wiersza: ";
    case Operation::handOver:
        return "SendMF() : Błąd przy zapisie danych: ";
    case Operation::withdraw:
        return "DataSave() : Błąd przy usuwaniu danych wysyłkowych rekordu. ";
    }
    // The switch names each operation, so this is reached only by a value outside the enumeration.
    return {};
}

void fail(Operation operation, const QString& reason)
{
    throw Error(failureText(operation) + reason);
}

QString notFoundText()
{
    return "DataRequery(): Błąd przy odczycie danych - rekord nie znaleziony.";
}

void failChangedMeanwhile(Operation operation)
{
    fail(operation, "Rekord został w międzyczasie zmieniony lub usunięty. Odczytaj dane ponownie.");
}

void failCompanyNameTaken()
{
    // The company window shows a text that begins with "INFO:" as a plain message.
    throw Error("INFO:Już istnieje firma o takiej nazwie skróconej.");
}

void failCompanyHasDeclarations()
{
    throw Error("Tej firmy nie można usunąć, ponieważ posiada wypełnione deklaracje.");
}

namespace {

bool editable(const Declaration& stored)
{
    return stored.sendstat == sendstate::notElectronic || stored.sendstat == sendstate::editable;
}

} // namespace

void checkSave(const Declaration& stored)
{
    if (!editable(stored))
        throw Error("Deklaracja została wysłana i nie może już być edytowana.");
}

void checkDelete(const Declaration& stored)
{
    if (!editable(stored))
        throw Error("Nie można usunąć tej deklaracji, ponieważ została wysłana drogą elektroniczną.");
}

// Narrower than editable(): a notElectronic row may be edited and deleted, but not handed over.
void checkHandOver(const Declaration& stored)
{
    if (stored.sendstat != sendstate::editable)
        fail(Operation::handOver, "Tylko deklarację niewysłaną można przekazać do wysyłki.");
}

void checkWithdraw(const Declaration& stored)
{
    // A missing status becomes -1 so that plain integers can be compared; no sendstate constant
    // may take that value.
    const int state = stored.sendstat.value_or(-1);
    const bool testGate = stored.gate == QString("T");
    // A row handed over or rejected can be withdrawn whatever its gate. One sent or accepted needs
    // the gate "T": an accepted row with another gate, or with none, falls through to the refusal.
    if (state == sendstate::handedOver || state == sendstate::rejected
        || ((state == sendstate::sent || state == sendstate::accepted) && testGate))
        return;
    throw Error(
        "dataDelete(): Niepoprawny status: " + (stored.sendstat ? QString::number(*stored.sendstat) : QString()));
}

// Works on a copy, as the caller still needs the row as it was read for the condition of its
// update.
Declaration handedOver(Declaration declaration)
{
    declaration.sendstat = sendstate::handedOver;
    declaration.valid = "O";
    // Empty but not null: a null QString would be bound as a database null.
    declaration.valinfo = QString("");
    return declaration;
}

// Edits to fields other than these three are dropped.
Declaration withProperties(Declaration declaration, const Declaration& edited)
{
    declaration.opis = edited.opis;
    declaration.okres = edited.okres;
    declaration.firid = edited.firid;
    return declaration;
}

// Replaces the nine sending fields as a whole: one left empty in the record empties the stored one
// as well.
Declaration withSending(Declaration declaration, const SendingRecord& record)
{
    declaration.sendstat = record.sendstat;
    declaration.sigform = record.sigform;
    declaration.gate = record.gate;
    declaration.sentdate = record.sentdate;
    declaration.refid = record.refid;
    declaration.recvdate = record.recvdate;
    declaration.upo = record.upo;
    declaration.mfstatus = record.mfstatus;
    declaration.mfstatinfo = record.mfstatinfo;
    return declaration;
}

// The state after withdrawing is whatever a default SendingRecord holds, so changing a default
// there changes this step. The valid and valinfo that handedOver() set are kept.
Declaration withdrawn(Declaration declaration)
{
    return withSending(std::move(declaration), SendingRecord{});
}

namespace {

// The size counts UTF-16 units, so a character outside the basic plane counts as two. With a width
// of 30, a text of 30 passes and one of 31 is refused.
void checkWidth(Operation operation, const char* column, const QString& value, int width)
{
    if (value.size() > width)
        fail(operation, QString("Wartość pola %1 jest dłuższa niż %2 znaków.").arg(column).arg(width));
}

// A missing value fits any width.
void checkWidth(Operation operation, const char* column, const std::optional<QString>& value, int width)
{
    if (value)
        checkWidth(operation, column, *value, width);
}

} // namespace

void checkCompanyFits(Operation operation, const Company& company)
{
    checkWidth(operation, "firma", company.firma, 30);
    checkWidth(operation, "nazwa", company.nazwa, 200);
    checkWidth(operation, "grupa", company.grupa, 10);
}

// The first field that is too long ends the check, so one message names one field.
void checkDeclarationFits(Operation operation, const Declaration& declaration)
{
    checkWidth(operation, "grupa", declaration.grupa, 30);
    checkWidth(operation, "typ", declaration.typ, 10);
    checkWidth(operation, "wer", declaration.wer, 10);
    checkWidth(operation, "okres", declaration.okres, 6);
    checkWidth(operation, "opis", declaration.opis, 200);
    checkWidth(operation, "valid", declaration.valid, 1);
    checkWidth(operation, "sigtype", declaration.sigtype, 1);
    checkWidth(operation, "gate", declaration.gate, 1);
    checkWidth(operation, "refid", declaration.refid, 32);
}

} // namespace tarvo::store::rules
