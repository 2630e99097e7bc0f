/*
 * Lays out three fixed-size items at different widths and checks where they land, which height
 * each width needs and what sizes the layout asks for.
 */
#include "support/testing.h"

#include "ui/flow_layout.h"

#include <QLabel>
#include <QWidget>

namespace tarvo::ui {
namespace {

TEST(FlowLayout, WrapsItsItemsOntoFurtherRowsWhereTheWidthRunsOut)
{
    QWidget bar;
    auto* flow = new FlowLayout(&bar);
    flow->setSpacings(10, 5);
    QList<QWidget*> items;
    for (int item = 0; item < 3; ++item) {
        auto* filter = new QWidget;
        filter->setFixedSize(100, 20);
        flow->addWidget(filter);
        items.append(filter);
    }
    EXPECT_EQ(flow->sizeHint(), QSize(320, 20));
    EXPECT_EQ(flow->minimumSize(), QSize(100, 20)) << "as narrow as its widest item";

    flow->setGeometry(QRect(0, 0, 320, 20));
    EXPECT_EQ(items[2]->geometry(), QRect(220, 0, 100, 20));
    EXPECT_EQ(flow->heightForWidth(320), 20);

    // Two items and one gap take 100 + 10 + 100 = 210 of the 215 pixels, so the third starts a new
    // row at y = 20 + 5 = 25.
    flow->setGeometry(QRect(0, 0, 215, 45));
    EXPECT_EQ(items[1]->geometry(), QRect(110, 0, 100, 20));
    EXPECT_EQ(items[2]->geometry(), QRect(0, 25, 100, 20));
    EXPECT_EQ(flow->heightForWidth(215), 45);
    EXPECT_EQ(flow->heightForWidth(100), 70) << "one item a row";
}

} // namespace
} // namespace tarvo::ui
