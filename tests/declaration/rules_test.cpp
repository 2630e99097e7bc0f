/*
 * Runs a form's rules through a declaration and checks what they compute and when. enter() stores
 * a value and then runs the rules that depend on it, one after another; main().set() stores
 * without running any, which lets a test prepare a state that the rules would not give.
 * recalculate() starts from the main fields instead of from one edit. A RuleSet is built from a
 * form before the declaration that uses it: unknown names fail while it is built, loops and
 * overflows when a value is entered.
 */
#include "support/testing.h"

#include "toy_form.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

TEST(Rules, AnEditRipplesThroughItsDependants)
{
    Declaration declaration = toyDeclaration();
    // The rate is entered first, while there is nothing to apply it to. The later edits give p3 =
    // 12000 + 345.5 = 12345.5 and p5 = 12345.5 - 10000 = 2345.5, and p12 is p3 as a percentage of
    // p4: 123.455, rounded to 123.46.
    declaration.enter("c_form.p6", 19);
    declaration.enter("c_form.p1", 12000);
    declaration.enter("c_form.p2", 345.5_dec);
    declaration.enter("c_form.p4", 10000);

    EXPECT_EQ(declaration.value("c_form.p3"), 12345.5_dec);
    EXPECT_EQ(declaration.value("c_form.p5"), 2345.5_dec);
    EXPECT_EQ(declaration.value("c_form.p7"), 445.65_dec) << "19 % of 2345.50 is 445.645, halves away from zero";
    EXPECT_EQ(declaration.value("c_form.p12"), 123.46_dec);
}

TEST(Rules, AnEditRunsOnlyWhatFollowsFromIt)
{
    Declaration declaration = toyDeclaration();
    // As a stored declaration opens: its boxes as they were stored, whatever the rules would make of them.
    declaration.main().set("p3", 500);
    // Neither 500 nor 1 agrees with the rules, so a box that was computed again can be told from
    // one left alone.
    declaration.main().set("p7", 1);

    // p5 becomes 500 - 100 = 400 from the stored p3. p7 then follows from p5 with a rate of 0 and
    // loses its stored 1.
    declaration.enter("c_form.p4", 100);
    EXPECT_EQ(declaration.value("c_form.p3"), 500) << "p4 is no input of p3";
    EXPECT_EQ(declaration.value("c_form.p5"), 400);
    EXPECT_EQ(declaration.value("c_form.p7"), 0) << "reached through p5";

    declaration.enter("c_form.p9", 7);
    EXPECT_EQ(declaration.value("c_form.p9"), 7) << "reporting a computed box does not compute it";
}

TEST(Rules, RecalculatingRunsTheDependantsOfEveryMainField)
{
    Declaration declaration = toyDeclaration();
    declaration.main().set("p1", 30);
    declaration.main().set("info_uskid", "1471");
    declaration.main().set("p11", 5);
    // The three values above were set without running a rule; this call computes p3, p5 and the
    // office's name from them.
    declaration.recalculate();
    EXPECT_EQ(declaration.value("c_form.p3"), 30);
    EXPECT_EQ(declaration.value("c_form.p5"), 30);
    EXPECT_EQ(declaration.value("c_form.info_us"), "US Warszawa-Mokotów");
    EXPECT_EQ(declaration.value("c_form.p12"), 0) << "kept while p4 is 0";
}

TEST(Rules, AnOlderFormComputesOnlyWhenABoxIsLeft)
{
    Layout layout("c_form");
    layout.amounts(1, 2);
    Form form({.type = "OLD", .version = 1, .variant = 0, .reportsEveryExit = true, .olderStyle = true}, layout);
    form.rules(p(2) = p(1) * 2);
    const RuleSet rules(form);
    Declaration declaration(form, rules, nullptr);
    declaration.main().set("p1", 30);
    // The stored 30 would give 60 if the rule ran here.
    declaration.recalculate();
    EXPECT_EQ(declaration.value("c_form.p2"), 0) << "a new, filled or copied older declaration computes nothing";
    // The value is the one already stored, and the rule runs all the same: for this form leaving
    // the box counts, not a change of value.
    declaration.enter("c_form.p1", 30);
    EXPECT_EQ(declaration.value("c_form.p2"), 60);
}

TEST(Rules, PairsClearEachOtherAndTheBoxTypedLastWins)
{
    Declaration declaration = toyDeclaration();
    declaration.enter("c_form.p10", 50);
    // Entering 20 sets p10 back from 50 to 0.
    declaration.enter("c_form.p11", 20);
    EXPECT_EQ(declaration.value("c_form.p10"), 0);
    EXPECT_EQ(declaration.value("c_form.p11"), 20);
    declaration.enter("c_form.p10", 0);
    EXPECT_EQ(declaration.value("c_form.p11"), 20) << "clearing a box leaves the other";
}

TEST(Rules, LookupsNameTheCodeOrGiveNothing)
{
    Declaration declaration = toyDeclaration();
    declaration.enter("c_form.info_uskid", "1471");
    EXPECT_EQ(declaration.value("c_form.info_us"), "US Warszawa-Mokotów");
    // An unknown code empties the name, so that of the previous code does not stay beside it.
    declaration.enter("c_form.info_uskid", "9999");
    EXPECT_EQ(declaration.value("c_form.info_us"), "");
}

