// The payer of the information returns: its fields, its elements in both documents and its company fill.
#include "forms/blocks/payer.h"

#include "core/clock.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/subject.h"

namespace tarvo::forms::payer {

using namespace declaration;
using namespace forms::ministry;
using attachments::ownxml::addressLines;
using attachments::ownxml::joined;
using declaration::ministry::element;

// Adds its fields in record order and attaches the captions of the purpose last, by the name of a
// field declared further up.
void addInformationHead(Layout& layout, bool countsSheets)
{
    // The default is a function and not a fixed date: the year is taken from today() when the
    // function runs, so on 15 May 2011 it gives 1 January 2011.
    const Default firstOfThisYear([] { return Value(QDate(today().year(), 1, 1)); });
    layout.date("info_okresod", firstOfThisYear)
        .date("info_okresdo", Default::today())
        .text("info_uskid", 4)
        .text("info_us", 120)
        .integer("info_cel", 1);
    // The count of sheets stands between the purpose and the names, which is why the layout is
    // built in two steps. Without sheets the field does not exist, so nothing in such a form may
    // name info_zalcount.
    if (countsSheets)
        layout.integer("info_zalcount", 0);
    layout.text("info_nazwisko", 81)
        .text("info_imie", 30)
        .date("info_data", Default::today())
        .choices("info_cel", {{1, "złożenie informacji"}, {2, "korekta informacji"}});
}

// Takes the shared submitter fields under "dane_" and adjusts them for these returns; the names
// must stay those that ownElements(), companyFill() and the ministry's elements use.
void addPayer(Layout& layout)
{
    // submitter() proposes kind 1, so the retyping to a proposed 2 has to come after its fields
    // are in the layout. It brings no PESEL either: that field is added here and so follows the
    // birth date.
    layout.fields("dane_", submitter(Regon::With))
        .retype("dane_rodzaj", FieldType::integer(), 2)
        .text("dane_pesel", 11)
        .choices("dane_rodzaj", {{1, "podmiot niebędący osobą fizyczną"}, {2, "osoba fizyczna"}});
    layout.fields("dane_", addressInPoland());
}

std::vector<XmlEntry> ownElements()
{
    // The fields of both kinds of payer are listed with no condition on dane_rodzaj, unlike
    // ministryElement(), which picks one kind.
    return joined(
        {{value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"), value("NAZWA", "dane_nazwa"),
             value("REGON", "dane_regon"), value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"),
             value("DATA_UR", "dane_dataur"), value("PESEL", "dane_pesel"), named("KRAJ", "dane_kraj", "dane_krajid")},
            addressLines("dane_")});
}

// Fills the fields of ownElements() and the office as well. "../OSOBA" steps up from DANE to its
// sibling, so the mapping holds only while it is read from FIRMA/DANE; from another starting
// element the path would lead elsewhere.
XmlMapping companyFill()
{
    // Read under FIRMA/DANE; the owner's data stand beside it in FIRMA/OSOBA.
    return XmlMapping(joined({{value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"), value("NAZWA", "dane_nazwa"),
                                  value("REGON", "dane_regon"), named("KRAJ", "dane_kraj", "dane_krajid")},
        addressLines("dane_"),
        {named("US", "info_us", "info_uskid"),
            group("../OSOBA",
                {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                    value("PESEL", "dane_pesel")})}}));
}

std::vector<XmlEntry> ownInfo()
{
    // The office and the names are marked as identification; the period, the purpose and the date
    // belong to the single return and are not. The count of sheets that addInformationHead() can
    // add has no entry here.
    return {value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo"),
        named("US", "info_us", "info_uskid").identification(), value("CEL", "info_cel"),
        value("IMIE", "info_imie").identification(), value("NAZWISKO", "info_nazwisko").identification(),
        value("DATA", "info_data")};
}

Node ministryHeader(Schema schema, const FormCode& code, const QString& purposeBox)
{
    // The attribute "poz" carries the box number of the purpose. Its default P_7 agrees with box 7
    // in placeAndPurpose(); a form that numbers the purpose otherwise has to pass its own.
    return header(schema, code,
        {element("CelZlozenia", f("info_cel")).attribute("poz", purposeBox), period(formCursor),
            element("KodUrzedu", f("info_uskid"))});
}

Node ministryElement(const QString& role, Schema schema, Pesel pesel)
{
    // A payer of another kind than 1 or 2 has no identification; the address follows all the same.
    const Expr kind = f("dane_rodzaj");
    // The list is built ahead of its element because the PESEL may still be appended, as its last
    // entry.
    std::vector<Node> person{typedElement(schema, "NIP", nipDigits(f("dane_nip"))),
        typedElement(schema, "ImiePierwsze", f("dane_imie")), typedElement(schema, "Nazwisko", f("dane_nazwisko")),
        typedElement(schema, "DataUrodzenia", f("dane_dataur"))};
    // Two separate decisions: the argument settles whether the form has the element at all, the
    // condition leaves it out of a document whose PESEL is empty.
    if (pesel == Pesel::Written)
        person.push_back(typedElement(schema, "PESEL", f("dane_pesel")).when(isSet(f("dane_pesel"))));
    // The two conditions exclude each other: with dane_rodzaj 2 the legal person is left out and
    // OsobaFizyczna is written. The list is moved into its element, so person must not be used
    // after this point.
    return element("Podmiot1",
        {legalPerson(schema, formCursor, "dane_").when(kind == 1),
            typedElement(schema, "OsobaFizyczna", std::move(person)).when(kind == 2),
            element("AdresZamieszkaniaSiedziby", {address(schema, formCursor, "dane_")})
                .attribute("rodzajAdresu", "RAD")})
        .attribute("rola", role);
}

std::vector<Choice> identityDocuments()
{
    // The codes jump from 4 to 8, so a code is no position in this list; captionOf() finds a
    // caption by comparing codes.
    return {{2, "numer ubezpieczeniowy"}, {3, "paszport"}, {4, "urzędowy dokument stwierdzający tożsamość"},
        {8, "inny rodzaj identyfikacji podatkowej"}, {9, "inny dokument potwierdzający tożsamość"}};
}

Expr captionOf(const std::vector<Choice>& choices, const Expr& code)
{
    // The choices are captured by copy: the expression may be evaluated long after the caller's
    // list is gone.
    return Expr::apply(
        [choices](std::span<const Value> values) {
            // A value that is no number matches nothing, and of two choices with the same code the
            // first wins. For identityDocuments() code 3 gives "paszport", while code 5 runs
            // through the list and ends at the empty text below.
            for (const Choice& choice : choices)
                if (values[0].isNumber() && choice.code.number() == values[0].number())
                    return Value(choice.caption);
            return Value(QString());
        },
        {code});
}

std::vector<Node> incomeRows(int firstBox, int rows)
{
    std::vector<Node> nodes;
    // With firstBox 20 and two rows the loop takes 20 and 24, giving the groups 20 to 23 and 24 to
    // 27, and stops at 28. No rows give an empty list.
    for (int first = firstBox; first < firstBox + 4 * rows; first += 4)
        nodes.push_back(
            declaration::ministry::groupIfAny(first, first + 3, {declaration::ministry::always(first, first + 3)}));
    return nodes;
}

std::vector<Node> closingDates(std::optional<int> requestBox, int handedBox)
{
    std::vector<Node> nodes;
    // The test asks whether a box number was given, not whether the date is filled in; that is
    // left to ifSet() for each date by itself.
    if (requestBox)
        nodes.push_back(declaration::ministry::ifSet(*requestBox, *requestBox));
    nodes.push_back(declaration::ministry::ifSet(handedBox, handedBox));
    return nodes;
}

Node statement(Joined joined)
{
    const QString polish = QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o "
                                          "odpowiedzialności za uchybienie obowiązkom płatnika/podmiotu.");
    const QString english =
        QStringLiteral("[I declare herewith that I am aware of the penal sanctions provided for "
                       "the Fiscal Penal Code for the infringement of tax remitter/entity duties.]");
    return element("Oswiadczenie", Expr(polish + (joined == Joined::ByBlank ? " " : "") + english));
}

