/*
 * Walks through documents with readNext, which moves the current node to the next element matching
 * a path and returns false when there are none left. A walk is remembered between calls, so it can
 * be nested in another, and its end puts the current node back where the walk started. The last
 * test covers selectNextElement, a plain step in document order.
 */
#include "support/testing.h"

#include "xml/qsxml.h"

namespace tarvo {
namespace {

// Runs one walk to its end. The relative path @n works because readNext has made the match
// current.
QStringList texts(QsXml& xml, const QString& path)
{
    QStringList found;
    while (xml.readNext(path))
        found.append(xml.getNodeText("@n").text());
    return found;
}

TEST(QsXmlWalk, VisitsTheMatchesBelowAndTheirLaterSiblings)
{
    QsXml xml;
    xml.loadXml("<R><Z n='1'/><Z n='2'/><X/><Z n='3'><Z n='3a'/></Z><G><Z n='4'/></G></R>");
    EXPECT_EQ(texts(xml, "Z"), QStringList({"1", "2", "3", "3a"}));
    // Started with no current node, it ends on the document.
    EXPECT_EQ(xml.nodeName(), "#document");

    // The first step looks at the later siblings of the starting node too.
    ASSERT_TRUE(xml.selectNode("/R/Z[1]"));
    // From the first Z the walk reaches its later siblings and what lies inside the matches, but
    // not the Z numbered 4 inside G.
    EXPECT_EQ(texts(xml, "Z"), QStringList({"2", "3", "3a"}));
    EXPECT_EQ(xml.getAttribute("n").text(), "1");
}

TEST(QsXmlWalk, AnInnerWalkGivesControlBackToTheOuterOne)
{
    QsXml xml;
    xml.loadXml("<R><Z n='1'><W n='a'/><W n='b'/></Z><Z n='2'><W n='c'/></Z><Z n='3'/></R>");
    ASSERT_TRUE(xml.selectRoot());
    QStringList visits;
    while (xml.readNext("Z")) {
        const QString outer = xml.getAttribute("n").text();
        // Moving the current node inside the loop does not disturb the walk.
        xml.selectNode("/R");
        xml.selectNode("/R/Z[@n='" + outer + "']");
        // The inner walk starts at the current Z and restores it when it ends, which lets the
        // outer readNext carry on. The third Z holds no W and adds just its own number.
        for (const QString& inner : texts(xml, "W"))
            visits.append(outer + inner);
        EXPECT_EQ(xml.getAttribute("n").text(), outer);
        visits.append(outer);
    }
    EXPECT_EQ(visits, QStringList({"1a", "1b", "1", "2c", "2", "3"}));
    EXPECT_EQ(xml.nodeName(), "R");
}

TEST(QsXmlWalk, LoadingEndsTheWalk)
{
    QsXml xml;
    xml.loadXml("<R><Z n='1'/><Z n='2'/></R>");
    ASSERT_TRUE(xml.readNext("Z"));
    // If the first walk survived loading, the next readNext would go on with it instead of
    // starting on the new document.
    xml.loadXml("<R><Z n='3'/></R>");
    EXPECT_EQ(texts(xml, "Z"), QStringList({"3"}));
}

TEST(QsXmlWalk, OneSuspendedWalkAPath)
{
    QsXml xml;
    xml.loadXml("<R><A/><B/><A/></R>");
    ASSERT_TRUE(xml.readNext("A"));
    ASSERT_TRUE(xml.readNext("B"));
    ASSERT_TRUE(xml.readNext("A"));
    // The second A walk began inside the B walk, which itself interrupted the first A walk. Going
    // back to B would suspend a second walk for A, and one is allowed.
    EXPECT_ERROR(xml.readNext("B"), "ReadNext(): Przeglądanie elementów A jest już wstrzymane.");
}

TEST(QsXmlWalk, SelectNextElementGoesInDocumentOrder)
{
    QsXml xml;
    xml.loadXml("<A><B>b</B><C/></A>");
    QStringList names;
    while (xml.selectNextElement())
        names.append(xml.nodeName());
    EXPECT_EQ(names, QStringList({"A", "B", "#text", "C"}));
}

} // namespace
} // namespace tarvo
