// The seven tabs of a DT-1/A annex: the copied taxpayer with the annex number, then two tabs for each of its three
// vehicles.
#include "forms/blocks/boxes.h"
#include "forms/dt1_03/dt1_03.h"

namespace tarvo::forms::dt1_03 {

using namespace declaration;

namespace {

// Field names built below are looked up in this record. The rules of the declaration address the
// same record, so a field renamed here has to be renamed there as well.
const Cursor annex("c_dt1a");
const QString legalPerson = QStringLiteral("dotyczy podatnika niebędącego osobą fizyczną");
const QString naturalPerson = QStringLiteral("dotyczy podatnika będącego osobą fizyczną");
const QString date = QStringLiteral("(dzień - miesiąc - rok)");
const QString documents = QStringLiteral(
    "Dane podaje się oddzielnie dla każdego środka transportowego, na podstawie dowodu rejestracyjnego oraz innych "
    "dokumentów, np. karty pojazdu, wyciągu ze świadectwa homologacji, umowy sprzedaży, zaświadczenia o badaniu "
    "technicznym albo decyzji o czasowym wycofaniu pojazdu z ruchu lub ponownym dopuszczeniu do ruchu.");

// The base of the text boxes on this page. The label is used as given, so callers include the box
// number and the colon themselves.
Box titled(const FieldExpr& field, const QString& label, const QString& title, const QString& text = {})
{
    Box made(Box::Kind::Text, field);
    made.labelled(label).help(title, text);
    return made;
}

/// A copy of the declaration's taxpayer: shown, never typed, and passed over by Tab.
Box copied(const QString& field, const QString& label, const QString& title, const QString& text)
{
    return titled(annex[field], label, title, text).computed();
}

// The button list is counted from 1, and the conditions below compare the stored field with that
// position. Reordering the captions would change what the stored values mean.
Box options(const FieldExpr& field, const QString& label, const QStringList& buttons, const QString& title,
    const QString& text = {})
{
    Box group(Box::Kind::Options, field);
    group.labelled(label).buttons(buttons).help(title, text);
    return group;
}

Tab taxpayer()
{
    // 2 is the second button, "osoba fizyczna". This is an expression handed to the boxes and not
    // a value read now, so visibility follows the record.
    const Expr natural = annex["dane_rodzaj"] == 2;
    // The first set of boxes is shown for every kind other than 2, so a unit without legal
    // personality (3) sees the same boxes as a legal person (1). The two conditions are exact
    // opposites and one set is visible at a time, which lets both use the numbers 6, 7 and 8.
    const auto legal = [&](Box box) { return box.visibleWhen(!natural); };
    const auto person = [&](Box box) { return box.visibleWhen(natural); };
    // The annex number and NIP have no condition because they apply to every taxpayer. Neither has
    // the kind, on which the other boxes depend; it is read-only, as the annex takes it from the
    // declaration.
    return tab("A",
        {section(" Załącznik DT-1/A",
             {titled(annex["info_zalno"], "Nr załącznika (4):", "Numer załącznika").mask(masks::sheet).readOnly()}),
            section(" A. Dane podatnika",
                {copied("dane_nip", "NIP (1):", "Numer Identyfikacji Podatkowej podatnika",
                     "Numer NIP należy podać wraz z kreskami, tak jak w zaświadczeniu o jego nadaniu."),
                    options(annex["dane_rodzaj"], "Rodzaj podatnika (5):",
                        {"osoba prawna", "osoba fizyczna", "jednostka organizacyjnabez osobowości prawnej"},
                        "Rodzaj podatnika")
                        .readOnly(),
                    legal(copied("dane_nazwa", "Nazwa pełna (6):", "Nazwa pełna", legalPerson)),
                    legal(copied("dane_nazwaskr", "Nazwa skrócona (7):", "Nazwa skrócona", legalPerson)),
                    legal(copied("dane_regon", "REGON (8):", "Numer identyfikacyjny REGON", legalPerson)),
                    person(copied("dane_nazwisko", "Nazwisko (6):", "Nazwisko", naturalPerson)),
                    person(copied("dane_imie", "Imię (6):", "Pierwsze imię", naturalPerson)),
                    person(copied("dane_dataur", "Data urodzenia (6):", "Data urodzenia", naturalPerson)),
                    person(copied("dane_imieo", "Imię ojca (7):", "Imię ojca", naturalPerson)),
                    person(copied("dane_imiem", "Imię matki (7):", "Imię matki", naturalPerson)),
                    person(copied("dane_pesel", "PESEL (8):", "Numer identyfikacyjny PESEL", naturalPerson))})});
}

/// The two tabs of vehicle k: boxes 1 to 12, then 13 to 22.
std::vector<Tab> vehicle(int k)
{
    // The braces in the pattern mark the place of the vehicle's number: "p17{}" gives "p172" for
    // vehicle 2, and a letter after the braces stays at the end. The rules build the same names
    // for boxes 17 and 18, so both spellings must agree.
    const auto field = [k](const char* pattern) {
        return annex[declaration::numbered(QString::fromLatin1(pattern), k)];
    };
    // The number given here only goes into the label, as in "Numer VIN (5):". It has to match the
    // pattern by hand, since neither is derived from the other.
    const auto box = [&](const char* pattern, int number, const QString& caption, const QString& title,
                         const QString& text = {}) {
        return titled(field(pattern), QStringLiteral("%1 (%2):").arg(caption).arg(number), title, text);
    };
    // Shared by the three mass boxes, 13 to 15, which are all given in tonnes.
    const QString mass = QStringLiteral("99.9");
    const QString heading = QStringLiteral(" B.%1. Dane szczegółowe dotyczące środka transportowego").arg(k);

    // Its field is the box 20 name with an "a" at the end, so the certificate is stored apart from
    // the choice that calls for it.
    Box euro =
        options(field("p20{}a"), "Rodzaj certyfikatu", {"Euro 0", "Euro 1", "Euro 2", "Euro 3", "Euro 4", "Euro 5"},
            "Rodzaj certyfikatu.", "Należy określć w przypadku wybrania w poz.20 opcji nr 1.");
    // The certificate can be chosen only while box 20 holds 1, the Euro certificate option. The
    // condition is set before the pair below takes the box.
    euro.enabledWhen(field("p20{}") == 1);
    // Joins the two groups into one item, so the certificate stands beside the choice it depends
    // on. It is prepared here to keep the list of the second tab readable.
    const Pair environment{"Środowisko natur. (20):",
        options(field("p20{}"),
            "Środowisko natur. (20):", {"1. Certfikat Euro (EKGONZ)", "2. instalacja gazowa", "3. inne"},
            "Wpływ pojazdu silnikowego na środowisko naturalne",
            "W przypadku wybrania opcji nr 1 należy zaznaczyć jedną z opcji określających rodzaj certyfikatu."),
        ">", euro};

    // The kind of VIN is an extra field of box 5 and has no number of its own, so the count goes
    // on with 6 after it. The date boxes are ordinary text boxes whose help gives the order of
    // day, month and year.
    Tab first = tab(QStringLiteral("B.%1").arg(k),
        {section(heading,
            {options(field("p1{}"), "Własność (1):",
                 {"1. właściciel", "2. współwłaściciel wpisany jako pierwszy w dowodzie rejestracyjnym",
                     "3. współwłaściciel niewpisany jako pierwszy w dowodzie rejestr."},
                 "Dane dotyczące własności albo współwłasności", documents),
                options(field("p2{}"), "Rodzaj środka (2):",
                    {"1. samochód ciężarowy", "2. ciągnik siodłowy", "3. ciągnik balastowy", "4. przyczepa",
                        "5. naczepa", "6. autobus"},
                    "Rodzaj środka transportowego", documents),
                box("p3{}", 3, "Data pierwszej rej.", "Data pierwszej rejestracji na terytorium RP", date),
                box("p4{}", 4, "Numer rejestracyjny", "Numer rejestracyjny pojazdu", documents).maxLength(240),
                box("p5{}", 5, "Numer VIN", "Numer Identyfikacyjny VIN", documents).maxLength(240),
                options(field("p5{}a"), "Rodzaj numeru VIN :", {"nadwozia", "podwozia", "ramy"},
                    "Rodzaj Numeru Identyfikacyjnego VIN", "(nadwozia, podwozia lub ramy)"),
                box("p6{}", 6, "Marka, model", "Marka, typ, model pojazdu", documents).maxLength(240),
                box("p7{}", 7, "Rok produkcji", "Rok produkcji", documents).mask(masks::year).maxLength(4),
                box("p8{}", 8, "Data nabycia", "Data nabycia", date),
                box("p9{}", 9, "Data zbycia", "Data zbycia", date),
                box("p10{}", 10, "Data wycofania", "Data czasowego wycofania z ruchu", date),
                box("p11{}", 11, "Data dopuszczenia", "Data ponownego dopuszczenia do ruchu", date),
                box("p12{}", 12, "Data wyrejestr.", "Data wyrejestrowania", date)})});

    // Box 18 is open only while box 17 holds 2, the suspension equivalent to a pneumatic one. This
    // condition only controls input; the emptying is done by a rule of the declaration, which
    // clears the description when the kind changes to something other than 2. Both tests must use
    // the same value.
    Tab second = tab(QStringLiteral("B.%1 c.d.").arg(k),
        {section(heading + " c.d.",
            {box("p13{}", 13, "Dopuszczalna masa", "Dopuszczalna masa całkowita pojazdu", "(w tonach)").mask(mass),
                box("p14{}", 14, "Masa ciągnika", "Masa własna ciągnika siodłowego", "(w tonach)").mask(mass),
                box("p15{}", 15, "Masa zespołu", "Dopuszczalna masa całkowita zespołu pojazdów", "(w tonach)")
                    .mask(mass),
                box("p16{}", 16, "Liczba osi", "Liczba osi pojazdu", documents).mask(masks::attachments),
                options(field("p17{}"), "Rodzaj zawieszenia (17):",
                    {"1. pneumatyczne", "2. równoważne z pneumatycznym", "3. inny system zawieszenia"},
                    "Rodzaj zawieszenia", documents),
                box("p18{}", 18, "Opis zawieszenia", "Opis rodzaju zawieszenia",
                    "(należy wypełnić w przypadku wybrania w poz.17 opcji nr 2)")
                    .maxLength(240)
                    .enabledWhen(field("p17{}") == 2),
                box("p19{}", 19, "Liczba miejsc siedz.", "Liczba miejsc do siedzenia", "(dotyczy autobusów)")
                    .mask(masks::attachments),
                environment,
                box("p21{}", 21, "Kwota podatku", "Kwota podatku",
                    "Kwoty podatku za cały rok podatkowy, gdy deklarację składa się do 15 lutego roku podatkowego; "
                    "w pozostałych przypadkach kwoty należne na dzień złożenia deklaracji lub jej korekty.")
                    .mask(masks::sheetAmount),
                box("p22{}", 22, "Kwota podatku zapłaconego", "Kwota podatku zapłaconego",
                    "Wypełnia się w przypadku wygaśnięcia obowiązku podatkowego, zmiany miejsca zamieszkania lub "
                    "siedziby podatnika albo złożenia korekty deklaracji.")
                    .mask(masks::sheetAmount)})});
    // The order matters, because the page appends the tabs as they come: "B.1" and then "B.1
    // c.d.".
    return {first, second};
}

} // namespace

Page annexPage()
{
    Page page{"pagDt1a", {taxpayer()}};
    // Two tabs for each of three vehicles follow the taxpayer's tab, which makes 1 + 3 * 2 = 7.
    // The rules that clear the suspension's description also run from 1 to 3, so the two loops
    // have to cover the same vehicles. The tabs are moved out of a vector that exists only for
    // this loop.
    for (int k = 1; k <= 3; ++k)
        for (Tab& tab : vehicle(k))
            page.tabs.push_back(std::move(tab));
    return page;
}

} // namespace tarvo::forms::dt1_03
