/*
 * Checks the page of the CIT-8 return both as a description and in use. The first tests compare
 * tabs, headings and boxes with literal captions, masks and access modes, all read from the one
 * page that returnPage() hands out. The later ones run the leave handler of the purpose box
 * against a declaration and a scripted window: choose() stores a purpose, fires the handler and
 * returns the questions asked, and the test then reads the declaration to see what was kept or
 * undone. Each of these tests makes its own declaration, so nothing carries over between them.
 */
#include "support/testing.h"

#include "../cit8_fixture.h"
#include "declaration/pagehost.h"
#include "forms/blocks/boxes.h"
#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& returnPage()
{
    return test::cit8().page();
}

TEST(Cit8ReturnPages, TabsInTheOrderOfThePaperForm)
{
    EXPECT_EQ(returnPage().name, "pagForm");
    EXPECT_EQ(test::tabCaptions(returnPage()), QStringList({"A, C", "B", "D", "E", "F", "G", "H", "I, J, K", "L"}));
    // Tab indexes count from zero: 1 is the tab "B" and 7 is "I, J, K". Headings are compared
    // whole, so their leading blank is part of the expectation.
    EXPECT_EQ(test::headingsOf(returnPage().tabs[1]),
        QStringList({" B.1. Dane identyfikacyjne podatnika ", " B.2. Adres siedziby podatnika",
            " B.3. Dane dodatkowe podatnika"}));
    EXPECT_EQ(test::headingsOf(returnPage().tabs[7]),
        QStringList({" I. Różnica pomiędzy podatkiem należnym a należnymi zaliczkami",
            " J. Kwota do zapłaty / nadpłata", " K. Inne zobowiązania podatkowe"}));
}

// A box as the paper form and the window describe it.
struct Expected {
    // Cursor and field joined by a dot. The lookup ignores letter case: "c_form.info_okresdo"
    // below finds the field named info_okresDo.
    const char* key;
    const char* caption;
    Box::Kind kind;
    Box::Access access;
    // Empty where the box has no mask.
    const char* mask;
    bool reports;
};

TEST(Cit8ReturnPages, BoxesAsThePaperFormNamesThem)
{
    using enum Box::Kind;
    using enum Box::Access;
    const Expected cases[] = {
        {"c_form.info_okresOd", "Za okres od (4):", Text, Editable, "", true},
        {"c_form.info_uskid", "Urząd (6):", Dictionary, Editable, "", true},
        {"c_form.info_cel", "Cel formularza (7):", Options, Editable, "", false},
        {"c_form.info_citst", "CIT-ST (22):", Text, Computed, "999", false},
        {"c_form.info_spr2", "Sprawozdanie (26):", Text, Computed, "999", false},
        {"c_form.dane_krajid", "Kraj (10):", Dictionary, Editable, "", true},
        {"c_form.dane_zwolnienie", "Zwolnienie (20):", Options, Editable, "", false},
        {"c_form.p27", "Przychody (27):", Text, Editable, "99,999,999,999.99", true},
        {"c_form.p31", "Koszty uszyskania przychodów z poz. 27 (31):", Text, Editable, "99,999,999,999.99", true},
        {"c_form.p38", "Dochód (38):", Text, Computed, "99,999,999,999.99", false},
        {"c_form.p40", "Dochody wolne (40):", Text, Computed, "99,999,999,999.99", false},
        {"c_form.p53", "Stawka podatku w % (53):", Text, Editable, "999.99", true},
        {"c_form.p57", "Rok zwolnienia (57):", Text, Editable, "9999", false},
        {"c_form.p59", "Miesiąc 1 (59):", Text, Editable, "99,999,999,999.99", true},
        {"c_form.p81", "Miesiąc 23 (81):", Text, Editable, "99,999,999,999.99", true},
        {"c_form.p82", "Razem (82):", Text, Computed, "99,999,999,999.99", false},
        {"c_form.p90", "Kwartał 8 (90):", Text, Editable, "99,999,999,999.99", true},
        {"c_form.p98", "Podatek należny od kwoty z poz. 97 (98):", Text, Computed, "99,999,999,999.99", false},
        {"c_form.p99", "Podatek wg art. 39 ustawy (99):", Text, Editable, "99,999,999,999.99", false},
        {"c_form.info_data", "Data (103):", Text, Editable, "", true},
        {"c_form.info_telefon", "Telefon (104):", Text, Editable, "", false},
    };
    for (const Expected& expected : cases) {
        // All rows run through the same assertions, so the key in the trace is what tells which
        // box failed.
        SCOPED_TRACE(expected.key);
        const Box& box = boxOf(returnPage(), expected.key);
        EXPECT_EQ(box.label(), expected.caption);
        EXPECT_EQ(box.kind(), expected.kind);
        EXPECT_EQ(box.access(), expected.access);
        EXPECT_EQ(box.mask(), expected.mask);
        EXPECT_EQ(box.reports(), expected.reports);
        EXPECT_FALSE(box.help().title.isEmpty());
    }
    // The period's keys are written as the rules expect them, letter case included.
    EXPECT_EQ(boxOf(returnPage(), "c_form.info_okresdo").field().name(), "info_okresDo");
}

TEST(Cit8ReturnPages, EveryTypedBoxOfTheReturnIsShownOnce)
{
    // Counts boxes by lower-cased field name alone, without the cursor, because field names may
    // carry capitals.
    std::map<QString, int> shown;
    for (const Box* box : declaration::boxesOf(returnPage()))
        ++shown[box->field().name().toLower()];
    // Reading a name that was not counted yields 0, so a missing box (0) and a doubled one (2)
    // both fail against 1.
    for (int number = 27; number <= 100; ++number)
        EXPECT_EQ(shown[QStringLiteral("p%1").arg(number)], 1) << number;
    EXPECT_EQ(shown["dane_nrlokalu"], 1);
    EXPECT_EQ(boxOf(returnPage(), "c_form.dane_nrlokalu").maxLength(), 10);
    EXPECT_EQ(boxOf(returnPage(), "c_form.dane_nazwa").maxLength(), 240);
    EXPECT_EQ(boxOf(returnPage(), "c_form.info_nazwisko").maxLength(), 120);
}

