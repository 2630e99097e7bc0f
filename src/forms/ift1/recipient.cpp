// Tab "C" of IFT-1 and IFT-1R: the recipient abroad, its identification number and its home.
#include "forms/blocks/boxes.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;

namespace {

// Builds the tab for boxes 20 to 33 as two sections, the person with its identification number and
// then the home address. Small helpers give each box its number, caption, width and help, so the
// tab itself reads as a list. Whether a box is silent depends on what hangs on its field
// elsewhere: a rule or a copy into ORD-ZU keeps it from being silent. The page places this tab
// between the payer's and the income rows.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

/// A text box of the main record, as wide as its field.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help)
{
    // The width is not taken from the record but repeated by the caller, so a field widened in
    // mainRecord needs its new width here as well, as with 81 for odb_nazwisko.
    return described(numbered(f(field), number, caption).maxLength(width), title, help);
}

/// A box stored without any rule following from it.
Box stored(
    const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help)
{
    // Not for the surname, first name and birth date, which ORD-ZU copies, nor for the country and
    // kind codes, from which rules fill in the names.
    return text(field, number, caption, width, title, help).silent();
}

} // namespace

Tab recipientTab()
{
    // For example, owner("Ulica") gives "Ulica odbiorcy należności" and beneficial("Street") gives
    // "[Street of beneficial owner]".
    const auto owner = [](const QString& subject) { return subject + " odbiorcy należności"; };
    const auto beneficial = [](const QString& subject) { return "[" + subject + " of beneficial owner]"; };
    // No choices are given here, because mainRecord attaches them to the field from
    // identificationKinds(). The number 27 is part of the label text.
    Box kind(Box::Kind::List, f("odb_rodzajid"));
    kind.labelled("Rodzaj ident. (27):")
        .help(owner("Rodzaj numeru identyfikacyjnego") + " (dokumentu stwierdzającego tożsamość)",
            "[Type of identification number of beneficial owner (identity document)]");
    // Box 27 appears twice, as the kind of number and as the country that issued it, since the
    // paper box covers two fields. Boxes 32 and 33 share one line as a pair.
    return tab("C",
        {section(" C.1. Dane identyfikacyjne odbiorcy",
             {text("odb_nazwisko", 20, "Nazwisko", 81, owner("Nazwisko"), beneficial("Family name")),
                 text("odb_imie", 21, "Imię", 30, owner("Pierwsze imię"), beneficial("First name")),
                 stored("odb_imieo", 22, "Imię ojca", 30, owner("Imię ojca"), beneficial("Father's name")),
                 stored("odb_imiem", 23, "Imię matki", 30, owner("Imię matki"), beneficial("Mother's name")),
                 described(dateBox(f("odb_dataur"), 24, "Data urodzenia"), owner("Data urodzenia"), date),
                 stored("odb_miejsceur", 25, "Miejsce urodzenia", 56, owner("Miejsce urodzenia"),
                     beneficial("Place of Birth")),
                 stored("odb_numerid", 26, "Nr identyfikacyjny", 50, owner("Numer identyfikacyjny podatnika"),
                     "Numer identyfikacji podatkowej lub numer ubezpieczenia społecznego uzyskany w państwie "
                     "rezydencji, a gdy go nie nadano, numer dokumentu stwierdzającego tożsamość uzyskanego w tym "
                     "państwie."),
                 kind,
                 described(dictionaryBox(f("odb_rodzidkrajid"), 27, "Kraj wydania", "krawyd"),
                     owner("Kraj wydania numeru identyfikacyjnego") + " (dokumentu stwierdzającego tożsamość)",
                     "[Country of issue of identification number of beneficial owner (identity document)]")}),
            // The country, then the locality and postal code before the street, unlike the payer's seat.
            section(" C.2. Adres zamieszkania odbiorcy",
                {described(dictionaryBox(f("odb_krajid"), 28, "Kraj", "kra"), owner("Kraj"), beneficial("Country")),
                    stored("odb_miejscowosc", 29, "Miejscowość", 56, owner("Miejscowość"), beneficial("Locality")),
                    stored("odb_kod", 30, "Kod pocztowy", 8, owner("Kod pocztowy"), beneficial("Postal code")),
                    stored("odb_ulica", 31, "Ulica", 65, owner("Ulica"), beneficial("Street")),
                    Pair{"Nr domu / Nr lokalu (32):",
                        stored("odb_nrdomu", 32, "Nr domu", 9, owner("Nr domu"), beneficial("Building number")), "/",
                        stored("odb_nrlokalu", 33, "Nr lokalu", 10, owner("Nr lokalu"), beneficial("Flat number"))}})});
}

} // namespace tarvo::forms::ift1