TEST(Rules, SharedLookupsOfCountriesAndOffices)
{
    Layout layout("c_form");
    layout.text("kod", 4).text("kraj", 20).text("us", 40).text("naczelnik", 40);
    Form form({.type = "LOOK", .version = 1}, layout);
    // One code feeds three lookups, so a single edit must run all of them, and a code known to one
    // may be unknown to the others.
    form.rules(
        f("kraj") = countryName(f("kod")), f("us") = taxOfficeName(f("kod")), f("naczelnik") = taxOfficeHead(f("kod")));
    const RuleSet rules(form);
    const test::ToyDictionaries dictionaries;
    Declaration declaration(form, rules, &dictionaries);
    // Each row gives the code, the expected country and the expected office. The rows run on the
    // same declaration, so "1471" also has to clear the country left by "DE", and the empty code
    // the office left by "1471".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"EL", "Grecja", ""}, {"DE", "Niemcy", ""}, {"1471", "", "US Warszawa-Mokotów"}, {"", "", ""}};
    for (const auto& [code, country, office] : cases) {
        declaration.enter("c_form.kod", code);
        EXPECT_EQ(declaration.value("c_form.kraj"), country) << code;
        EXPECT_EQ(declaration.value("c_form.us"), office) << code;
        EXPECT_EQ(declaration.value("c_form.naczelnik"), "") << code;
    }
}

TEST(Rules, AFailedEditLeavesTheDeclarationAsItWas)
{
    Declaration declaration = toyDeclaration();
    // With p4 = 1 and p1 = 5 the percentage p12 is 500. Adding 10 in p2 would make p3 15 and p12
    // 1500, which does not fit its field.
    declaration.enter("c_form.p4", 1);
    declaration.enter("c_form.p1", 5);
    EXPECT_ERROR(
        declaration.enter("c_form.p2", 10), "dataCalculate(): c_form.p12: setValue(): Pole p12: Przepełnienie");
    EXPECT_EQ(declaration.value("c_form.p2"), 0);
    // p3 is checked too because an edit is undone as a whole: the entered box and those computed
    // from it go back together.
    EXPECT_EQ(declaration.value("c_form.p3"), 5);
    EXPECT_EQ(declaration.value("c_form.p12"), 500);
}

TEST(Rules, NothingIsComputedOrStoredInReadOnlyMode)
{
    Declaration declaration = toyDeclaration();
    // Set before the declaration is locked. If a rule ran afterwards, p3 would become 10.
    declaration.main().set("p1", 10);
    declaration.makeReadOnly();
    // Reporting an edit and recalculating pass without an error and do nothing, whereas entering a
    // value or adding a sheet is refused with one.
    declaration.report({}, declaration.field("c_form.p1"));
    declaration.recalculate();
    EXPECT_EQ(declaration.value("c_form.p3"), 0);
    EXPECT_ERROR(declaration.enter("c_form.p1", 1), "tylko do odczytu");
    EXPECT_ERROR(declaration.addSheet("ITEM"), "tylko do odczytu");
}

// A form with p1 to p3 and the given rules. Building it does not check the names in them; that
// happens when a RuleSet is made from it.
Form formWithRules(std::vector<Rule> rules)
{
    Layout layout("c_form");
    layout.amounts(1, 3);
    Form form({.type = "ZLY", .version = 2}, layout);
    form.rules(rules);
    return form;
}

TEST(Rules, AnUnknownNameFailsWhenTheRulesAreBuilt)
{
    // The four cases are an unknown input, an unknown target, an unknown attachment and an unknown
    // cursor. The error is placed at the rule's target, even when the target is the name that is
    // missing.
    EXPECT_ERROR(
        RuleSet(formWithRules({p(3) = p(1) + p(4)})), "Rules(): ZLY (2), c_form.p3: Kursor c_form nie ma pola p4");
    EXPECT_ERROR(RuleSet(formWithRules({p(9) = p(1)})), "c_form.p9: Kursor c_form nie ma pola p9");
    EXPECT_ERROR(RuleSet(formWithRules({p(1) = count("CIT-D")})), "nie ma załącznika CIT-D");
    EXPECT_ERROR(RuleSet(formWithRules({p(1) = Cursor("c_citd").p(1)})), "nie ma kursora c_citd");
}

TEST(Rules, ARuleThatFollowsFromItselfIsAnError)
{
    // p2 needs p3 and p3 needs p2. The RuleSet is still built; the loop is found when an edit of
    // p1 reaches it, and p1 goes back to 0.
    const Form form = formWithRules({p(2) = p(1) + p(3), p(3) = p(2)});
    const RuleSet rules(form);
    Declaration declaration(form, rules);
    EXPECT_ERROR(declaration.enter("c_form.p1", 1), "zależy samo od siebie");
    EXPECT_EQ(declaration.value("c_form.p1"), 0);
}

TEST(Rules, TriggersNamedByHandReplaceTheInputs)
{
    // on() changes what starts the rule, not what it reads: entering p2 does nothing, and entering
    // p1 then computes 1 + 5 = 6 from both.
    const Form form = formWithRules({(p(3) = p(1) + p(2)).on({p(1)})});
    const RuleSet rules(form);
    Declaration declaration(form, rules);
    declaration.enter("c_form.p2", 5);
    EXPECT_EQ(declaration.value("c_form.p3"), 0);
    declaration.enter("c_form.p1", 1);
    EXPECT_EQ(declaration.value("c_form.p3"), 6);
}

} // namespace
} // namespace tarvo::declaration
