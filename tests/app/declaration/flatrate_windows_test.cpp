// The declaration window over the flat-rate declarations CIT-10R, CIT-11R and both versions of CIT-9R: every tab builds
// with each input named and fits the screen, the payer's boxes follow its kind, and the taxpayer's REGON takes all its
// digits. TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvo::app::test {
namespace {

using declaration::Value;

class FlatRateWindows : public WindowFixture {
protected:
    FlatRateWindows() { suppliedSchemas(); }

    // Gives back a new declaration with all its tabs built, so that widgetOf() reaches boxes on
    // tabs that were never opened. The check is an EXPECT because the ASSERT macros cannot be used
    // in a function that returns a value.
    FrmForm* openNew(const QString& type, int version)
    {
        FrmForm* window = open(forms::registry().find(type, version));
        EXPECT_TRUE(window->addDeclaration());
        window->shownPage()->buildAll();
        return window;
    }

    // The field must have a control on the page shown, since the control is used at once.
    QWidget* widgetOf(FrmForm& window, const QString& key)
    {
        return window.shownPage()->controlFor(window.declaration().field(key))->widget();
    }

    // isVisibleTo() tells whether the box would show once the window does, so the window need not
    // be on screen; a hidden parent between them still counts.
    bool shown(FrmForm& window, const QString& key) { return widgetOf(window, key)->isVisibleTo(&window); }
};

TEST_F(FlatRateWindows, EveryTabBuildsNamedAndFits)
{
    struct Case {
        const char* type;
        int version;
        QString title;
        QStringList tabs;
    };
    // CIT-9R stands here twice because its versions differ in layout: version 1 puts C and D on
    // one tab, while version 2 spreads C over three.
    for (const Case& c : {Case{"CIT-10R", 1, "Deklaracja CIT-10R", {"A", "B", "C", "D, E"}},
             Case{"CIT-11R", 1, "Deklaracja CIT-11R", {"A", "B", "C, D, E"}},
             Case{"CIT-9R", 1, "Deklaracja CIT-9R", {"A", "B", "C, D", "E, F"}},
             Case{"CIT-9R", 2, "Deklaracja CIT-9R", {"A", "B", "C.1", "C.2 (1-12)", "C.2 (13-23)", "D, E, F"}}}) {
        SCOPED_TRACE(c.type);
        FrmForm* window = openNew(c.type, c.version);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(window->shownPage()->tabCaptions(), c.tabs);
        // The name joins the type without its dash and the version, as in CIT10R_1.
        expectWholeAndFitting(*window, QStringLiteral("%1_%2").arg(QString(c.type).remove(u'-')).arg(c.version));
        window->close();
    }
}

TEST_F(FlatRateWindows, TheCit10rPayersBoxesFollowItsKindAndTheTaxpayersRegonTakesFourteenDigits)
{
    FrmForm* window = openNew("CIT-10R", 1);
    // A new declaration starts with the payer as a person, so the surname box shows and the box
    // for a company's name does not.
    type(*window, "c_form.dane_nazwisko", "Kowalski");
    EXPECT_TRUE(shown(*window, "c_form.dane_pesel"));
    EXPECT_FALSE(shown(*window, "c_form.dane_nazwa"));
    // The kind is entered in the declaration and not through its control, so refresh() is needed
    // before the boxes follow it.
    window->declaration().enter("c_form.dane_rodzaj", 1);
    window->refresh();
    EXPECT_TRUE(shown(*window, "c_form.dane_nazwa"));
    EXPECT_TRUE(shown(*window, "c_form.dane_regon"));
    EXPECT_FALSE(shown(*window, "c_form.dane_nazwisko"));
    EXPECT_FALSE(shown(*window, "c_form.dane_dataur"));
    // Hiding a box does not erase its value.
    EXPECT_EQ(window->declaration().value("c_form.dane_nazwisko"), Value("Kowalski"));

    // The country that issued the foreign taxpayer's number is chosen from every country but Poland.
    auto* issuer = qobject_cast<QComboBox*>(widgetOf(*window, "c_form.pod_krajwydid"));
    ASSERT_NE(issuer, nullptr);
    EXPECT_GT(issuer->count(), 100);
    // findText() gives -1 for a text that is not in the list.
    EXPECT_EQ(issuer->findText("Polska"), -1);
    EXPECT_NE(issuer->findText("Niemcy"), -1);

    auto* regon = qobject_cast<QLineEdit*>(widgetOf(*window, "c_form.pod_regon"));
    ASSERT_NE(regon, nullptr);
    EXPECT_EQ(regon->maxLength(), 14);
}

TEST_F(FlatRateWindows, TheCit9rRateOfVersion2IsTypedToFourPlacesAndTheRevenueFollowsIt)
{
    FrmForm* window = openNew("CIT-9R", 2);
    type(*window, "c_form.p19", "1000");
    type(*window, "c_form.p22", "4,1234");
    // 41234 units with four decimal places are 4.1234; a box limited to two places would have lost
    // the last digits.
    EXPECT_EQ(window->declaration().value("c_form.p22"), Value(Decimal::fromUnits(41234, 4)));
    // Four places give 4123.4, two would have given 4120.
    EXPECT_EQ(window->declaration().value("c_form.p23"), Value(Decimal(4123)));
}

TEST_F(FlatRateWindows, TheCit9rCurrencyCodeTakesThreeCharactersInCapitals)
{
    // The same box has another key in each version. In version 2, p23 is the revenue tested above,
    // so the key has to be paired with its version.
    for (const auto& [version, key] : {std::pair{1, "c_form.p23"}, std::pair{2, "c_form.p21"}}) {
        SCOPED_TRACE(version);
        FrmForm* window = openNew("CIT-9R", version);
        type(*window, key, "dkkx");
        // The fourth character is dropped and the rest raised to capitals, both in the box and in
        // the declared value.
        EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(*window, key))->text(), "DKK");
        EXPECT_EQ(window->declaration().value(key), Value("DKK"));
    }
}

TEST_F(FlatRateWindows, TheCit11rPersonOfTheTaxTakesFewerCharactersThanThePersonOfTheData)
{
    FrmForm* window = openNew("CIT-11R", 1);
    auto* data = qobject_cast<QLineEdit*>(widgetOf(*window, "c_form.info_nazwisko1"));
    auto* tax = qobject_cast<QLineEdit*>(widgetOf(*window, "c_form.info_nazwisko2"));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(tax, nullptr);
    // The two limits are separate: one shared by both boxes would cut the first at 30 characters
    // or let 51 too many into the second.
    EXPECT_EQ(data->maxLength(), 81);
    EXPECT_EQ(tax->maxLength(), 30);
}

} // namespace
} // namespace tarvo::app::test
