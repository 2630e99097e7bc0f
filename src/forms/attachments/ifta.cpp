// The IFT/A kind: its layout, its accounts in the Ministry's boxes and the SWIFT rules of an account.
#include "forms/attachments/ifta.h"

#include "core/clock.h"
#include "declaration/document.h"
#include "declaration/rule.h"
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"
#include "xml/qsxml.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Node;
using declaration::ministry::Read;

// Lays out a sheet with two accounts and maps an account to a run of fourteen P_ boxes, in both
// directions. The field names made here from a prefix are shared by the layout, the writer, the
// reader and the SWIFT rules, so the same code serves an account under another prefix. From first
// box 15, the type is P_15, the kind one of P_16, P_17 and P_19 to P_21, the SWIFT flag P_18, the
// number P_22, the SWIFT code P_23, the payment type P_24 and the amounts P_25 to P_28. Writer and
// reader work out these offsets separately and must change together.
Account Account::prefixed(const QString& prefix)
{
    return {prefix + "typrach", prefix + "rodzajkodu", prefix + "czyswift", prefix + "nrrach", prefix + "kodswift",
        prefix + "typplatn", prefix + "dochodzw", prefix + "dochodop", prefix + "stawka", prefix + "podatek"};
}

Layout iftaLayout(const QString& cursor)
{
    // The default is given as a function, not as a fixed date: it yields 1 January of the year of
    // today(), so 17 May 2024 gives 1 January 2024.
    const Default firstOfThisYear([] { return Value(QDate(today().year(), 1, 1)); });
    Layout layout(cursor);
    layout.date("info_okresod", firstOfThisYear)
        .date("info_okresdo", Default::today())
        .text("dane_nip", 13)
        .integer("dane_rodzaj", 2)
        .text("dane_nazwa", 240)
        .text("dane_regon", 14)
        .text("dane_nazwisko", 81)
        .text("dane_imie", 30)
        .date("dane_dataur")
        .text("dane_pesel", 11)
        .integer("odb_rodzaj", 2)
        .text("odb_nazwa", 240)
        .text("odb_nazwaskr", 70)
        .date("odb_datadzial")
        .text("odb_nazwisko", 81)
        .text("odb_imie", 30)
        .text("odb_imieo", 30)
        .text("odb_imiem", 30)
        .date("odb_dataur")
        .text("odb_miejsceur", 56)
        .text("odb_krajurid", 2)
        .text("odb_krajur", 50);
    // A new account starts with type 6, number kind 1 and payment type A. These three are
    // therefore filled even in an account that nobody has entered, and only its other fields can
    // tell whether it is in use.
    for (const char* prefix : {"r1_", "r2_"}) {
        const Account account = Account::prefixed(QLatin1String(prefix));
        layout.integer(account.type, 6)
            .integer(account.kind, 1)
            .integer(account.swift, 0)
            .text(account.number, 240)
            .text(account.swiftCode, 240)
            .text(account.payment, 1, "A")
            .currency(account.exempt, 0)
            .currency(account.taxable, 0)
            .number(account.rate, 6, 2, 0)
            .currency(account.tax, 0)
            .choices(account.type, accountTypes())
            .choices(account.kind, numberKinds())
            .choices(account.payment, paymentTypes());
    }
    return layout;
}

Kind ifta()
{
    return std::make_shared<const AttachmentKind>(
        ownxml::ifta(AttachmentKind("IFT/A", iftaLayout("c_ifta"), AttachmentKind::Sheets::Many)));
}

namespace {

QString box(int number)
{
    return QStringLiteral("P_%1").arg(number);
}

/// The boxes of the number's kinds 1 to 5, with the SWIFT box between OBAN and ISIN.
std::vector<int> kindBoxes(int firstBox)
{
    // The place in this list plus one is the kind's code: from first box 15, kind 3 is P_19,
    // because P_18 is left to the SWIFT flag.
    return {firstBox + 1, firstBox + 2, firstBox + 4, firstBox + 5, firstBox + 6};
}

} // namespace

