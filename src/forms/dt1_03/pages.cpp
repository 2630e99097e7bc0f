// The six tabs of the DT-1 declaration: the year and the authority, the taxpayer of either kind, the reason, the
// fifteen kinds of vehicle with their tax, the total and the statement.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/dt1_03/dt1_03.h"

#include <QHash>

namespace tarvo::forms::dt1_03 {

using namespace declaration;

namespace {

// Help text for the boxes shown when the taxpayer is anything but a natural person, so it covers
// both a legal person and an organisational unit. Boxes 7 to 9 exist once for each of the two
// groups, and this note or the next one tells the user which group a box belongs to.
const QString legalPerson = QStringLiteral("dotyczy podatnika niebędącego osobą fizyczną");
const QString naturalPerson = QStringLiteral("dotyczy podatnika będącego osobą fizyczną");

// Builds a numbered box whose help title differs from its caption, with an optional longer text.
// It sets no mask and no length, so a caller that needs them chains them onto the returned box, as
// the year and the tax boxes do.
Box titled(const FieldExpr& field, int number, const QString& caption, const QString& title, const QString& text = {})
{
    // The numbered box is kept in a local first, so that the help is set on it before it is
    // returned by value.
    Box made = numbered(field, number, caption);
    made.help(title, text);
    return made;
}

/// An option group whose choice the rules follow, unlike the silent ones of the shared blocks.
Box reportingOptions(const FieldExpr& field, int number, const QString& caption, const QStringList& buttons,
    const QString& title, const QString& help = {})
{
    // The group is built directly from its kind and field, so the label has to be put together
    // here in the form "caption (number):", for example "Rodzaj podatnika (6):". The two chained
    // arg calls fill %1 and then %2, so a caption must not contain such a marker itself. The
    // buttons come without values: their order has to agree with the numbers that the record and
    // the conditions use, as "osoba fizyczna", the second button, does with 2.
    Box group(Box::Kind::Options, field);
    group.labelled(QStringLiteral("%1 (%2):").arg(caption).arg(number)).buttons(buttons).help(title, help);
    return group;
}

// Tab A holds the tax year and the authority. The limits repeat those of the record, 4 characters
// for the year and 240 for the authority, and have to be changed together with them.
Tab yearAndAuthority()
{
    // The box is made ahead of the return statement because its label is replaced afterwards.
    Box authority = textBox(f("info_organ"), 5, "Organ podatkowy", 240, "Nazwa i adres siedziby organu podatkowego",
        "Deklarację składa się wójtowi, burmistrzowi lub prezydentowi miasta właściwemu ze względu na miejsce "
        "zamieszkania albo siedzibę podatnika; przedsiębiorstwo wielozakładowe składa ją według siedziby zakładu, "
        "w którym pojazdy są zarejestrowane.");
    // The paper form's caption of box 5 has no colon.
    authority.labelled("Organ podatkowy (5)");
    return tab("A",
        {section(" Deklaracja DT-1", {titled(f("info_okres"), 4, "Okres", "Rok").mask(masks::year).maxLength(4)}),
            section(" A. Miejsce składania deklaracji", {authority})});
}

// Tab B carries two sets of identification boxes that share the numbers 7 to 9 but write to
// different fields. Both sets are always part of the section, and a visibility condition on the
// kind of taxpayer decides which one is shown.
Tab taxpayer()
{
    // This is an expression over the field and not a value read now, so the form can evaluate it
    // while it is being filled in. Kind 2 is the natural person; kinds 1 and 3 both fall under the
    // negation and share the boxes for name, short name and REGON.
    const Expr natural = f("dane_rodzaj") == 2;
    // The two wrappers take a finished box and add only the condition, which keeps the pair
    // exactly opposite: with kind 2 the second set shows, with 1 or 3 the first.
    const auto legal = [&](Box box) { return box.visibleWhen(!natural); };
    const auto person = [&](Box box) { return box.visibleWhen(natural); };
    // The shared block numbers the address boxes onwards from 10, which gives 10 to 19 for the ten
    // fields titled below.
    std::vector<Item> seat = addressBoxes(formCursor, "dane_", 10, AddressEntry::Typed);
    // The keys are full field names, prefix included. A field that has no entry here would get an
    // empty help title without any error, because QHash::value returns a default string for an
    // unknown key.
    const QHash<QString, QString> seatTitles{{"dane_krajid", "Kraj podatnika"},
        {"dane_wojewodztwo", "Województwo podatnika"}, {"dane_powiat", "Powiat podatnika"},
        {"dane_gmina", "Gmina podatnika"}, {"dane_ulica", "Ulica podatnika"}, {"dane_nrdomu", "Nr domu podatnika"},
        {"dane_nrlokalu", "Nr lokalu podatnika"}, {"dane_miejscowosc", "Miejscowość podatnika"},
        {"dane_kod", "Kod pocztowy podatnika"}, {"dane_poczta", "Poczta podatnika"}};
    seat = eachBox(seat, [&](Box& box) { box.help(seatTitles.value(box.field().name())); });
    return tab("B",
        {section(" B.1. Dane identyfikacyjne podatnika",
             {textBox(f("dane_nip"), 1, "NIP", 13, "Numer Identyfikacji Podatkowej podatnika",
                  "Numer NIP należy podać wraz z kreskami, tak jak w zaświadczeniu o jego nadaniu."),
                 reportingOptions(f("dane_rodzaj"), 6, "Rodzaj podatnika",
                     {"osoba prawna", "osoba fizyczna", "jednostka organizacyjnabez osobowości prawnej"},
                     "Rodzaj podatnika"),
                 legal(textBox(f("dane_nazwa"), 7, "Nazwa pełna", 240, "Nazwa pełna", legalPerson)),
                 legal(textBox(f("dane_nazwaskr"), 8, "Nazwa skrócona", 70, "Nazwa skrócona", legalPerson)),
                 legal(textBox(f("dane_regon"), 9, "REGON", 14, "Numer identyfikacyjny REGON", legalPerson)),
                 person(textBox(f("dane_nazwisko"), 7, "Nazwisko", 81, "Nazwisko", naturalPerson)),
                 person(textBox(f("dane_imie"), 7, "Imię", 30, "Pierwsze imię", naturalPerson)),
                 person(titled(f("dane_dataur"), 7, "Data urodzenia", "Data urodzenia", naturalPerson)),
                 person(textBox(f("dane_imieo"), 8, "Imię ojca", 30, "Imię ojca", naturalPerson)),
                 person(textBox(f("dane_imiem"), 8, "Imię matki", 30, "Imię matki", naturalPerson)),
                 person(textBox(f("dane_pesel"), 9, "PESEL", 11, "Numer identyfikacyjny PESEL", naturalPerson))}),
            section(" B.2. Adres siedziby / Adres zamieszkania podatnika", std::move(seat))});
}

// Tab C asks for the reason in box 20 and, for one of the reasons only, for the previous authority
// in box 21.
Tab reason()
{
    // Box 21 is enabled only while box 20 holds 4, the change of residence or seat, so the fourth
    // button must stay fourth. A new record starts with 1 in box 20, which leaves box 21 disabled
    // until the user picks reason 4.
    return tab("C",
        {section(" C. Obowiązek składania deklaracji",
            {reportingOptions(p(20), 20, "Przyczyna złożenia",
                 {"1. deklaracja składana w terminie do 15 lutego roku podatkowego",
                     "2. powstanie obowiązku podatkowego w trakcie roku podatkowego",
                     "3. wygaśnięcie obowiązku podatkowego", "4. zmiana miejsca zamieszkania lub siedziby",
                     "5. korekta deklaracji", "6. przedłużenie okresu czasowego wycofania pojazdu z ruchu"},
                 "Przyczyny złożenia deklaracji",
                 "Deklarację składa się co roku do 15 lutego za dany rok podatkowy, a gdy obowiązek podatkowy "
                 "powstał w ciągu roku, w terminie 14 dni od jego powstania; także gdy obowiązek wygasa, gdy "
                 "zmienia się miejsce zamieszkania lub siedziba podatnika, przy korekcie oraz przy przedłużeniu "
                 "czasowego wycofania pojazdu z ruchu."),
                textBox(f("p21"), 21, "Poprzedni organ", 240,
                    "Nazwa i adres siedziby organu podatkowego, w którym poprzednio składano deklarację na podatek "
                    "od środków transportowych",
                    "(należy wypełnić w przypadku zaznaczenia kwadratu nr 4 w poz.20)")
                    .enabledWhen(p(20) == 4)})});
}

/// One kind of vehicle of part D: its caption, the first of its four boxes, what it is and what column b counts.
struct Category {
    // The caption is written out in full, box number included, so it has to be changed together
    // with the number in the next member.
    const char* caption;
    // The row takes this number and the three after it: 22 stands for boxes 22 to 25. The record
    // creates its fields in the same steps of four, from 22 to 81.
    int first;
    // UTF-8 text that the row only points to. It has to stay alive until categories() has turned
    // it into a QString.
    const char* description;
    // Help for column b. Its text also decides whether the row is treated as a bus row, see
    // categories().
    const char* counted;
};

// Serves both as help text and as the mark of a bus row. The rows D.6 and D.7 spell the same
// sentence as a literal, and the three have to stay identical, or those rows would lose their
// special treatment.
const QString seats = QStringLiteral("Włączając siedzenie kierowcy.");

// Turns each category into a grid row of four boxes: three counts and the tax. The texts are
// converted to QString on the way, so the grid keeps no pointer into the rows passed in.
Grid categories(std::initializer_list<Category> rows)
{
    Grid grid{{"Kolumna b", "Kolumna c", "Kolumna d", "Podatek"}, {}};
    for (const Category& category : rows) {
        const QString description = QString::fromUtf8(category.description);
        // Bus rows are recognised by comparing the text, as Category has no flag for them.
        const bool buses = QString::fromUtf8(category.counted) == seats;
        // Makes the box at an offset of 0 to 3 from the first number of the row. For a row
        // starting at 46, offset 3 gives box 46 + 3 = 49, its tax. The help title joins the
        // description of the vehicles with what the column holds. In a bus row the note on the
        // driver's seat replaces the help of all four columns.
        const auto cell = [&](int offset, const QString& column, const QString& ending, const QString& help) {
            const int number = category.first + offset;
            return titled(p(number), number, column, description + " - " + ending, buses ? seats : help);
        };
        // Shared by the three count columns, whose fields are integers in the record. The fourth
        // column is a currency field and takes the amount mask instead.
        const QString count = QStringLiteral("999,999");
        // Columns c and d carry the same title, since both count vehicles in joint ownership.
        // Their help texts tell them apart: c is for the co-owner entered first in the
        // registration certificate, d for one who is not.
        grid.rows.push_back({QString::fromUtf8(category.caption),
            {cell(0, "Kolumna b", "Liczba pojazdów niepozostających we współwłasności",
                 QString::fromUtf8(category.counted))
                    .mask(count),
                cell(1, "Kolumna c", "Liczba pojazdów pozostających we współwłasności",
                    "Wypełnia współwłaściciel wpisany jako pierwszy w dowodzie rejestracyjnym pojazdu.")
                    .mask(count),
                cell(2, "Kolumna d", "Liczba pojazdów pozostających we współwłasności",
                    "Wypełnia współwłaściciel niewpisany jako pierwszy w dowodzie rejestracyjnym pojazdu.")
                    .mask(count),
                cell(3, "Podatek", "Kwota podatku",
                    "Należy podać kwotę podatku (bez zaokrąglenia) dla wszystkich pojazdów danego rodzaju.")
                    .mask(masks::sheetAmount)}});
    }
    return grid;
}

// Column b help of the three lorry rows below 12 tonnes. This and the texts after it are plain
// character pointers because that is what Category takes.
const char* const owed = "Wykazuje się wyłącznie pojazdy, od których podatnik jest obowiązany zapłacić podatek (bez "
                         "pojazdów zwolnionych ustawowo lub uchwałą rady gminy), każdy rodzaj osobno.";
// The three axle notes explain the same point for each kind of vehicle: the axles of the vehicle
// itself are counted, not those of the whole combination.
const char* const trucksAxles = "Liczba osi samochodu ciężarowego, nie zespołu pojazdów.";
const char* const tractorsAxles = "Liczba osi ciągnika siodłowego lub balastowego, nie zespołu pojazdów.";
const char* const trailersAxles = "Liczba osi przyczepy lub naczepy, nie zespołu pojazdów.";
// Common beginning of the descriptions of D.13 to D.15. It ends without a full stop because the
// number of axles is appended to it.
const char* const heavyTrailers = "Przyczepy i naczepy, które łącznie z pojazdem silnikowym posiadają dopuszczalną "
                                  "masę całkowitą równą lub wyższą niż 12 ton, z wyjątkiem związanych wyłącznie z "
                                  "działalnością rolniczą prowadzoną przez podatnika podatku rolnego";
// Common beginning of the descriptions of D.11 and D.12, completed in the same way.
const char* const heavyTractors = "Ciągniki siodłowe i balastowe przystosowane do używania łącznie z naczepą lub "
                                  "przyczepą o dopuszczalnej masie całkowitej zespołu pojazdów równej lub wyższej "
                                  "niż 12 ton";

// The first ten kinds, boxes 22 to 61, in two grids. The mass ranges meet without overlapping: a
// lorry of exactly 5.5 tonnes belongs to D.1, one of exactly 9 tonnes to D.2, and one of exactly
// 12 tonnes leaves the first grid for D.8 to D.10, where the number of axles decides.
Tab lighterVehicles()
{
    return tab("D.1-10",
        {section(" D. Dane dotyczące przedmiotów opodatkowania",
             {categories({{"D.1. Masa 3.5-5.5 t (22):", 22,
                              "Samochody ciężarowe o dopuszczalnej masie całkowitej powyżej 3,5 tony do 5,5 tony "
                              "włącznie",
                              owed},
                 {"D.2. Masa 5.5-9 t (26):", 26,
                     "Samochody ciężarowe o dopuszczalnej masie całkowitej powyżej 5,5 tony do 9 ton włącznie", owed},
                 {"D.3. Masa 9-12 t (30):", 30,
                     "Samochody ciężarowe o dopuszczalnej masie całkowitej powyżej 9 ton i poniżej 12 ton", owed},
                 {"D.4. Ciągniki 3.5-12 (34):", 34,
                     "Ciągniki siodłowe i balastowe przystosowane do używania łącznie z naczepą lub przyczepą o "
                     "dopuszczalnej masie całkowitej zespołu pojazdów od 3,5 tony i poniżej 12 ton",
                     "Wykazuje się liczbę ciągników, nie zespołów pojazdów; poz. 34 do 37 wypełnia właściciel lub "
                     "współwłaściciel ciągników technicznie przystosowanych do ciągnięcia przyczepy lub naczepy."},
                 {"D.5. Przyczepy 7-12 (38):", 38,
                     "Przyczepy i naczepy, które łącznie z pojazdem silnikowym posiadają dopuszczalną masę "
                     "całkowitą od 7 ton i poniżej 12 ton, z wyjątkiem związanych wyłącznie z działalnością "
                     "rolniczą prowadzoną przez podatnika podatku rolnego",
                     "Wykazuje się liczbę przyczep i naczep, nie zespołów pojazdów."},
                 {"D.6. Autobysy < 30 (42):", 42, "Autobusy z liczbą miejsc do siedzenia mniejszą niż 30",
                     "Włączając siedzenie kierowcy."},
                 {"D.7. Autobysy > 30 (46):", 46, "Autobusy z liczbą miejsc do siedzenia równą i wyższą niż 30",
                     "Włączając siedzenie kierowcy."}})}),
            section(" Samochody ciężarowe o dpuszczalnej masie całkowitej >= 12 ton",
                {categories({{"D.8. Dwie osie (50):", 50,
                                 "Samochody ciężarowe o dopuszczalnej masie całkowitej równej lub wyższej niż 12 "
                                 "ton - Dwie osie",
                                 trucksAxles},
                    {"D.9. Trzy osie (54):", 54,
                        "Samochody ciężarowe o dopuszczalnej masie całkowitej równej lub wyższej niż 12 ton - Trzy "
                        "osie",
                        trucksAxles},
                    {"D.10. Cztery osie i > (58):", 58,
                        "Samochody ciężarowe o dopuszczalnej masie całkowitej równej lub wyższej niż 12 ton - "
                        "Cztery osie i więcej",
                        trucksAxles}})})});
}

// The last five kinds, boxes 62 to 81, followed by the total and the two instalments. The last row
// starts at 78 and so ends at 81, directly before the total in box 82.
Tab heavierVehiclesAndTax()
{
    // The common texts become QStrings so that the axle ending can be appended, and are then
    // encoded back to UTF-8 for Category.
    const QString tractors = QString::fromUtf8(heavyTractors);
    const QString trailers = QString::fromUtf8(heavyTrailers);
    // These byte arrays are named locals because the rows hold only the pointers from constData().
    // They have to outlive the calls of categories() below, so they must not be replaced by
    // pointers taken from temporaries in earlier statements.
    const QByteArray tractors2 = (tractors + " - Dwie osie").toUtf8();
    const QByteArray tractors3 = (tractors + " - Trzy osie i więcej").toUtf8();
    const QByteArray trailers1 = (trailers + " - Jedna oś").toUtf8();
    const QByteArray trailers2 = (trailers + " - Dwie osie").toUtf8();
    const QByteArray trailers3 = (trailers + " - Trzy osie i więcej").toUtf8();
    // Shared by boxes 83 and 84. Instalments are entered in whole zlotys, while the tax in the
    // rows of part D is given without rounding.
    const QString instalment = QStringLiteral("Należy wpisać kwotę raty podatku po zaokrągleniu do pełnych złotych.");
    // Only the total in box 82 is marked as computed. The two instalments carry no such mark.
    return tab("D.11-15, E",
        {section(" Ciągniki do używania z naczepą lub przyczepą o masie zespołu >= 12 ton",
             {categories({{"D.11. Dwie osie (62):", 62, tractors2.constData(), tractorsAxles},
                 {"D.12. Trzy osie i > (66):", 66, tractors3.constData(), tractorsAxles}})}),
            section(" Przyczepy i naczepy, które łącznie z pojazdem mają masę >= 12 ton",
                {categories({{"D.13. Jedna oś (70):", 70, trailers1.constData(), trailersAxles},
                    {"D.14. Dwie osie (74):", 74, trailers2.constData(), trailersAxles},
                    {"D.15. Trzy osie i > (78):", 78, trailers3.constData(), trailersAxles}})}),
            section(" E. Kwota podatku",
                {titled(p(82), 82, "Razem kwota podatku", "Razem kwota podatku",
                     "Suma kwot z kolumny \u201ePodatek\u201d części D.")
                        .mask(masks::sheetAmount)
                        .computed(),
                    titled(p(83), 83, "Kwota I raty podatku do zapłaty", "Kwota I raty podatku do zapłaty", instalment)
                        .mask(masks::sheetAmount),
                    titled(
                        p(84), 84, "Kwota II raty podatku do zapłaty", "Kwota II raty podatku do zapłaty", instalment)
                        .mask(masks::sheetAmount)})});
}

// The last tab shows the number of annexes and takes the statement of the person who signs. Box 85
// is marked as computed; with three vehicles to an annex, seven vehicles need three annexes. The
// lengths 30 and 81 of the name boxes repeat those of the record.
Tab annexesAndStatement()
{
    return tab("F, G",
        {section(" F. Informacja o załącznikach",
             {titled(f("info_dt1a"), 85, "Liczba DT-1/A", "Liczba składanych załączników DT-1/A",
                 "Jeden załącznik DT-1/A zawiera dane trzech środków transportowych; przy większej liczbie "
                 "pojazdów należy złożyć odpowiednio więcej załączników.")
                     .mask(masks::attachments)
                     .computed()}),
            section(" G. Oświadczenie podatnika / osoby reprezentującej podatnika",
                {textBox(f("info_imie"), 86, "Imię", 30, "Imię"),
                    textBox(f("info_nazwisko"), 87, "Nazwisko", 81, "Nazwisko"),
                    titled(f("info_data"), 88, "Data wypełnienia", "Data wypełnienia", "(dzień - miesiąc - rok)")})});
}

} // namespace

// Puts the tabs together in the order of the paper form's parts; the order in this list is the
// order of the boxes from 4 to 88, apart from the NIP, which is box 1 but stands in tab B.
Page page()
{
    return {"pagForm",
        {yearAndAuthority(), taxpayer(), reason(), lighterVehicles(), heavierVehiclesAndTax(), annexesAndStatement()}};
}

} // namespace tarvo::forms::dt1_03