/// A window that answers in turn and adds and deletes as the user's own operations do.
class AnsweringHost : public PageHost {
public:
    // Takes one answer for each question expected, in the order they will be asked.
    AnsweringHost(Declaration& declaration, std::vector<bool> answers)
        : declaration_(declaration)
        , answers_(std::move(answers))
    {
    }

    bool ask(const QString& question, const QString& description) override
    {
        // Question and description are joined by one blank, so an expected entry has to be written
        // as that single string.
        asked << question + u' ' + description;
        // The question is recorded first, so the first one finds size 1 and takes answer 0. A
        // question beyond the answers given makes at() throw, which is how an empty list forbids
        // asking.
        const bool answer = answers_.at(asked.size() - 1);
        return answer;
    }
    bool addSheet(const QString& kind) override
    {
        // A refusal leaves the declaration untouched and puts no question.
        if (refusesToAdd)
            return false;
        declaration_.addSheet(kind);
        return true;
    }
    bool deleteSheet(const QString& dokid) override
    {
        // The window itself confirms a deletion, so this question uses up an answer and appears in
        // the list. On a no the sheet stays.
        if (!ask("Chcesz usunąć załącznik \"Uzasadnienie ORD-ZU\"?", "Zostaną usunięte wszystkie związane z nim dane."))
            return false;
        declaration_.deleteSheet(dokid);
        return true;
    }

    QStringList asked;
    bool refusesToAdd = false;

private:
    // Held by reference, so the declaration must outlive the host.
    Declaration& declaration_;
    std::vector<bool> answers_;
};

/// Chooses the purpose in box 7 and leaves it, answering the questions in turn; returns what was asked.
QStringList choose(Declaration& declaration, int purpose, std::vector<bool> answers, bool refusesToAdd = false)
{
    const Box& box = boxOf(returnPage(), "c_form.info_cel");
    // The purpose is stored before the handler runs, as if the user had already picked it. The
    // handler may put it back, so callers check the value afterwards.
    declaration.store({}, declaration.field("c_form.info_cel"), purpose);
    AnsweringHost host(declaration, std::move(answers));
    host.refusesToAdd = refusesToAdd;
    box.onLeave()(declaration, host);
    return host.asked;
}

TEST(Cit8ReturnPages, TheCorrectionAndItsJustificationFollowEachOther)
{
    Declaration declaration = test::newCit8();
    const QString offer = "Chcesz dodać załącznik ORD-ZU? Utworzenie korekty wymaga dołączenia uzasadnienia przyczyn "
                          "korekty \"Uzasadnienie ORD-ZU\".";

    // Declining the offer returns the purpose from 2 to 1 and adds no sheet.
    EXPECT_EQ(choose(declaration, 2, {false}), QStringList{offer});
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ORD-ZU"), 0);

    EXPECT_EQ(choose(declaration, 2, {true}), QStringList{offer});
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    ASSERT_EQ(declaration.sheetCount("ORD-ZU"), 1);
    // With the sheet already there, leaving the box at 2 again must ask nothing; the empty answer
    // list enforces it.
    EXPECT_TRUE(choose(declaration, 2, {}).isEmpty());

    const QString dokid = declaration.sheetsOf("ORD-ZU").front();
    // The text is entered so that the refused deletion below can be shown to keep the sheet's
    // contents, not just its count.
    test::enterInSheet(declaration, dokid, "c_ordzu.p13", "Błąd w poz. 27.");
    // Refusing to delete the justification undoes the change of purpose: 1 was stored, and 2 is
    // read back.
    EXPECT_EQ(choose(declaration, 1, {false}).size(), 1);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(test::sheetValue(declaration, dokid, "c_ordzu.p13"), "Błąd w poz. 27.");

    EXPECT_EQ(choose(declaration, 1, {true}).size(), 1);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ORD-ZU"), 0);
}

TEST(Cit8ReturnPages, AFilingWithoutJustificationAsksNothing)
{
    // A return read back as a correction without its justification.
    Declaration declaration = test::newCit8();
    // Stored directly rather than through choose(), so the handler does not run and no ORD-ZU is
    // offered.
    declaration.store({}, declaration.field("c_form.info_cel"), 2);
    EXPECT_TRUE(choose(declaration, 1, {}).isEmpty());
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
}

TEST(Cit8ReturnPages, ACorrectionWhoseJustificationFailsToBeAddedIsNone)
{
    Declaration declaration = test::newCit8();
    // The user says yes but the window's addSheet returns false. The outcome must equal a declined
    // offer: purpose 1, no sheet.
    EXPECT_EQ(choose(declaration, 2, {true}, true).size(), 1);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ORD-ZU"), 0);
}

TEST(Cit8ReturnPages, TheJustificationPage)
{
    const Page& page = test::pageOf(test::cit8(), "ORD-ZU");
    EXPECT_EQ(page.name, "pagOrdzu");
    EXPECT_EQ(test::tabCaptions(page), QStringList{"B"});
    const Box& text = boxOf(page, "c_ordzu.p13");
    EXPECT_EQ(text.kind(), Box::Kind::Memo);
    EXPECT_EQ(text.label(), "Treść uzasadnienia (13):");
    EXPECT_EQ(text.maxLength(), 3500);
    EXPECT_FALSE(text.reports());
}

} // namespace
} // namespace tarvo::forms