std::vector<Node> accountBoxes(const Cursor& cursor, const Account& account, int firstBox)
{
    std::vector<Node> nodes{element(box(firstBox), cursor[account.type])};
    int kind = 0;
    // The counter rises once a box, so the five conditions compare the kind with 1 to 5 in turn
    // and at most one of the boxes is written.
    for (const int number : kindBoxes(firstBox))
        nodes.push_back(element(box(number), "1").when(cursor[account.kind] == ++kind));
    nodes.push_back(element(box(firstBox + 7), cursor[account.number]));
    // One condition covers both boxes, so a SWIFT code left in the row without its flag is not
    // written.
    nodes.push_back(
        Node::group({element(box(firstBox + 3), "1"), element(box(firstBox + 8), cursor[account.swiftCode])})
            .when(cursor[account.swift] == 1));
    nodes.push_back(element(box(firstBox + 9), cursor[account.payment]));
    // The amounts take consecutive boxes in the order listed, P_25 to P_28 from first box 15;
    // reordering the list would put them in the wrong boxes.
    int place = firstBox + 10;
    for (const QString& amount : {account.exempt, account.taxable, account.rate, account.tax})
        nodes.push_back(element(box(place++), cursor[amount]));
    return nodes;
}

std::vector<Read> readAccountBoxes(const Account& account, int firstBox)
{
    const std::vector<int> kinds = kindBoxes(firstBox);
    // The step runs after this function has returned, so it holds its own copies of the box list
    // and the field name.
    std::vector<Read> steps{Read::field(box(firstBox), account.type),
        Read::custom([kinds, field = account.kind](const QsXml& xml, const QString& path, Row& row) {
            // The index counts from 0 and the kinds from 1: a 1 in the third box stores kind 3.
            // The first hit ends the search, so of two marked boxes the lower kind wins.
            for (size_t kind = 0; kind < kinds.size(); ++kind)
                if (xml.getNodeText(path + u'/' + box(kinds[kind])).text().trimmed() == u"1") {
                    row.set(field, int(kind) + 1);
                    return;
                }
        })};
    // Seven fields follow without a gap, from firstBox + 7 to firstBox + 13. The SWIFT flag at
    // firstBox + 3 lies outside this run and has its own step.
    int place = firstBox + 7;
    for (const QString& field : {account.number, account.swiftCode, account.payment, account.exempt, account.taxable,
             account.rate, account.tax})
        steps.push_back(Read::field(box(place++), field));
    steps.push_back(Read::field(box(firstBox + 3), account.swift));
    return steps;
}

std::vector<Rule> swiftRules(const Cursor& cursor, const Account& account)
{
    const Expr withSwift = cursor[account.kind] == 1 || cursor[account.kind] == 2;
    // These assignments build rules and change no row here. Kind 3 with the flag at 1 clears both
    // fields: the second condition tests the kind as well, so it does not depend on the flag
    // having been cleared first.
    return {(cursor[account.swift] = 0).when(!withSwift),
        (cursor[account.swiftCode] = Expr(QString())).when(!(cursor[account.swift] == 1 && withSwift))};
}

std::vector<Choice> accountTypes()
{
    return {{1, "indywidualny, bez współudziału"}, {2, "wspólny z równymi udziałami"},
        {3, "wspólny, gdzie podaje się rzeczywistą wielkość udziału"}, {4, "wspólny, gdzie podaje się ogólną kwotę"},
        {5, "wspólny z udziałem nieznanym"}, {6, "brak informacji o typie rachunku"}};
}

// The codes follow the order of kindBoxes, and swiftRules relies on 1 and 2 being IBAN and OBAN.
std::vector<Choice> numberKinds()
{
    return {{1, "IBAN"}, {2, "OBAN"}, {3, "ISIN"}, {4, "OSIN"}, {5, "INNY"}};
}

std::vector<Choice> paymentTypes()
{
    // The second caption has two blanks before "lub", as the form prints it.
    return {{"A", "A. faktycznego odbiorcy, o których mowa w art.42c ust.5 pkt 1 ustawy"},
        {"B", "B. faktycznego odbiorcy, o których mowa w art.42c ust.5 pkt 2  lub 4 ustawy"},
        {"C",
            "C. o których mowa w art.42c ust.5 ustawy, wypłacane lub zapisane na dobro rachunku pośredniego "
            "odbiorcy"},
        {"D",
            "D. o których mowa w art.42c ust.5 pkt 3 i 4 ustawy w sytuacji, o której mowa w art.42c ust.6 pkt 1 "
            "ustawy"},
        {"E", "E. faktycznego odbiorcy, o których mowa w art.42c ust.5 pkt 3 ustawy"}};
}

} // namespace tarvo::forms::attachments
