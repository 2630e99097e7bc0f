// The payer of the information returns on income paid abroad: a legal or a natural person with a seat or home
// anywhere, with the office and the purpose that head its form, held, stored, filed and shown alike in each.
#pragma once

#include "declaration/ministry.h"
#include "declaration/page.h"
#include "declaration/xmlmap.h"

namespace tarvo::forms::payer {

/// `dane_nip`, `dane_rodzaj` (1 not a natural person, 2 a natural person, proposed), a legal person's `dane_nazwa`
/// and `dane_regon`, a natural person's `dane_nazwisko`, `dane_imie`, `dane_dataur` and `dane_pesel`, then the seat
/// or home with "PL" proposed.
void addPayer(declaration::Layout& layout);

/// The elements of `DANE` in the own document: the identification of both kinds, the country, the address lines.
std::vector<declaration::XmlEntry> ownElements();
/// The payer and the tax office from `FIRMA/DANE`, and a natural person's name, birth date and PESEL from
/// `FIRMA/OSOBA`.
declaration::XmlMapping companyFill();

/// `INFO` of the own document: the period, the office, the purpose, the names of the person who fills the form in
/// (identification) and the date.
std::vector<declaration::XmlEntry> ownInfo();

/// `Naglowek` without namespace: the form's code, which both forms of a pair share, its system code, which tells them
/// apart, the tax and the variant; then the purpose, the period and the office.
declaration::ministry::Node ministryHeader(
    const QString& code, const QString& systemCode, const QString& tax, const QString& variant);
/// `Podmiot1` without namespace, in the role given: the identification of the payer's kind and its address.
declaration::ministry::Node ministryElement(const QString& role);
/// The tax office, the payer's identification and address: the kind follows the element present, and the fields of
/// the other kind, like a foreign address's Polish lines, keep what they held. Read also for the identification only.
std::vector<declaration::ministry::Read> readMinistry();

/// `PozycjeSzczegolowe`'s rows of income of four boxes each from the first box on: a row is written whole, zeros
/// too, when any of its boxes is not 0.
std::vector<declaration::ministry::Node> incomeRows(int firstBox, int rows);
/// `Oswiadczenie`: the payer's statement in Polish and English.
declaration::ministry::Node statement();

/// Tab "A": the page's title " Informacja " and the type, the period, the office and the purpose, which offers
/// ORD-ZU with a question whose description ends without a full stop.
declaration::Tab placeAndPurpose(const QString& type);
/// Tab "B": the payer, whose boxes of box 9 follow its kind; hidden boxes keep their values.
declaration::Tab payerTab();

} // namespace tarvo::forms::payer
