// The pages of the three annex kinds: the copied header sheet, then the rows of the sheet a few to a tab.
#include "forms/blocks/boxes.h"
#include "forms/ike1_02/ike1_02.h"

namespace tarvo::forms::ike1_02 {

using namespace declaration;

namespace {

// The format hint for the birth date in the sheet header. Column holds plain char pointers, so the
// date columns below spell the same text out as a literal; a change of wording has to be made in
// those places too.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

// Joins the two steps of making a numbered box and giving it help, so that a box can be written as
// one expression inside the tab lists. Left out, the text is empty and the help has its title
// alone.
Box titled(const FieldExpr& field, int number, const QString& caption, const QString& title, const QString& text = {})
{
    Box box = numbered(field, number, caption);
    box.help(title, text);
    return box;
}

/// "A, B": the sheet's number and count, and the copies of the filer and the saver that no one types here.
Tab header(const Cursor& annex, const QString& kind)
{
    // A copied box is marked computed because its value comes from the main record: attachAnnexes
    // lists these same field names for copying into the sheets. A field added here needs an entry
    // in that list and in annexHeader as well.
    const auto copied = [&](const QString& field, int number, const QString& caption, const QString& title,
                            const QString& text = {}) {
        return titled(annex[field], number, caption, title, text).computed();
    };
    // The sheet's number and the count of sheets are two fields under the one box number 2. Both
    // are read-only, since numberInto and totalInto in attachAnnexes name them as their targets.
    return tab("A, B",
        {Label{" Informacja " + kind, {}, {}},
            copied("dane_nip", 1, "NIP", "Numer Identyfikacji Podatkowej składającego informację"),
            titled(annex["info_zalno"], 2, "Nr załącznika", "Nr załącznika", "Należy podać kolejny numer załącznika.")
                .mask(masks::sheet)
                .readOnly(),
            titled(annex["info_zalcount"], 2, "Liczba załączników", "Liczba załączników",
                "Należy podać ogólną liczbę wszystkich składanych przez podatnika załącznikó " + kind + ".")
                .mask(masks::sheet)
                .readOnly(),
            section(" A. Dane identyfikacyjne instytucji finansowej lub syndyka",
                {copied("dane_nazwa", 3, "Nazwa pełna", "Nazwa pełna instytucji finansowej lub syndyka")}),
            section(" B. Dane identyfikacyjne oszczędzającego",
                {copied("oszc_nip", 4, "NIP", "Numer Identyfikacji Podatkowej oszczędzającego"),
                    copied("oszc_nazwisko", 5, "Nazwisko", "Nazwisko oszczędzającego"),
                    copied("oszc_imie", 6, "Imię", "Pierwsze imię oszczędzającego"),
                    copied("oszc_dataur", 7, "Data urodzenia", "Data urodzenia oszczędzającego", date)})});
}

/// One box of a row: its field stem, caption, help and the kind of value it takes.
struct Column {
    // The field name without its row number: "kwota" becomes "kwota7" in row 7. The stem must
    // match the one given to addRows for the same annex, or the box points at a field the record
    // does not have.
    const char* field;
    const char* caption;
    const char* title;
    const char* text;
    // Chooses the mask and length in rows() and has to agree with the field type that
    // attachAnnexes declares for the stem.
    enum { Date, Amount, Year, Text } kind;
};

/// The rows from first to last, boxes numbered from the first row's first box on, under the heading given.
Tab rows(const Cursor& annex, const QString& caption, const QString& heading, int first, int last,
    const std::vector<Column>& columns)
{
    std::vector<Item> boxes;
    // The width is the number of boxes in a row, and so also the step in box numbers from one row
    // to the next.
    const int width = int(columns.size());
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < width; ++column) {
            const Column& c = columns[size_t(column)];
            // Boxes 1 to 7 belong to the header, so row 1 starts at 8. With three columns, row 2
            // starts at 3 * 2 + 8 - 3 = 11, and the last column of row 45 is 3 * 45 + 8 - 3 + 2 =
            // 142, just before the total in box 143. Adding or removing a column renumbers the
            // whole sheet.
            const int number = width * row + 8 - width + column;
            Box box = titled(annex[QString::fromLatin1(c.field) + QString::number(row)], number,
                QString::fromUtf8(c.caption), QString::fromUtf8(c.title), QString::fromUtf8(c.text));
            switch (c.kind) {
            case Column::Amount:
                box.mask(masks::sheetAmount);
                break;
            case Column::Year:
                box.mask(masks::year).maxLength(4);
                break;
            // The 240 characters equal the length of the text columns in the record.
            case Column::Text:
                box.maxLength(240);
                break;
            // A date gets no mask or length here; its field is declared as a date in the record.
            case Column::Date:
                break;
            }
            boxes.emplace_back(std::move(box));
        }
    return tab(caption, {section(heading, std::move(boxes))});
}

/// The rows spread over tabs "C", "C c.d.", … of the given size each.
void spread(
    Page& page, const Cursor& annex, const QString& heading, int total, int perTab, const std::vector<Column>& columns)
{
    // Rows count from 1, and the last tab may be shorter: 45 rows at 6 to a tab start at 1, 7, and
    // so on up to 43, and std::min ends that tab at row 45 instead of 48.
    for (int first = 1; first <= total; first += perTab) {
        const bool opening = first == 1;
        page.tabs.push_back(rows(annex, opening ? "C" : "C c.d.", opening ? heading : heading + " c.d.", first,
            std::min(total, first + perTab - 1), columns));
    }
}

} // namespace

