// The CIT-8 return worked by the keyboard alone: Tab visits the inputs of every tab in the order of the paper form,
// and what is typed lands in its box and ripples. With TARVO_SHOT_DIR set, every tab is also saved as a picture.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace tarvo::app::test {
namespace {

using declaration::Value;

// Works a real CIT-8 window with key events alone and compares where the focus goes with the order
// in the form's definition. Unlike cases that only read widgets, these need the window shown and
// active, which openShown() sees to before returning it. inputsOf() gives the expected order of a
// tab and focusedInput() the box reached. Focus and popups move through the event loop, so events
// are processed between an action and its check.
class KeyboardWalk : public WindowFixture {
protected:
    KeyboardWalk() { suppliedSchemas(); }

    FrmForm* openShown()
    {
        FrmForm* window = open(forms::registry().find("CIT-8", 21));
        EXPECT_TRUE(window->addDeclaration());
        window->resize(1100, 700);
        window->show();
        QApplication::setActiveWindow(window);
        // Without an active window QApplication::focusWidget() is null and the key clicks would
        // have no target.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    /// The widgets of the tab's boxes that a person can change now, in the order the page lists them.
    static std::vector<QWidget*> inputsOf(PageView& page, const declaration::Tab& tab)
    {
        std::vector<QWidget*> inputs;
        // The boxes drive the outer loop, so the result follows the form's definition and not the
        // order in which the widgets were created. boxesOf() takes a page, hence the one made of
        // this tab alone.
        for (const declaration::Box* box : declaration::boxesOf(declaration::Page{{}, {tab}}))
            for (QWidget* widget : page.findChildren<QWidget*>()) {
                const BoundControl* control = page.controlOf(widget);
                // controlOf() also answers for the inner parts of a control, so only the control's
                // own widget is taken and each input is listed once. isVisible() leaves out
                // whatever is hidden at the moment, so the tab must already be the current one.
                if (control && control->widget() == widget && &control->box() == box && box->takesInput()
                    && widget->isVisible() && !control->isReadOnly())
                    inputs.push_back(widget);
            }
        return inputs;
    }

    /// The bound control's widget that holds the focus.
    static QWidget* focusedInput(PageView& page)
    {
        // The focus may sit in an inner part, such as the edit line of a combo box; controlOf()
        // leads from there to the whole control. Null means that the focus is on no box.
        const BoundControl* control = page.controlOf(QApplication::focusWidget());
        return control ? control->widget() : nullptr;
    }
};

TEST_F(KeyboardWalk, TabVisitsTheInputsOfEveryTabInTheOrderOfTheForm)
{
    FrmForm* window = openShown();
    PageView& page = *window->shownPage();
    auto* tabs = page.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    const std::vector<declaration::Tab>& definition = window->form().page().tabs;
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        // Lets the newly chosen tab show itself before inputsOf() asks which widgets are visible.
        QApplication::processEvents();
        const std::vector<QWidget*> inputs = inputsOf(page, definition[size_t(index)]);
        const std::string caption = tabs->tabText(index).toStdString();
        ASSERT_FALSE(inputs.empty()) << caption;
        inputs.front()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The first input was focused directly, so walking starts from the second. ASSERT stops at
        // the first stray step, since every later comparison would start from the wrong box.
        for (size_t place = 1; place < inputs.size(); ++place) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(focusedInput(page), inputs[place])
                << caption << ": after " << inputs[place - 1]->accessibleName().toStdString() << " Tab should reach "
                << inputs[place]->accessibleName().toStdString() << ", not "
                << (focusedInput(page) ? focusedInput(page)->accessibleName().toStdString() : "a widget of no box");
        }
        if (const QString shots = qEnvironmentVariable("TARVO_SHOT_DIR"); !shots.isEmpty())
            window->grab().save(QDir(shots).filePath(QStringLiteral("cit8_21_%1.png").arg(index + 1)));
    }
    EXPECT_TRUE(said_.empty()) << testing::PrintToString(said_);
}

TEST_F(KeyboardWalk, TypedAmountsLandInTheirBoxesAndRipple)
{
    FrmForm* window = openShown();
    PageView& page = *window->shownPage();
    BoundControl* revenue = page.controlFor(window->declaration().field("c_form.p27"));
    ASSERT_TRUE(revenue);
    revenue->widget()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Only the first box is focused by hand. Each Tab must carry the focus from p27 to p28 and on
    // to p29, so the amounts also depend on the order of the boxes.
    for (const char* amount : {"150000", "2500,5", "1000"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(amount));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto value = [&](const char* key) { return window->declaration().value(QString::fromLatin1(key)); };
    EXPECT_EQ(value("c_form.p27"), Value(150000));
    // 25005 units with one decimal place are 2500.5, the amount typed with a decimal comma.
    EXPECT_EQ(value("c_form.p28"), Value(Decimal::fromUnits(25005, 1)));
    EXPECT_EQ(value("c_form.p29"), Value(1000));
    // 150000 + 2500.5 + 1000 = 153500.5, written as 1535005 units with one decimal place.
    EXPECT_EQ(value("c_form.p30"), Value(Decimal::fromUnits(1535005, 1))) << "the total follows each box left";
    EXPECT_TRUE(said_.empty()) << testing::PrintToString(said_);
}

TEST_F(KeyboardWalk, AnOfficeIsChosenFromItsListByTypingItsTown)
{
    FrmForm* window = openShown();
    PageView& page = *window->shownPage();
    BoundControl* office = page.controlFor(window->declaration().field("c_form.info_uskid"));
    ASSERT_TRUE(office);
    office->widget()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The focus passes on and comes back, and the list opens, each at a later turn of the event loop.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Augus"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedInput(page), office->widget()) << "the box keeps the focus until its row is confirmed";
    ASSERT_TRUE(QApplication::activePopupWidget()) << "the list opens on the town's first office";
    // Return confirms the row in the open list; only then may the next Tab leave the box.
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    EXPECT_EQ(window->declaration().value("c_form.info_uskid"), Value("2002"));
    EXPECT_NE(focusedInput(page), office->widget()) << "a confirmed row lets the focus go";
    EXPECT_TRUE(said_.empty()) << testing::PrintToString(said_);
}

} // namespace
} // namespace tarvo::app::test
