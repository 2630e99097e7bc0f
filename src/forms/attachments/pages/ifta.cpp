// The page of IFT/A: the header of its information, shown only on a sheet and typed on its own, and two accounts.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

// Builds three tabs, a header and two accounts, either for a sheet or for the information on its
// own; the caller picks the use and supplies the cursor the fields are read through. The use
// changes the header's boxes and the captions, while the accounts have the same boxes both ways.
// Within the header, the kind of agent and of recipient decides which boxes are visible. Each
// account is made as one flat list by accountItems, which accountTab then cuts into two sections
// by position.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");
// This and the next text are help lines under a box; the conditions that show or hide boxes are
// legalAgent and legalRecipient in header.
const QString legal = QStringLiteral("podmiot niebędący osobą fizyczną");
const QString natural = QStringLiteral("podmiot będący osobą fizyczną");

// Takes a copy and returns it with the condition set, so a box can be wrapped in place inside a
// list.
Box ofKind(Box box, const Expr& shown)
{
    return box.visibleWhen(shown);
}

/// The period, the paying agent and the recipient: on a sheet a copy of the information's, which only the
/// information changes; on its own typed, with the country of birth chosen from the dictionary.
Tab header(const Cursor& sheet, IftaUse use)
{
    const bool onItsOwn = use == IftaUse::OnItsOwn;
    // The one place where the two uses part for the copied texts: typed and silent on its own,
    // computed on a sheet. The lambda returns a copy of the box, so its local variable does not
    // escape.
    const auto copied = [&](const QString& field, int number, const QString& caption, const QString& title,
                            const QString& help) {
        Box box = numbered(sheet[field], number, caption);
        box.help(title, help);
        return onItsOwn ? box.silent() : box.computed();
    };
    // Left without silent() on its own, unlike the typed texts, since the visibility of other
    // boxes hangs on this value. There is no number parameter; a number, where wanted, is part of
    // the label, as in "(6):".
    const auto kindOf = [&](const QString& field, const QString& label, const QString& title, const QString& help) {
        Box box(Box::Kind::Options, sheet[field]);
        box.labelled(label).buttons({"podmiot niebędący osobą fizyczną", "osoba fizyczna"}).help(title, help);
        // Choosing a kind shows its boxes at once.
        return onItsOwn ? box : box.computed();
    };
    // Value 1 is the legal entity, and the boxes of a natural person use the negation, so a value
    // of 2 shows those. Exactly one of the two sets is therefore visible for the agent, and
    // likewise for the recipient.
    const Expr legalAgent = sheet["dane_rodzaj"] == 1;
    const Expr legalRecipient = sheet["odb_rodzaj"] == 1;
    const auto agent = [](const QString& subject) { return subject + " podmiotu wypłacającego"; };
    const auto recipient = [](const QString& subject) { return subject + " odbiorcy"; };
    const std::vector<Item> period{copied("info_okresod", 4, "Za okres od", "Za okres od", date),
        copied("info_okresdo", 5, "do", "Za okres do", date)};
    // The two uses read different fields: the dictionary is bound to "odb_krajurid", the copy to
    // "odb_krajur". The help is set once more below because the dictionary box is built without
    // it.
    Box country = onItsOwn ? dictionaryBox(sheet["odb_krajurid"], 14, "Kraj urodzenia", "kra")
                           : copied("odb_krajur", 14, "Kraj urodzenia", recipient("Kraj urodzenia"), natural);
    country.help(recipient("Kraj urodzenia"), natural);
    // On a sheet the period stands with the paying agent, on its own in a section of its own.
    std::vector<Item> agents;
    if (!onItsOwn)
        agents = period;
    // Appended after the period, if that was put in above. Six boxes carry number 7, but a legal
    // agent shows two of them (name, REGON) and a natural person the other four.
    for (Item& item : std::vector<Item>{copied("dane_nip", 1, "NIP", agent("Numer Identyfikacji Podatkowej"),
                                            "[Tax Identyfication Number of paying agent]"),
             kindOf("dane_rodzaj", "Rodzaj podmiotu (6):", agent("Rodzaj"), "[Type of paying agent]"),
             ofKind(copied("dane_nazwa", 7, "Nazwa pełna", agent("Nazwa pełna"), legal), legalAgent),
             ofKind(copied("dane_regon", 7, "REGON", agent("REGON"), legal), legalAgent),
             ofKind(copied("dane_nazwisko", 7, "Nazwisko", agent("Nazwisko"), natural), !legalAgent),
             ofKind(copied("dane_imie", 7, "Imię", agent("Pierwsze imię"), natural), !legalAgent),
             ofKind(copied("dane_dataur", 7, "Data urodzenia", agent("Data urodzenia"), natural), !legalAgent),
             ofKind(copied("dane_pesel", 7, "PESEL", agent("PESEL"), natural), !legalAgent)})
        agents.push_back(std::move(item));
    std::vector<Item> items;
    if (onItsOwn)
        items.push_back(section(" Okres, którego dotyczy informacja", period));
    else
        items.push_back(Label{" Informacja IFT/A", {}, {}});
    items.push_back(section(" A. Dane identyfikacyjne podmiotu wypłacającego", agents));
    // Numbers 8, 9 and 12 are each used by a pair of boxes of which one is visible, such as the
    // full name or the surname for 8. Numbers 10, 11, 13 and 14 belong to a natural person alone,
    // so a legal recipient sees a gap there.
    items.push_back(section(" B. Dane identyfikacyjne odbiorcy",
        {kindOf("odb_rodzaj", "Rodzaj podmiotu:", "Rodzaj odbiorcy", "[Type of recipient]"),
            ofKind(copied("odb_nazwa", 8, "Nazwa pełna", recipient("Nazwa pełna"), legal), legalRecipient),
            ofKind(copied("odb_nazwisko", 8, "Nazwisko", recipient("Nazwisko"), natural), !legalRecipient),
            ofKind(copied("odb_nazwaskr", 9, "Nazwa skrócona", recipient("Nazwa skrócona"), legal), legalRecipient),
            ofKind(copied("odb_imie", 9, "Imię", recipient("Pierwsze imię"), natural), !legalRecipient),
            ofKind(copied("odb_imieo", 10, "Imię ojca", recipient("Imię ojca"), natural), !legalRecipient),
            ofKind(copied("odb_imiem", 11, "Imię matki", recipient("Imię matki"), natural), !legalRecipient),
            ofKind(copied("odb_datadzial", 12, "Data rozpoczęcia", recipient("Data rozpoczęcia działalności"), date),
                legalRecipient),
            ofKind(copied("odb_dataur", 12, "Data urodzenia", recipient("Data urodzenia"), date), !legalRecipient),
            ofKind(copied("odb_miejsceur", 13, "Miejsce urodzenia", recipient("Miejsce urodzenia"), natural),
                !legalRecipient),
            ofKind(country, !legalRecipient)}));
    return tab(onItsOwn ? "Dane identyfikacyjne" : "A, B", items);
}

