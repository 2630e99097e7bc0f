/*
 * Checks how a declaration adds, reads and deletes attachment sheets, and what each step does to
 * the main document and the other sheets. Tests get a fresh toy declaration, work on it through
 * the keys that addSheet or readSheet give back, and compare values afterwards; one builds its own
 * small form to shift the counting. Adding and deleting run the rules that depend on the sheets,
 * while reading a stored sheet brings only counts, numbers and header copies up to date. Expected
 * figures follow from the rules and attachments set up in makeForm.
 */
#include "support/testing.h"

#include "toy_form.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

TEST(Sheets, ANewSheetTakesItsHeaderCountAndNumber)
{
    Declaration declaration = toyDeclaration();
    // The two header values reach a sheet by different routes: dane_nip is copied as it stands,
    // while info_imie takes the part of info_nazwisko before the first blank, so "Jan Kowalski"
    // gives "Jan".
    declaration.enter("c_form.dane_nip", "123-456-32-18");
    declaration.enter("c_form.info_nazwisko", "Jan Kowalski");
    const QString first = declaration.addSheet("ITEM");
    const QString second = declaration.addSheet("ITEM");
    const FieldRef number = declaration.field("c_items.info_zalno");
    const FieldRef total = declaration.field("c_items.info_zalcount");

    EXPECT_EQ(declaration.value("c_form.info_items"), 2);
    EXPECT_EQ(declaration.value(first, number), 1);
    EXPECT_EQ(declaration.value(second, number), 2);
    EXPECT_EQ(declaration.value(first, total), 2);
    EXPECT_EQ(declaration.value(second, declaration.field("c_items.dane_nip")), "123-456-32-18");
    EXPECT_EQ(declaration.value(second, declaration.field("c_items.info_imie")), "Jan");
    EXPECT_EQ(declaration.value(second, declaration.field("c_items.kraj2_id")), "PL") << "a slot's default";

    // Deleting the first sheet closes the gap: the remaining one goes from number 2 to 1, and its
    // total falls with the main count from 2 to 1.
    declaration.deleteSheet(first);
    EXPECT_EQ(declaration.value("c_form.info_items"), 1);
    EXPECT_EQ(declaration.value(second, number), 1);
    EXPECT_EQ(declaration.value(second, total), 1);
}

TEST(Sheets, ACountMayTakeInTheMainDocument)
{
    // A form whose main document is the first of its copies: each copy knows how many there are in all.
    Layout copies("c_copies");
    copies.integer("info_zalno").integer("info_zalcount");
    Layout main("c_form");
    // The default of 1 stands for the main document itself, so the count is right before any sheet
    // exists.
    main.integer("info_zalcount", 1);
    Form form({.type = "COPIES", .version = 1, .group = "TEST", .name = "Kopie"}, main);
    // The count starts from 1 and the numbers from 2. With two sheets the main field holds 1 + 2 =
    // 3 and the sheets are numbers 2 and 3; each sheet then copies the 3 back from the main
    // document.
    form.attach(Attachment(std::make_shared<AttachmentKind>("COPY", copies, AttachmentKind::Sheets::Many), "Kopia")
                    .copy({"info_zalcount"})
                    .countInto("info_zalcount", 1)
                    .numberInto("info_zalno", 2));
    const RuleSet rules(form);
    Declaration declaration(form, rules);
    const FieldRef number = declaration.field("c_copies.info_zalno");
    const FieldRef total = declaration.field("c_copies.info_zalcount");

    const QString read = declaration.readSheet("COPY").dokid();
    const QString added = declaration.addSheet("COPY");
    EXPECT_EQ(declaration.value("c_form.info_zalcount"), 3);
    EXPECT_EQ(declaration.value(read, number), 2);
    EXPECT_EQ(declaration.value(added, number), 3);
    EXPECT_EQ(declaration.value(read, total), 3) << "a sheet read before follows the count";

    // The sheet added later moves from number 3 to 2, never to 1, which belongs to the main
    // document.
    declaration.deleteSheet(read);
    EXPECT_EQ(declaration.value("c_form.info_zalcount"), 2);
    EXPECT_EQ(declaration.value(added, number), 2);
    EXPECT_EQ(declaration.value(added, total), 2);
}

TEST(Sheets, AHeaderChangeReachesEverySheetOfTheKindsPresent)
{
    Declaration declaration = toyDeclaration();
    const QString first = declaration.addSheet("ITEM");
    const QString second = declaration.addSheet("ITEM");
    const QString extra = declaration.addSheet("EXTRA");
    // The sheets exist before the header is entered, so these values can reach them only by being
    // passed on when the main field changes, not by the copy made when a sheet is added.
    declaration.enter("c_form.dane_nip", "5260001246");
    declaration.enter("c_form.dane_nazwa", "Przykład sp. z o.o.");

    for (const QString& sheet : {first, second})
        EXPECT_EQ(declaration.value(sheet, declaration.field("c_items.dane_nip")), "5260001246");
    EXPECT_EQ(declaration.value(extra, declaration.field("c_extra.dane_nazwa")), "Przyk") << "narrowed to its width";
}

