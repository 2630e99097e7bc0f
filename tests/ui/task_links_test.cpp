/*
 * Checks that task links act as one control, whichever part is clicked or hovered. Enter and leave
 * events are sent straight to the widgets, so the highlight does not depend on where the real
 * pointer is.
 */
#include "support/testing.h"

#include "ui/task_links.h"

#include <QApplication>
#include <QBoxLayout>
#include <QTest>

namespace tarvo::ui {
namespace {

void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The press on the caption is made with Shift and reads as 1, the one on the button without
// modifiers as 0; both run the same action.
TEST(QsTskSecondary, RunsItsActionWithTheModifiersOfThePress)
{
    QsTskSecondary link;
    link.setCaption("Dodaj firmę & oddział");
    link.show();
    QList<int> shifts;
    QObject::connect(&link, &QsTskSecondary::clicked, [&] { shifts.append(link.mouseShift()); });

    QTest::mouseClick(link.caption(), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(link.button(), Qt::LeftButton);
    EXPECT_EQ(shifts, QList<int>({1, 0}));
    EXPECT_EQ(link.caption()->text(), "Dodaj firmę & oddział");
    EXPECT_EQ(link.button()->accessibleName(), "Dodaj firmę & oddział");

    enter(link.caption());
    EXPECT_TRUE(link.isHighlighted());
    EXPECT_TRUE(link.caption()->font().underline());
    leave(link.caption());
    EXPECT_FALSE(link.isHighlighted());
    EXPECT_TRUE(link.button()->isFlat());
}

TEST(QsTskMain, HoveringMovesTheHighlightAndInTheActiveWindowTheFocus)
{
    QWidget window;
    auto* first = new TskMain(&window);
    auto* second = new TskMain(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    int runs = 0;
    QObject::connect(second, &QsTskMain::clicked, [&] { ++runs; });

    window.show();
    enter(first);
    EXPECT_TRUE(first->isHighlighted());
    // In an inactive window hovering only highlights. The focus follows the pointer once the
    // window is active, which is why the test waits for that before it goes on.
    EXPECT_FALSE(first->button()->hasFocus()) << "the window is not active";
    leave(first);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    enter(first);
    EXPECT_TRUE(first->button()->hasFocus());
    leave(first);
    enter(second);
    EXPECT_FALSE(first->isHighlighted());
    EXPECT_TRUE(second->isHighlighted());
    EXPECT_TRUE(second->button()->hasFocus());

    QTest::keyClick(second->button(), Qt::Key_Return);
    QTest::mouseClick(second->description(), Qt::LeftButton);
    // One run from Return on the focused button and one from a click on the description, which
    // belongs to the link as well.
    EXPECT_EQ(runs, 2);
    EXPECT_NE(second->palette().color(QPalette::Window), window.palette().color(QPalette::Window));
}

} // namespace
} // namespace tarvo::ui