// One account as a tab of two sections. The prefix, such as "r1_", selects the account's fields,
// and firstBox is the number from which its other numbers are counted.
Tab accountTab(const Cursor& sheet, const QString& caption, const QString& account, const QString& income,
    const QString& prefix, int firstBox)
{
    const AccountTexts texts{"[Type of acount]",
        "[Type of account number (code) in international settlements or Other Bank Account Number (OBAN) or Other "
        "Securities Account Number (OSIN) or other type of account number / debt claim (OTHER)]",
        "[Type of account number - SWIFT]",
        "[Account number, or where there is none, identification of dept claim giving rise to revenues/income]"};
    // The cut after five items relies on the order accountItems returns: type, kind, SWIFT tick,
    // account number and SWIFT code first, then payment type and amounts. An item added or moved
    // there needs this split changed too, and fewer than five would put the iterator past the end.
    const std::vector<Item> items = accountItems(sheet, Account::prefixed(prefix), firstBox, texts);
    // The type, kind, SWIFT and number belong to the first section, the payment type and amounts to the second.
    const std::vector<Item> first(items.begin(), items.begin() + 5);
    const std::vector<Item> second(items.begin() + 5, items.end());
    return tab(caption, {section(account, first), section(income, second)});
}

} // namespace

// An account takes 14 numbers, so the first runs from 15 to 28 and the second starts at 29. The
// header's last number is 14. These starts are fixed here and do not follow from one another.
std::vector<Tab> iftaTabs(const Cursor& sheet, IftaUse use)
{
    const bool onItsOwn = use == IftaUse::OnItsOwn;
    return {header(sheet, use),
        accountTab(sheet, onItsOwn ? "Rachunek 1" : "C, D", " C. Typ i numer rachunku / wierzytelności",
            " D. Informacja dotycząca przychodu (dochodu) i pobranego podatku", "r1_", 15),
        accountTab(sheet, onItsOwn ? "Rachunek 2" : "E, F", " E. Typ i numer rachunku / wierzytelności",
            " F. Informacja dotycząca przychodu (dochodu) i pobranego podatku", "r2_", 29)};
}

Page iftaPage()
{
    return {"pagIfta", iftaTabs(Cursor("c_ifta"), IftaUse::Sheet)};
}

