// The payer of the information returns on income paid abroad: a legal or a natural person with a seat or home
// anywhere, with the office and the purpose that head its form, held, stored, filed and shown alike in each.
#pragma once

#include "declaration/page.h"
#include "declaration/xmlmap.h"
#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::payer {

/// The head of `INFO` in the main record: the period from the first of this year to today, the office, the purpose
/// (1 filing, 2 correction), for a form with sheets their count, the names of the person who fills the form in and
/// the date.
void addInformationHead(declaration::Layout& layout, bool countsSheets = false);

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

/// `Naglowek`: the form's code, which both forms of a pair share while the system code tells them apart; then the
/// purpose, the period and the office.
declaration::ministry::Node ministryHeader(
    ministry::Schema schema, const ministry::FormCode& code, const QString& purposeBox = QStringLiteral("P_7"));
/// `Podmiot1` in the role given: the identification of the payer's kind, a natural person's PESEL where the schema has
/// one, and its address; the identification and the address in the types namespace of a template.
enum class Pesel { Written, Left };
declaration::ministry::Node ministryElement(
    const QString& role, ministry::Schema schema = ministry::Schema::Plain, Pesel pesel = Pesel::Written);
/// The tax office, the payer's identification and address: the kind follows the element present, and the fields of
/// the other kind, like a foreign address's Polish lines, keep what they held. Read also for the identification only.
/// A PESEL left out is not read either: the field keeps what it held.
std::vector<declaration::ministry::Read> readMinistry(
    ministry::Schema schema = ministry::Schema::Plain, Pesel pesel = Pesel::Written);

/// `PozycjeSzczegolowe`'s rows of income of four boxes each from the first box on: a row is written whole, zeros
/// too, when any of its boxes is not 0.
std::vector<declaration::ministry::Node> incomeRows(int firstBox, int rows);
/// The closing dates of `PozycjeSzczegolowe`: the taxpayer's request, where the form has that box, and the handing over
/// of the information. Both are additional information that may stay empty, and an empty date is no date: each is
/// written only when set.
std::vector<declaration::ministry::Node> closingDates(std::optional<int> requestBox, int handedBox);
/// `Oswiadczenie`: the payer's statement in Polish and English, joined as the schema's version has them: without a
/// blank or with one.
enum class Joined { Closely, ByBlank };
declaration::ministry::Node statement(Joined joined = Joined::Closely);

/// The kinds of a recipient's identity document and what each stands for: 2, 3, 4, 8 and 9.
std::vector<declaration::Choice> identityDocuments();
/// The caption of the code among the choices, empty for a code outside them.
declaration::Expr captionOf(const std::vector<declaration::Choice>& choices, const declaration::Expr& code);

/// Tab "A": the page's title " Informacja " and the type, the period, the office with the help text given and the
/// purpose, which offers ORD-ZU with a question whose description ends without a full stop.
declaration::Tab placeAndPurpose(const QString& type, const QString& officeHelp);
/// The help of the office in the forms of 2007 to 2011.
extern const QString officeHelp2007;
/// How one form words its payer's identification: the box numbers of the kind and of the name, whose boxes they are
/// ("płatnika", "płatnika/podmiotu"), the kind's caption, buttons and help, the NIP's help, and the help texts of
/// the two kinds of payer.
struct Identification {
    int kindNumber;
    int nameNumber;
    QString whose;
    QString kindCaption;
    QStringList kindButtons;
    declaration::Help kindHelp;
    declaration::Help nipHelp;
    QString legal;
    QString natural;
};

/// The NIP, the payer's kind and the box of the name: a name and REGON, or a natural person's surname, first name,
/// birth date and PESEL, each shown for its kind; hidden boxes keep their values. The kind passes its change on.
std::vector<declaration::Item> identification(const Identification& wording);

/// Tab "B": the payer, whose boxes of box 9 follow its kind; hidden boxes keep their values. The NIP's help title
/// differs among the forms.
declaration::Tab payerTab(const QString& nipTitle = QStringLiteral("Numer Identyfikacji Podatkowej płatnika/podmiotu"));

} // namespace tarvo::forms::payer
