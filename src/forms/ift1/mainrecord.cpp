// The registry rows and the main record `c_form` of IFT-1 and IFT-1R, field by field as the paper form numbers them.
#include "forms/blocks/payer.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;
using Type = FieldType;

Edition plain()
{
    return {"IFT-1", "ift1_07", true};
}

Edition annual()
{
    return {"IFT-1R", "ift1r_07", false};
}

FormInfo info(const Edition& edition)
{
    return {.type = edition.type,
        .version = 7,
        .variant = 1,
        .group = "PIT",
        .name = "Informacja " + edition.type,
        // Both forms bear the same title, spelled as the form spells it.
        .description = "Informacja o wysokości przychodu (dochodu) uzyskanego przez osoby fizyczne niemające w "
                       "polsce miejsca zamieszkania",
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1760",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2011, 12, 31),
        .filedElectronically = true,
        .report = edition.report,
        .documentName = "Informacja"};
}

Layout mainRecord(const Edition& edition)
{
    Layout form("c_form");
    // 4, 5, the office 6, the purpose 7, the signatory 76 and 77, the date 78.
    payer::addInformationHead(form);
    payer::addPayer(form);          // 1 and 8 to 19
    form.text("odb_nazwisko", 81)   // 20
        .text("odb_imie", 30)       // 21
        .text("odb_imieo", 30)      // 22
        .text("odb_imiem", 30)      // 23
        .date("odb_dataur")         // 24
        .text("odb_miejsceur", 56)  // 25
        .text("odb_numerid", 50)    // 26
        .integer("odb_rodzajid", 1) // 27
        .text("odb_rodzajidtxt", 50)
        .text("odb_rodzidkrajid", 2) // 27, the country that issued it
        .text("odb_rodzidkraj", 50)
        .text("odb_krajid", 2) // 28 to 33
        .text("odb_kraj", 50)
        .text("odb_miejscowosc", 56)
        .text("odb_kod", 8)
        .text("odb_ulica", 65)
        .text("odb_nrdomu", 9)
        .text("odb_nrlokalu", 10)
        .choices("odb_rodzajid", identificationKinds());
    // Section D: each row's third box is its rate in per cent.
    form.amounts(34, 73);
    for (int row = 1; row <= 10; ++row)
        form.except(firstBoxOfRow(row) + 2, Type::number(6, 2));
    if (edition.requestDate)
        form.date("p74");
    form.date("p75");
    return form;
}

std::vector<Choice> identificationKinds()
{
    std::vector<Choice> kinds{{1, "numer identyfikacyjny TIN"}};
    for (Choice& document : payer::identityDocuments())
        kinds.push_back(std::move(document));
    return kinds;
}

Expr identificationKindText(const Expr& code)
{
    return payer::captionOf(identificationKinds(), code);
}

const std::vector<IncomeKind>& incomeKinds()
{
    static const std::vector<IncomeKind> kinds{
        {8, "Żegluga", "Dochody z żeglugi morskiej, żeglugi śródlądowej i transportu lotniczego"},
        {10, "Dywidendy", "Dywidendy"},
        {11, "Odsetki", "Odsetki"},
        {12, "Licencje", "Należności licencyjne"},
        {14, "Wolne zawody", "Dochód z wykonywania wolnych zawodów"},
        {16, "Dyrektorzy", "Wynagrodzenie dyrektorów"},
        {17, "Sztuka lub sport", "Dochód z działalności artystycznej lub sportowej"},
        {18, "Emerytury", "Dochód z emerytury lub renty i innych podobnych świadczeń"},
        {21, "Inne", "Inne dochody"},
        {99, "wg art.29-30a", "Przychód określony zgodnie z art.29-30a ustawy"},
    };
    return kinds;
}

} // namespace tarvo::forms::ift1
