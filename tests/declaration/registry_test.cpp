/*
 * Checks that a registry finds forms by type and version and refuses a second form with the same
 * pair. Adding a form also goes through its pages, its own document and its ministry document, so
 * that a name without a field behind it fails at once. Several cases take the small form from
 * sibling(), break it in one place and compare the error, which leads from the form through the
 * part to the field. The last two read the table row made for a form and the order of a page's
 * boxes.
 */
#include "support/testing.h"

#include "declaration/registry.h"
#include "toy_form.h"

namespace tarvo::declaration {
namespace {

// The layout has p1 to p3 and nothing else, so p4, p9 or a named field such as info_cel in a page
// or document is an unknown name. Each test passes a version of its own, which then appears in the
// error text.
Form sibling(int version, Page page = {})
{
    Layout layout("c_form");
    layout.amounts(1, 3);
    Form form({.type = "TOY", .version = version, .group = "TEST", .name = "Deklaracja TOY"}, layout);
    form.rules(p(3) = sum(1, 2)).page(std::move(page));
    return form;
}

TEST(Registry, FindsAFormByTypeAndVersion)
{
    Registry registry;
    // Added in the order 1, 3, 2, so the newest version is neither the first nor the last one
    // added.
    registry.add(test::toyForm()).add(sibling(3)).add(sibling(2));
    EXPECT_EQ(registry.find("TOY", 2).form->info().version, 2);
    EXPECT_EQ(registry.newest("TOY").form->info().version, 3);
    EXPECT_ERROR(registry.find("TOY", 4), "Formularz nie jest zarejestrowany.");
    EXPECT_ERROR(registry.newest("CIT-8"), "Formularz nie jest zarejestrowany.");
    // Version 2 is already there; adding it again is an error and does not replace the first.
    EXPECT_ERROR(registry.add(sibling(2)), "Registry(): Formularz TOY (2) jest już zarejestrowany.");
}

TEST(Registry, AFieldThatAPageNamesMustExist)
{
    // The box for p2 is valid, so the error has to point at the second box.
    Page page{"pagForm", {tab("A", {box(2, "Koszty"), box(4, "Dochód")})}};
    EXPECT_ERROR(Registry().add(sibling(5, page)),
        "Registry(): TOY (5), strona pagForm, pole c_form.p4: Kursor c_form nie ma pola p4.");
    // Here the box's own field exists and its condition names the missing one: the error gives the
    // box as the place and info_cel as the cause.
    Page condition{"pagForm", {tab("A", {box(2, "Koszty").enabledWhen(f("info_cel") == 2)})}};
    EXPECT_ERROR(Registry().add(sibling(5, condition)), "pole c_form.p2: Kursor c_form nie ma pola info_cel.");
    Section hidden = section(" B. Dane", {box(1, "Przychody")});
    // A section has no field of its own, so an error in its condition is placed at the page alone.
    hidden.visibleWhen = f("dane_rodzaj") == 1;
    EXPECT_ERROR(Registry().add(sibling(5, Page{"pagForm", {tab("B", {hidden})}})),
        "strona pagForm: Kursor c_form nie ma pola dane_rodzaj.");
    // A warning's description is checked like its condition.
    Page described{"pagForm", {tab("A", {box(2, "Koszty").warnWhen(p(2) > p(1), "Za dużo!", p(9))})}};
    EXPECT_ERROR(Registry().add(sibling(5, described)), "pole c_form.p2: Kursor c_form nie ma pola p9.");
}

TEST(Registry, TheOwnDocumentNamesOnlyFieldsThatExist)
{
    Form form = sibling(6);
    form.ownXml(OwnXml({group("POLA", boxes({1, 4}))}));
    EXPECT_ERROR(Registry().add(form), "Registry(): TOY (6), dokument własny: Kursor c_form nie ma pola p4.");

    Layout layout("c_zal");
    layout.memo("p13");
    // The fields of this document exist, so the check gets as far as the attachments: each one
    // that the form has must be written by its own document.
    form.ownXml(OwnXml({group("POLA", boxes({1, 3}))}))
        .attach(Attachment(std::make_shared<AttachmentKind>("ZAL", layout, AttachmentKind::Sheets::One), "Załącznik"));
    EXPECT_ERROR(Registry().add(form), "dokument własny nie zapisuje załącznika ZAL.");
}

TEST(Registry, TheMinistryDocumentNamesOnlyFieldsThatExist)
{
    using namespace ministry;
    Form form = sibling(8);
    form.ministryXml(MinistryXml().generation({.name = "1",
        .rootElement = "Deklaracja",
        .writer = element("Deklaracja", {element("PozycjeSzczegolowe", {ifSet(1, 4)})})}));
    EXPECT_ERROR(Registry().add(form), "Registry(): TOY (8), generacja 1: Kursor c_form nie ma pola p4.");
    // The second generation has a reader and no writer. Fields that are read into are checked just
    // like those that are written, even inside a nested element.
    form.ministryXml(MinistryXml().generation({.name = "2",
        .rootElement = "Deklaracja",
        .reader = {Read::present("Podmiot", {Read::field("NIP", "dane_nip")})}}));
    EXPECT_ERROR(Registry().add(form), "generacja 2: Kursor c_form nie ma pola dane_nip.");
}

TEST(Registry, GivesTheFormTypeRow)
{
    Form form = sibling(7);
    const store::FormType row = Registry::row(test::toyForm());
    EXPECT_EQ(row.typ, "TOY");
    // The version is written with two digits, so version 1 becomes "01", both here and at the end
    // of the module's name.
    EXPECT_EQ(row.wer, "01");
    EXPECT_EQ(row.form, "toy_01");
    EXPECT_TRUE(row.zal);
    EXPECT_EQ(row.zalInfo, "ITEM;EXTRA;ORD");
    EXPECT_TRUE(row.mf);
    // A form without attachments gives a row without the mark.
    EXPECT_FALSE(Registry::row(form).zal);
}

TEST(Pages, ListTheirBoxesInTheOrderShown)
{
    QStringList fields;
    for (const Box* box : boxesOf(test::toyForm().page()))
        fields << box->field().name();
    // The order is that of the page, with the sections flattened. p4 has no box on it and so does
    // not appear, and p1 stands at index 3 and p3 at index 5 in the checks below.
    EXPECT_EQ(fields.join(u' '), "info_uskid info_okresod info_okresdo p1 p2 p3 p5 p6 p7");
    EXPECT_EQ(boxesOf(test::toyForm().page())[3]->label(), "Przychody (1):");
    EXPECT_EQ(boxesOf(test::toyForm().page())[5]->access(), Box::Access::Computed);
}

} // namespace
} // namespace tarvo::declaration
