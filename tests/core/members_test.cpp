/*
 * Checks the lookup of an object's members by name: flags that enable menus, dotted paths through
 * child objects, and the kind of a member found by the start of its name. The fixture gives a
 * plain QObject dynamic properties and a named QTimer as child, so that declared, dynamic and
 * child members can all be reached.
 */
#include "support/testing.h"

#include "core/members.h"

#include <QTimer>

namespace tarvo {
namespace {

/// A window stands in as an object with declared, dynamic and child members.
class MembersTest : public testing::Test {
protected:
    MembersTest()
    {
        window.setProperty("canSave", true);
        window.setProperty("canImport", false);
        window.setProperty("pageCount", 3);
        page.setObjectName("pgfMain");
        page.setParent(&window);
        page.setProperty("canSort", true);
    }

    // window must be declared before page. Members are destroyed in reverse order, so page leaves
    // its parent first and window does not try to delete it.
    QObject window;
    QTimer page;
};

TEST_F(MembersTest, MenusAreEnabledByTrueFlagsOnly)
{
    EXPECT_FALSE(skipFor(&window, u"canSave"));
    EXPECT_FALSE(skipFor(&window, u"CANSAVE"));
    EXPECT_FALSE(skipFor(&window, u"pgfMain.canSort"));
    EXPECT_TRUE(skipFor(&window, u"canImport"));
    // The value 3 is no boolean, so it does not count as a true flag.
    EXPECT_TRUE(skipFor(&window, u"pageCount"));
    EXPECT_TRUE(skipFor(&window, u"canExport"));
    EXPECT_TRUE(skipFor(&window, u"pgfMain.nothing.canSort"));
    EXPECT_TRUE(skipFor(nullptr, u"canSave"));
}

TEST_F(MembersTest, PathsLeadThroughObjects)
{
    EXPECT_EQ(evl(&window, u"pageCount", 0), 3);
    // A new timer has the interval 0, so the fallback -1 tells a value that was read from a path
    // that leads nowhere.
    EXPECT_EQ(evl(&window, u"pgfMain.interval", -1), 0);
    EXPECT_EQ(evl(&window, u"pgfMain..interval", -1), -1);
    EXPECT_EQ(evl(&window, u"missing", QString("brak")), QString("brak"));
    EXPECT_TRUE(isObject(&window, u"pgfMain"));
    EXPECT_TRUE(isObject(&window, u""));
    EXPECT_FALSE(isObject(&window, u"canSave"));
    EXPECT_FALSE(isObject(nullptr, u""));
}

TEST_F(MembersTest, MembersAreFoundByTheStartOfTheirName)
{
    EXPECT_TRUE(hasProperty(&page, u"singleShot"));
    EXPECT_TRUE(hasProperty(&page, u"inter"));
    EXPECT_TRUE(hasProperty(&window, u"cansave"));
    EXPECT_TRUE(hasMethod(&page, u"start"));
    EXPECT_TRUE(hasMethod(&page, u"deleteLater"));
    EXPECT_FALSE(hasMethod(&page, u"timeout")) << "an event is no method";
    EXPECT_EQ(memberKind(&page, u"timeout"), MemberKind::Event);
    EXPECT_EQ(memberKind(&window, u"pgf"), MemberKind::Object);
    // "ACTIVE" comes before every other name that begins with "A".
    EXPECT_EQ(memberKind(&page, u"a"), MemberKind::Property);
    EXPECT_FALSE(memberKind(&page, u"zzz"));
    EXPECT_FALSE(hasProperty(nullptr, u"x"));
}

} // namespace
} // namespace tarvo