// With firstBox 15 the numbers are: type 15, kind 16-21, SWIFT tick 18 (inside the kind's range),
// account number 22, SWIFT code 23, payment type 24 and amounts 25-28.
std::vector<Item> accountItems(const Cursor& cursor, const Account& account, int firstBox, const AccountTexts& texts)
{
    // Hides the shared builder of the same name inside this function. This one takes no number, so
    // the caller writes it into the label.
    const auto numbered = [&](const QString& field, const QString& label, Box::Kind kind = Box::Kind::Text) {
        Box box(kind, cursor[field]);
        box.labelled(label);
        return box;
    };
    // Kinds 1 and 2 allow SWIFT details; with kind 3, for example, both the tick and the code are
    // disabled. The kind and the tick are not silenced, as other boxes depend on them.
    const Expr withSwift = cursor[account.kind] == 1 || cursor[account.kind] == 2;
    Box type = numbered(account.type, QStringLiteral("Typ rachunku (%1):").arg(firstBox), Box::Kind::List);
    type.silent().help("Typ rachunku", texts.type);
    Box kind = numbered(
        account.kind, QStringLiteral("Rodzaj kodu (%1-%2):").arg(firstBox + 1).arg(firstBox + 6), Box::Kind::List);
    kind.help("Rodzaj numeru rachunku (kodu) w obrocie międzynarodowym lub inny rodzaj numeru rachunku bankowego "
              "(OBAN) lub inny rodzaj numeru identyfikacyjnego papierów wartościowych (OSIN) lub inny rodzaj numeru "
              "rachunku / wierzytelności (INNY)",
        texts.kind);
    // The label stands on the left as the other boxes' do; the tick carries the name of the code.
    Box swift = numbered(account.swift, QStringLiteral("Rodzaj kodu (%1):").arg(firstBox + 3), Box::Kind::Check);
    swift.besideTick("SWIFT").enabledWhen(withSwift).help("Rodzaj numeru rachunku - SWIFT", texts.swift);
    Box number = numbered(account.number, QStringLiteral("Nr rachunku (%1):").arg(firstBox + 7));
    number.maxLength(240).silent().help(
        "Numer rachunku lub w przypadku jego braku identyfikacja wierzytelności stanowiącej podstawę wypłaty lub "
        "postawienia do dyspozycji przychodów/dochodów",
        texts.number);
    // Needs both the tick and a fitting kind: a tick still at 1 while the kind is 3 does not open
    // the code.
    Box code = numbered(account.swiftCode, QStringLiteral("Kod SWIFT (%1):").arg(firstBox + 8));
    code.maxLength(240)
        .silent()
        .enabledWhen(cursor[account.swift] == 1 && withSwift)
        .help("Kod SWIFT", QStringLiteral("(należy wypełniać w przypadku zaznaczenia poz.%1)").arg(firstBox + 3));
    Box payment = numbered(account.payment, QStringLiteral("Typ płatności (%1):").arg(firstBox + 9), Box::Kind::List);
    payment.silent().help("Typ płatności oraz przychody (dochody)",
        "Typy płatności według dyrektywy Rady 2003/48/WE z dnia 3 czerwca 2003 r. w sprawie opodatkowania dochodów "
        "z oszczędności w formie wypłacanych odsetek.");
    // Starts with a single row that has a label and no cells; the loop below fills it.
    Grid amounts{{"Dochód zwolniony", "Dochód do opodatkowania", "Stawka", "Pobrany podatek"},
        {{QStringLiteral("(%1%2%3):").arg(firstBox + 10).arg(texts.rangeDash).arg(firstBox + 13), {}}}};
    // The order must match the grid's headings, because cells are appended by position: exempt
    // income, taxable income, rate, tax. The rate has a mask of its own, the three amounts share
    // one.
    const std::vector<std::tuple<QString, QString, QString, QString>> columns{
        {account.exempt, "Kwota dochodu zwolnionego z opodatkowania", "[Amount of income exempted from taxation]",
            masks::sheetAmount},
        {account.taxable, "Kwota dochodu podlegającego opodatkowaniu", "[Amount of taxable income]",
            masks::sheetAmount},
        {account.rate, "Stawka podatku w %", "[Rate of tax %]", masks::rate},
        {account.tax, "Kwota pobranego podatku", "[Amount of tax withheld]", masks::sheetAmount}};
    for (const auto& [field, title, text, mask] : columns) {
        Box cell(Box::Kind::Text, cursor[field]);
        cell.mask(mask).silent().help(title, text);
        amounts.rows.front().cells.emplace_back(cell);
    }
    // accountTab cuts this list after the fifth item, so the order is part of what callers rely
    // on.
    return {type, kind, swift, number, code, payment, amounts};
}

} // namespace tarvo::forms::attachments