TEST(Sheets, ARuleOfASheetComputesTheRowThatChanged)
{
    Declaration declaration = toyDeclaration();
    const QString first = declaration.addSheet("ITEM");
    const QString second = declaration.addSheet("ITEM");
    const FieldRef code = declaration.field("c_items.kraj1_id");
    const FieldRef name = declaration.field("c_items.kraj1_nazwa");
    // Both sheets start with PL in kraj1_id. Only the row entered here looks its name up; the
    // first keeps an empty name although its code has an entry in the dictionary.
    declaration.enter(second, code, "DE");
    EXPECT_EQ(declaration.value(second, name), "Niemcy");
    EXPECT_EQ(declaration.value(first, name), "") << "a new sheet computes none of its own boxes";

    // Box p8 is the total of kwota over the ITEM sheets: 10 + 2.5 = 12.5. Deleting the sheet that
    // holds 10 must compute it again and leave 2.5.
    declaration.enter(first, declaration.field("c_items.kwota"), 10);
    declaration.enter(second, declaration.field("c_items.kwota"), 2.5_dec);
    EXPECT_EQ(declaration.value("c_form.p8"), 12.5_dec);
    declaration.deleteSheet(first);
    EXPECT_EQ(declaration.value("c_form.p8"), 2.5_dec);
}

TEST(Sheets, AKindOfOneSheetRefusesASecond)
{
    Declaration declaration = toyDeclaration();
    declaration.addSheet("EXTRA");
    // EXTRA is attached as a kind of one sheet. The refusal must come before anything is added, so
    // the count stays at 1, and the message uses the kind's display name, not its key.
    EXPECT_ERROR(declaration.addSheet("EXTRA"), "addZal(): Deklaracja może mieć tylko jeden załącznik \"Dodatek\".");
    EXPECT_EQ(declaration.sheetCount("EXTRA"), 1);
    EXPECT_ERROR(declaration.addSheet("NONE"), "Nie znaleziono typu.");
}

TEST(Sheets, TheUsersSheetsRunTheRulesOfTheKind)
{
    Declaration declaration = toyDeclaration();
    // An ORD sheet switches info_cel from 1 to 2 by the rule on count("ORD"), and deleting it has
    // to switch it back.
    const QString justification = declaration.addSheet("ORD");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(declaration.value("c_form.info_sheets"), 1);

    const QString extra = declaration.addSheet("EXTRA");
    // 21 doubles to 42 in the sheet's p2, which p9 of the main document repeats. Once the sheet is
    // deleted p9 has no row to read and falls to 0.
    declaration.enter(extra, declaration.field("c_extra.p1"), 21);
    EXPECT_EQ(declaration.value("c_form.p9"), 42) << "c_extra.p2, then the main box that follows it";
    EXPECT_EQ(declaration.value("c_form.info_sheets"), 2) << "two kinds counted into one field";

    declaration.deleteSheet(extra);
    EXPECT_EQ(declaration.value("c_form.p9"), 0);
    declaration.deleteSheet(justification);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.value("c_form.info_sheets"), 0);
}

TEST(Sheets, ReadingASheetTakesOnlyItsCountsNumbersAndHeader)
{
    Declaration declaration = toyDeclaration();
    declaration.main().set("dane_nip", "111");
    Row& first = declaration.readSheet("ITEM");
    // Overwrites the header copy made by readSheet, as a loader does when the stored sheet has its
    // own value. Reading the second ITEM sheet later must not copy 111 over it, though it must
    // raise this sheet's total to 2.
    first.set("dane_nip", "stored");
    const QString firstKey = first.dokid();
    // The rule for p9 would give 0 with an untouched EXTRA sheet, and an ORD sheet would turn
    // info_cel to 2. The values 5 and 1 checked below therefore show that reading runs neither
    // rule.
    declaration.main().set("p9", 5);
    declaration.readSheet("EXTRA");
    declaration.readSheet("ORD");
    const QString second = declaration.readSheet("ITEM").dokid();

    EXPECT_EQ(declaration.value(firstKey, declaration.field("c_items.dane_nip")), "stored")
        << "a sheet already read keeps its values";
    EXPECT_EQ(declaration.value(second, declaration.field("c_items.dane_nip")), "111");
    EXPECT_EQ(declaration.value(firstKey, declaration.field("c_items.info_zalcount")), 2);
    EXPECT_EQ(declaration.value(second, declaration.field("c_items.info_zalno")), 2);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1) << "the purpose stays as stored";
    EXPECT_EQ(declaration.value("c_form.p9"), 5) << "nothing is transferred from the sheet read";
    EXPECT_EQ(declaration.value("c_form.info_sheets"), 2);
}

TEST(Sheets, AReadingThatFailsChangesNothing)
{
    Declaration declaration = toyDeclaration();
    declaration.addSheet("ITEM");
    // Clears the mark left by addSheet, so that changed() at the end speaks only of the failed
    // block.
    declaration.resetMarks();
    EXPECT_ERROR(declaration.atomically([&] {
        // Two changes succeed, a main value and a new sheet, before text is put into the currency
        // field and fails. Both must be undone together, along with the change mark.
        declaration.main().set("p1", 5);
        declaration.readSheet("ITEM").set("kwota", "tekst");
    }),
        "Niezgodny typ danych");
    EXPECT_EQ(declaration.sheetCount("ITEM"), 1);
    EXPECT_EQ(declaration.value("c_form.p1"), 0);
    EXPECT_FALSE(declaration.changed());
}

TEST(Sheets, TheListIsOrderedByNameThenKey)
{
    Declaration declaration = toyDeclaration();
    // The kinds are added in mixed order so that the order of adding cannot pass for the sorted
    // one: "Dodatek" comes before "Pozycja", and the two ITEM sheets then follow by key.
    const QString item = declaration.addSheet("ITEM");
    const QString extra = declaration.addSheet("EXTRA");
    const QString second = declaration.addSheet("ITEM");
    QStringList listed;
    for (const SheetInfo& sheet : declaration.sheets())
        listed << sheet.name + u' ' + sheet.dokid;
    EXPECT_EQ(listed, QStringList({"Dodatek " + extra, "Pozycja " + item, "Pozycja " + second}));
}

} // namespace
} // namespace tarvo::declaration
