/*
 * Runs XSLT stylesheets held as text against a loaded document and compares the resulting text.
 * The input is the whole document, or the current node once one is selected. The second test
 * checks that a stylesheet can neither pull in a file nor leave one behind.
 */
#include "support/testing.h"

#include "core/files.h"
#include "xml/qsxml.h"

#include <QTemporaryDir>
#include <QUrl>

namespace tarvo {
namespace {

// Wraps templates in a complete stylesheet. The prefix d is bound for their paths, and the text
// output method keeps an XML declaration out of the results.
QString stylesheet(const QString& body)
{
    return R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:d="urn:wzor"><xsl:output method="text"/>)"
        + body + "</xsl:stylesheet>";
}

TEST(QsXmlTransform, AppliesAStylesheetToTheCurrentNode)
{
    QsXml xml;
    xml.loadXml("<D xmlns='urn:wzor'><P n='1'>a</P><Z><P n='2'>b</P></Z></D>");
    const QString sheet = stylesheet(R"(<xsl:template match="/"><xsl:for-each select="//d:P">
        <xsl:value-of select="@n"/>=<xsl:value-of select="."/>;</xsl:for-each></xsl:template>)");
    EXPECT_EQ(xml.transform(sheet), "1=a;2=b;");
    xml.addSelectionNamespace("d", "urn:wzor");
    ASSERT_TRUE(xml.selectNode("/d:D/d:Z"));
    // With Z current, the sheet sees just that part: //d:P no longer finds the P numbered 1
    // outside it.
    EXPECT_EQ(xml.transform(sheet), "2=b;");
    EXPECT_ERROR(xml.transform("<nie/>"), "Transform(): Nieprawidłowy arkusz XSLT");
}

TEST(QsXmlTransform, ReadsAndWritesNothingOutside)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("tajne.xml"), "<tajne>sekret</tajne>");
    const QString url = QUrl::fromLocalFile(folder.filePath("tajne.xml")).toString();
    QsXml xml;
    xml.loadXml("<A/>");
    EXPECT_ERROR(xml.transform(stylesheet(QString(R"x(<xsl:template match="/">
        <xsl:value-of select="document('%1')"/></xsl:template>)x")
                                              .arg(url))),
        "Transform(): Błąd przekształcenia XSLT");
    EXPECT_ERROR(xml.transform(stylesheet(QString(R"(<xsl:include href="%1"/>)").arg(url))),
        "Transform(): Arkusz XSLT nie może dołączać innych arkuszy.");
    const QString written = folder.filePath("wynik.xml");
    // Raising and quietly ignoring the instruction are both acceptable, so the exception is
    // swallowed; the check that follows asks only whether the file exists.
    try {
        xml.transform(stylesheet(QString(R"(<xsl:template match="/"><exsl:document href="%1"
            xmlns:exsl="http://exslt.org/common">x</exsl:document></xsl:template>)")
                                     .arg(QUrl::fromLocalFile(written).toString())));
    } catch (const Error&) {
    }
    EXPECT_FALSE(QFile::exists(written));
}

} // namespace
} // namespace tarvo
