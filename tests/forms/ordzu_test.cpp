/*
 * Checks the ORD-ZU annex from two sides: the layout of its fields, which a form can vary by
 * options, and the finished attachment with its page. The wide layout is compared as one list of
 * names and widths. The narrow one is compared just where its options make a difference. The
 * attachment is then expected to show a single box, the text of the justification.
 */
#include "support/testing.h"

#include "forms/blocks/ordzu.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Joins each name with its width, so one comparison covers the order, the names and the widths
// together.
QStringList names(const Layout& layout)
{
    QStringList names;
    for (const Field& field : layout.fields())
        names << field.name() + u' ' + QString::number(field.type().width());
    return names;
}

TEST(OrdZu, TheSubjectsAsEachWindowLaysThemOut)
{
    const auto kind = ordZuKind();
    const Layout& wide = kind->layout();
    EXPECT_EQ(names(wide),
        QStringList({"dokid 10", "dane_rodzaj 0", "dane_podmiotid 0", "dane_nip 13", "dane_nazwa 240",
            "dane_nazwaskr 70", "dane_regon 14", "dane_nazwisko 81", "dane_imie 30", "dane_dataur 0", "dane_pesel 11",
            "danem_rodzaj 0", "danem_podmiotid 0", "danem_nip 13", "danem_nazwa 240", "danem_nazwaskr 70",
            "danem_regon 14", "danem_nazwisko 81", "danem_imie 30", "danem_dataur 0", "danem_pesel 11", "p13 0"}));
    EXPECT_EQ(wide.field(1).initial(), 1);
    EXPECT_EQ(wide.field(2).initial(), 1);
    EXPECT_EQ(wide.field(11).initial(), 0);

    // Without the two podmiotid fields, 22 become 20. The kind of the second subject starts at 2
    // instead of 0.
    const auto narrowKind = ordZuKind({.withIds = false, .narrowNames = true, .kind = {}, .secondKind = 2});
    const Layout& narrow = narrowKind->layout();
    EXPECT_EQ(narrow.size(), 20);
    const std::pair<const char*, int> widths[] = {
        {"dane_nazwa", 120}, {"dane_nazwaskr", 40}, {"danem_nazwisko", 40}, {"danem_imie", 40}};
    for (const auto& [name, width] : widths)
        EXPECT_EQ(narrow.field(narrow.require(name)).type().width(), width) << name;
    EXPECT_FALSE(narrow.indexOf("dane_podmiotid"));
    EXPECT_EQ(narrow.field(narrow.require("danem_rodzaj")).initial(), 2);
}

TEST(OrdZu, OneSheetWithItsPage)
{
    const Attachment attachment = ordZu("ordzu_02");
    EXPECT_EQ(attachment.key(), "ORD-ZU");
    EXPECT_EQ(attachment.name(), "Uzasadnienie ORD-ZU");
    EXPECT_EQ(attachment.report(), "ordzu_02");
    EXPECT_FALSE(attachment.kind().many());
    ASSERT_EQ(attachment.page().name, "pagOrdzu");
    const std::vector<const Box*> boxes = boxesOf(attachment.page());
    // Asserted because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->field().name(), "p13");
    EXPECT_EQ(boxes[0]->label(), "Treść uzasadnienia (13):");
    EXPECT_EQ(boxes[0]->maxLength(), 3500);
}

} // namespace
} // namespace tarvo::forms
