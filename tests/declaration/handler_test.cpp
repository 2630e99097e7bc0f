/*
 * Ties a form's purpose box to its justification sheet and checks the questions a user is asked on
 * the way. The handler reads and stores through the declaration but asks, adds and deletes through
 * the host, so a scripted host can stand in for a window. The helper choose enters a purpose, runs
 * the handler once and compares the questions; the tests then look at the purpose and the sheet
 * count it left.
 */
#include "support/testing.h"

#include "declaration/pagehost.h"
#include "toy_form.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

/// The purpose box and the justification follow each other, as a form's page says: a small lambda of its own.
LeaveHandler purposeFollowsJustification(const QString& kind, const QString& name)
{
    // Captures by value because the handler runs after this function has returned, when references
    // to kind and name could dangle.
    return [=](Declaration& declaration, PageHost& host) {
        const FieldRef purpose = declaration.field("c_form.info_cel");
        const bool present = declaration.sheetCount(kind) > 0;
        // Purpose 2 needs the sheet and purpose 1 excludes it. When the user declines, the purpose
        // goes back to the value that matches the sheets as they are.
        if (declaration.value({}, purpose) == 2) {
            if (present)
                return;
            if (host.ask("Chcesz dodać załącznik ORD-ZU?",
                    "Utworzenie korekty wymaga dołączenia uzasadnienia przyczyn korekty \"" + name + "\"."))
                host.addSheet(kind);
            else
                declaration.store({}, purpose, 1);
        } else if (present && !host.deleteSheet(declaration.sheetsOf(kind).front())) {
            declaration.store({}, purpose, 2);
        }
    };
}

/// A window that answers from a list.
class AnsweringHost : public PageHost {
public:
    AnsweringHost(Declaration& declaration, std::vector<bool> answers)
        : declaration_(declaration)
        , answers_(std::move(answers))
    {
    }

    bool ask(const QString& question, const QString&) override
    {
        asked << question;
        // Answers are used up in order, so the list must hold one for every question the handler
        // will ask.
        const bool answer = answers_.front();
        answers_.erase(answers_.begin());
        return answer;
    }
    bool addSheet(const QString& kind) override
    {
        declaration_.addSheet(kind);
        return true;
    }
    bool deleteSheet(const QString& dokid) override
    {
        // Goes through ask, so a deletion is recorded in asked and uses up an answer too.
        if (!ask("Chcesz usunąć załącznik \"Uzasadnienie\"?", "Zostaną usunięte wszystkie związane z nim dane."))
            return false;
        declaration_.deleteSheet(dokid);
        return true;
    }

    QStringList asked;

private:
    Declaration& declaration_;
    std::vector<bool> answers_;
};

void choose(Declaration& declaration, int purpose, std::vector<bool> answers, QStringList asked = {})
{
    declaration.enter("c_form.info_cel", purpose);
    AnsweringHost host(declaration, std::move(answers));
    const Box box = Box(Box::Kind::Options, f("info_cel"))
                        .buttons({"złożenie zeznania", "korekta zeznania"})
                        .silent()
                        .onLeave(purposeFollowsJustification("ORD", "Uzasadnienie"));
    box.onLeave()(declaration, host);
    EXPECT_EQ(host.asked, asked);
}

TEST(Handlers, ACorrectionAsksForItsJustification)
{
    Declaration declaration = toyDeclaration();
    choose(declaration, 2, {false}, {"Chcesz dodać załącznik ORD-ZU?"});
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ORD"), 0);

    choose(declaration, 2, {true}, {"Chcesz dodać załącznik ORD-ZU?"});
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(declaration.sheetCount("ORD"), 1);
    // The sheet is already there, so nothing is asked and no answer is needed.
    choose(declaration, 2, {});
}

TEST(Handlers, AFilingAsksToDeleteTheJustification)
{
    Declaration declaration = toyDeclaration();
    declaration.addSheet("ORD");
    choose(declaration, 1, {false}, {"Chcesz usunąć załącznik \"Uzasadnienie\"?"});
    // Refusing the deletion keeps the sheet and turns the purpose just entered, 1, back to 2.
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(declaration.sheetCount("ORD"), 1);

    choose(declaration, 1, {true}, {"Chcesz usunąć załącznik \"Uzasadnienie\"?"});
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ORD"), 0);
}

} // namespace
} // namespace tarvo::declaration