// Takes the key of the annex kind as attachAnnexes sets it. IKE-1/A and IKE-1/B are tested by
// name, and another key falls through to the IKE-1/C page at the end.
Page annexPage(const QString& kind)
{
    if (kind == u"IKE-1/A") {
        const Cursor annex("c_ike1a");
        // The header tab goes in first, because spread() appends its row tabs behind whatever the
        // page holds.
        Page page{"pagIke1a", {header(annex, kind)}};
        const char* const year = "Dane o wpłatach w każdym roku kalendarzowym - Rok";
        spread(page, annex, " C. Dane o wpłatach w każdym roku kalendarzowym", paymentRows, 6,
            {{"rok", "Rok", year, "", Column::Year},
                {"kwota", "Kwota wpłat", "Dane o wpłatach w każdym roku kalendarzowym - Kwota wpłat", "",
                    Column::Amount},
                {"nazwa", "Nazwa instytucji",
                    "Dane o wpłatach w każdym roku kalendarzowym - Nazwa instytucji finansowej przyjmującej wpłatę", "",
                    Column::Text}});
        // The sum is computed by the rule on p143 in ike1_02.cpp, so the box is not typed into.
        Box total = titled(annex["p143"], 143, "Razem", "RAZEM", "Należy podać sumę wpłat.")
                        .mask(masks::sheetAmount)
                        .computed();
        // This must follow spread(): back() is then the tab with rows 43 to 45, and the total
        // lands beneath them, after the section.
        page.tabs.back().items.emplace_back(total);
        return page;
    }
    if (kind == u"IKE-1/B") {
        const Cursor annex("c_ike1b");
        Page page{"pagIke1b", {header(annex, kind)}};
        // Four columns make box numbers 8 to 51, and 11 rows at 4 to a tab give rows 1 to 4, 5 to
        // 8 and 9 to 11.
        spread(page, annex, " C. Dane o przyjętych wypłatach transferowych", transferRows, 4,
            {{"data", "Data", "Data przyjęcia wypłaty transferowej", "(dzień-miesiąc-rok)", Column::Date},
                {"kwota", "Wysokość wypłaty", "Wysokość przyjętej wypłaty transferowej", "", Column::Amount},
                {"papiery", "Papiery wartościowe", "Rodzaj i ilość papierów wartościowych",
                    "Należy wypełnić w przypadku transferu papierów wartościowych lub środków pieniężnych "
                    "zgromadzonych w podmiocie prowadzącym działalność maklerską.",
                    Column::Text},
                {"nazwa", "Nazwa instytucji", "Nazwa instytucji finansowej dokonującej wypłaty transferowej",
                    "W przypadku, gdy wypłata transferowa dokonywana jest z programu emerytalnego, w polu tym podaje "
                    "się dane zarządzającego i pracodawcy prowadzącego program emerytalny.",
                    Column::Text}});
        return page;
    }
    const Cursor annex("c_ike1c");
    Page page{"pagIke1c", {header(annex, kind)}};
    // Three columns over 15 rows take boxes 8 to 52. The sheet has no total box; the refunds are
    // added up in box 41 of the main form.
    spread(page, annex, " C. Dane o dokonanych częściowych zwrotach", refundRows, 6,
        {{"data", "Data", "Data dokonania częściowego zwrotu", "(dzień-miesiąc-rok)", Column::Date},
            {"kwota", "Wysokość zwrotu", "Wysokość dokonanego częściowego zwrotu", "", Column::Amount},
            {"nazwa", "Nazwa instytucji", "Nazwa instytucji finansowej dokonującej częściowego zwrotu", "",
                Column::Text}});
    return page;
}

} // namespace tarvo::forms::ike1_02