// The counterpart of ministryHeader() and ministryElement(): schema and pesel must be those the
// document was written with, or the paths will not match its elements.
std::vector<Read> readMinistry(Schema schema, Pesel pesel)
{
    const auto id = [&](const QString& path, const QString& field) {
        return Read::field(typed(schema, path), field).identification();
    };
    // Only the child's name is put through typed(); the parent's path is taken as it stands, like
    // the plain element() that writes Podmiot1 and the address around it.
    const auto under = [&](const QString& parent, const QString& typedChild) {
        return parent + u'/' + typed(schema, typedChild);
    };
    // The kind has no element of its own in the document, so it is set from the fact that
    // OsobaFizyczna is there.
    std::vector<Read> naturalPerson{Read::set("dane_rodzaj", 2).identification(), id("NIP", "dane_nip"),
        id("ImiePierwsze", "dane_imie"), id("Nazwisko", "dane_nazwisko"), id("DataUrodzenia", "dane_dataur")};
    if (pesel == Pesel::Written)
        naturalPerson.push_back(id("PESEL", "dane_pesel"));
    // Order matters within the list: the office's name is worked out from info_uskid and the
    // foreign country's from dane_krajid, so each code is read before its name is set. AdresPol
    // has no country read from it, hence the fixed "PL" and "Polska".
    return {Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification(),
        Read::present(under("Podmiot1", "OsobaNiefizyczna"),
            {Read::set("dane_rodzaj", 1).identification(), id("NIP", "dane_nip"), id("PelnaNazwa", "dane_nazwa"),
                id("REGON", "dane_regon")})
            .identification(),
        Read::present(under("Podmiot1", "OsobaFizyczna"), naturalPerson).identification(),
        Read::present(under("Podmiot1/AdresZamieszkaniaSiedziby", "AdresPol"),
            {Read::set("dane_krajid", "PL").identification(), Read::set("dane_kraj", "Polska").identification(),
                id("Wojewodztwo", "dane_wojewodztwo"), id("Powiat", "dane_powiat"), id("Gmina", "dane_gmina"),
                id("Ulica", "dane_ulica"), id("NrDomu", "dane_nrdomu"), id("NrLokalu", "dane_nrlokalu"),
                id("Miejscowosc", "dane_miejscowosc"), id("KodPocztowy", "dane_kod"), id("Poczta", "dane_poczta")})
            .identification(),
        Read::present(under("Podmiot1/AdresZamieszkaniaSiedziby", "AdresZagr"),
            {id("KodKraju", "dane_krajid"), Read::set("dane_kraj", countryName(f("dane_krajid"))).identification(),
                id("KodPocztowy", "dane_kod"), id("Miejscowosc", "dane_miejscowosc"), id("Ulica", "dane_ulica"),
                id("NrDomu", "dane_nrdomu"), id("NrLokalu", "dane_nrlokalu")})
            .identification()};
}

} // namespace tarvo::forms::payer
