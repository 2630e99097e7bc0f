// What both versions of CIT-6R hold alike: the payer and the taxpayer with their seats, the names of their codes,
// their place in the own document and on the pages, and the justification of a correction that copies both.
#pragma once

#include "declaration/form.h"
#include "forms/attachments/ministry/elements.h"
#include "forms/blocks/ordzu.h"

namespace tarvo::forms::cit6r {

/// The payer `dane_` (NIP, name, REGON, seat) and the taxpayer `pod_` (NIP, name, seat), each seat in Poland by
/// default.
void addSubjects(declaration::Layout& form);
/// The office's and both countries' names.
std::vector<declaration::Rule> subjectNames();
/// `DANE` and `PODATNIK`, which a copy of the identification takes.
std::vector<declaration::XmlEntry> subjectEntries();
/// ORD-ZU whose first subject is the payer and second the taxpayer.
declaration::Attachment justification(const QString& report, const OrdZuSubjects& subjects);

/// A subject of the Ministry document at a flat address: the legal person in the declaration's namespace with its
/// identifiers in the types namespace where the generation has one, and the seat directly in `AdresSiedziby`.
declaration::ministry::Node flatSubject(
    forms::ministry::Schema schema, const QString& element, const QString& role, const QString& prefix, bool withRegon);
/// Reading it back, also when only the identification is read.
std::vector<declaration::ministry::Read> readFlatSubject(
    forms::ministry::Schema schema, const QString& element, const QString& prefix, bool withRegon);

/// Tab "B", the payer, and tab "C", the taxpayer; the NIP's help title names its party.
declaration::Tab payerTab(const QString& nipTitle);
declaration::Tab taxpayerTab(const QString& nipTitle);
/// Boxes 4 to 7: the period, the office and the purpose, which asks for ORD-ZU.
std::vector<declaration::Item> placeAndPurpose();

} // namespace tarvo::forms::cit6r
