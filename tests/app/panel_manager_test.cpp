// The panel manager: panels made once and kept by name, and the history that goes back and forward.
#include "support/testing.h"

#include "app/main/panel_manager.h"

#include <QCoreApplication>

namespace tarvo::app {
namespace {

class Named : public ui::Pan {
public:
    explicit Named(const QString& name)
        : Pan(name)
    {
    }
};

class PanelManagerTest : public testing::Test {
protected:
    // The factory throws for "broken" before it counts, so made holds the number of panels that
    // were really created. The stack and the counter are declared before the manager because it is
    // built with them and must be destroyed first.
    PanelManagerTest()
        : manager(stack, [this](const QString& name) -> std::unique_ptr<ui::Pan> {
            if (name == u"broken")
                throw Error(QStringLiteral("no such module"));
            ++made;
            return std::unique_ptr<ui::Pan>(ui::QsForm::create<Named>(name));
        })
    {
    }

    QString active() const { return manager.activePanel() ? manager.activePanel()->name() : QString(); }
    // The first entry stands for no panel, which is why the first panel shown has index 1 and why
    // it is cut off here.
    QStringList history() const { return manager.history().mid(1); }

    QStackedWidget stack;
    int made = 0;
    PanelManager manager;
};

TEST_F(PanelManagerTest, GoingSomewhereNewFromTheMiddleForgetsTheWayForward)
{
    manager.show("A");
    manager.show("B");
    manager.show("C");
    // With A, B and C shown the index is 3. Two steps back lead to 2 and 1, and the third is
    // refused. Showing D then cuts B and C off and takes index 2.
    EXPECT_TRUE(manager.panelPrev());
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(manager.panelPrev());
    EXPECT_EQ(active(), "A");
    EXPECT_EQ(manager.panelIndex(), 1);
    EXPECT_FALSE(manager.panelPrev());

    manager.show("D");
    EXPECT_EQ(history(), (QStringList{"A", "D"}));
    EXPECT_EQ(manager.panelIndex(), 2);
    EXPECT_FALSE(manager.panelNextFlag());
    EXPECT_TRUE(manager.panelPrevFlag());
    EXPECT_EQ(stack.currentWidget(), manager.activePanel());
}

TEST_F(PanelManagerTest, APanelShownTwiceIsRecordedTwiceAndMadeOnce)
{
    ui::Pan& first = manager.show("A");
    ui::Pan& second = manager.show("A");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(history(), (QStringList{"A", "A"}));
}

TEST_F(PanelManagerTest, ClosingReleasesEveryPanelAndStartsTheHistoryAgain)
{
    EXPECT_EQ(manager.activePanel(), nullptr);
    EXPECT_FALSE(manager.panelNextFlag());
    EXPECT_FALSE(manager.panelPrevFlag());

    // A QPointer shows the deletion, which happens only once the deferred events have been
    // delivered.
    const QPointer<ui::Pan> panel = &manager.show("A");
    manager.show("B");
    manager.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(manager.activePanel(), nullptr);
    EXPECT_EQ(manager.count(), 0);

    manager.show("C");
    EXPECT_EQ(history(), QStringList{"C"});
    EXPECT_EQ(manager.panelIndex(), 1);
    // A, B and C were each made once; closing does not reset the counter.
    EXPECT_EQ(made, 3);
}

TEST_F(PanelManagerTest, SwitchingTheWayForwardOffRefusesIt)
{
    manager.show("A");
    manager.show("B");
    manager.panelPrev();
    // B still lies ahead in the history, so the refusal comes from the flag alone, and setting it
    // again opens the same way.
    manager.setPanelNextFlag(false);
    EXPECT_FALSE(manager.panelNext());
    manager.setPanelNextFlag(true);
    EXPECT_TRUE(manager.panelNext());
    EXPECT_EQ(active(), "B");
}

TEST_F(PanelManagerTest, APanelThatCannotBeMadeIsNeitherKeptNorRecorded)
{
    manager.show("A");
    EXPECT_ERROR(manager.show("broken"), "PanelsShow(): Błąd podczas tworzenia formatki:broken\rno such module");
    EXPECT_EQ(history(), QStringList{"A"});
    EXPECT_EQ(manager.count(), 1);
    EXPECT_EQ(active(), "A");
}

TEST_F(PanelManagerTest, APanelClosedByNameIsMadeAgainWhenTheHistoryComesBackToIt)
{
    manager.show("A");
    manager.show("B");
    // Closing by name drops the panel but not its history entry. Going back therefore makes A a
    // second time: A, B and A give 3.
    manager.close("A");
    EXPECT_EQ(manager.panel("A"), nullptr);
    EXPECT_TRUE(manager.panelPrev());
    EXPECT_EQ(active(), "A");
    EXPECT_EQ(made, 3);
}

} // namespace
} // namespace tarvo::app
