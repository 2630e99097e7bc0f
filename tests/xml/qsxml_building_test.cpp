/*
 * Builds documents step by step and compares the exact text they give. createDocument opens a root
 * and makes it current, addElement goes one level down, addTextElement adds a finished child
 * without moving, and closeElement goes back up, writing the line break and indentation. Later
 * tests cover namespace declarations, refused names and characters, and the appending of parsed
 * text. Adding needs a current element, so the order of the calls matters.
 */
#include "support/testing.h"

#include "xml/qsxml.h"

namespace tarvo {
namespace {

constexpr auto etd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
constexpr auto dekl = "http://crd.gov.pl/wzor/2017/01/01/3901/";

TEST(QsXmlBuilding, IndentsWithCarriageReturnsAndOneBlankALevel)
{
    QsXml xml;
    xml.createDocument("A");
    // The level counts the open elements: 1 once the root is created, 0 when the last closeElement
    // has left the document itself current.
    EXPECT_EQ(xml.poziom(), 1);
    xml.addElement("B");
    xml.addAttribute("x", 1);
    xml.addTextElement("C", "v");
    xml.closeElement();
    xml.addElement("D");
    xml.addText("tekst");
    // The argument true keeps the closing tag right behind the content, giving <D>tekst</D>.
    // Without it a carriage return and the indentation come first, as before </B>.
    xml.closeElement(true);
    xml.closeElement();
    EXPECT_EQ(xml.poziom(), 0);
    EXPECT_EQ(xml.nodeName(), "#document");
    // The carriage returns are written as references, so that a signed text reads back as it was signed.
    EXPECT_EQ(xml.getXml(), "<A>&#13; <B x=\"1\">&#13;  <C>v</C>&#13; </B>&#13; <D>tekst</D>&#13;</A>");
}

TEST(QsXmlBuilding, ClosingAnEmptyRoot)
{
    QsXml xml;
    xml.createDocument("A");
    xml.closeElement();
    EXPECT_EQ(xml.getXml(), "<A>&#13;</A>");
    // Creating a document again on the same object discards the former one, so the second result
    // holds nothing of the first.
    xml.createDocument("A");
    xml.closeElement(true);
    EXPECT_EQ(xml.getXml(), "<A/>");
}

TEST(QsXmlBuilding, DeclaresNamespacesWhereTheyAreNeeded)
{
    QsXml xml;
    xml.createDocument("Deklaracja", dekl);
    // The prefix is declared on the root, so etd:NIP further down needs no declaration of its own,
    // whereas inny:Kod must carry one because no ancestor binds inny.
    xml.addAttribute("xmlns:etd", etd);
    xml.addElement("Podmiot1", dekl);
    xml.addAttribute("rola", "Podatnik");
    xml.addTextElement("etd:NIP", "5260250995", etd);
    xml.addTextElement("inny:Kod", "1", "urn:inny");
    // An element in no namespace has to undo the default one it would inherit from its parent,
    // hence the xmlns="" in the expected text.
    xml.addTextElement("BezPrzestrzeni", "x", "");
    xml.closeElement();
    xml.closeElement();

    const QString text = xml.getXml();
    EXPECT_THAT(text.toStdString(),
        testing::StartsWith(QString("<Deklaracja xmlns=\"%1\" xmlns:etd=\"%2\">").arg(dekl, etd).toStdString()));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<etd:NIP>5260250995</etd:NIP>"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<inny:Kod xmlns:inny=\"urn:inny\">1</inny:Kod>"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<BezPrzestrzeni xmlns=\"\">x</BezPrzestrzeni>"));

    QsXml reader;
    // Reading the text back proves the namespaces themselves and not just the spelling.
    // BezPrzestrzeni is found without a prefix because a plain name in an XPath 1.0 step means no
    // namespace.
    reader.loadXml(text);
    reader.addSelectionNamespace("d", dekl);
    reader.addSelectionNamespace("e", etd);
    EXPECT_EQ(reader.getNodeText("/d:Deklaracja/d:Podmiot1/e:NIP").text(), "5260250995");
    EXPECT_EQ(reader.getNodeText("/d:Deklaracja/d:Podmiot1/@rola").text(), "Podatnik");
    EXPECT_EQ(reader.getNodeText("/d:Deklaracja/d:Podmiot1/BezPrzestrzeni").text(), "x");
}

TEST(QsXmlBuilding, TheDefaultNamespaceOfTheBuilder)
{
    QsXml xml;
    xml.setDefaultNamespace("urn:a");
    xml.createDocument("A");
    // B is given no namespace and takes the builder's, so nothing is declared on it; C names its
    // own. The root is left open, so no line break stands before </A>.
    xml.addTextElement("B", "1");
    xml.addTextElement("C", "2", "urn:c");
    EXPECT_EQ(xml.getXml(), "<A xmlns=\"urn:a\">&#13; <B>1</B>&#13; <C xmlns=\"urn:c\">2</C></A>");
}

TEST(QsXmlBuilding, RefusesWhatWouldNotReadBack)
{
    QsXml xml;
    // All the refused calls work on this one document, and the final comparison with <A/> shows
    // that none of them left a half-made node behind.
    xml.createDocument("A");
    EXPECT_ERROR(xml.addAttribute("xsi:type", "x"), "AddAttribute(): Nieznany prefiks przestrzeni nazw: xsi");
    EXPECT_ERROR(xml.addElement("a b"), "AddElement(): Nieprawidłowa nazwa w XML");
    // A was created in no namespace, so declaring a default namespace on it afterwards would move
    // it into another one when the text is read.
    EXPECT_ERROR(xml.addAttribute("xmlns", "urn:other"), "AddAttribute(): Deklaracja xmlns jest sprzeczna");
    EXPECT_ERROR(xml.addTextElement("B",
                     QString("a\x01"
                             "b")),
        "AddTextElement(): Znak, którego nie może zawierać "
        "dokument XML (U+0001), w: B");
    // A lone surrogate half is no character at all, and U+FFFE is outside the range XML allows,
    // even as a reference.
    EXPECT_ERROR(xml.addText(QString(QChar(0xD800))), "(U+D800)");
    EXPECT_ERROR(xml.addAttribute("x", QString(QChar(0xFFFE))), "(U+FFFE)");
    EXPECT_EQ(xml.getXml(), "<A/>");
}

TEST(QsXmlBuilding, KeepsEveryCharacterThatXmlCarries)
{
    // The value collects what a parser would change if it were written plainly: a carriage return
    // before a line feed is dropped, and tabs and line ends in an attribute turn into blanks. The
    // last character takes two QChars, which must stay together.
    const QString value = QString("zażółć\tgęślą\r\njaźń <&> \"'") + QString::fromUcs4(U"\U0001F600", 1);
    QsXml xml;
    xml.createDocument("A");
    xml.addTextElement("B", value);
    xml.addAttribute("c", value);

    QsXml reader;
    reader.loadXml(xml.getXml());
    EXPECT_EQ(reader.getNodeText("/A/B").text(), value);
    EXPECT_EQ(reader.getNodeText("/A/@c").text(), value);
}

TEST(QsXmlBuilding, AddXmlElementAppendsTheRootOfAText)
{
    QsXml attachment;
    attachment.createDocument("ZALACZNIK");
    attachment.addAttribute("TYP", "CIT-D");
    attachment.addTextElement("P_1", "1");
    attachment.closeElement();

    QsXml xml;
    xml.createDocument("FORM");
    xml.addElement("ZALACZNIKI");
    // The text is parsed and its root becomes a child of ZALACZNIKI, which stays current. The
    // attachment's own line breaks are white-space-only text and are dropped on the way, so P_1
    // follows its parent directly.
    xml.addXmlElement(attachment.getXml());
    // Empty and blank texts are accepted and add nothing, unlike text that fails to parse, which
    // raises.
    xml.addXmlElement("");
    xml.addXmlElement("  ");
    xml.closeElement();
    EXPECT_EQ(xml.getXml(),
        "<FORM>&#13; <ZALACZNIKI>&#13;  <ZALACZNIK TYP=\"CIT-D\"><P_1>1</P_1></ZALACZNIK>&#13; </ZALACZNIKI></FORM>");
    EXPECT_EQ(xml.nodeName(), "FORM");
}

TEST(QsXmlBuilding, AddXmlElementKeepsTheNamespacesOfTheText)
{
    QsXml xml;
    xml.createDocument("Zalaczniki", dekl);
    xml.addXmlElement(QString("<Z xmlns=\"urn:z\" xmlns:etd=\"%1\"><etd:NIP>1</etd:NIP></Z>").arg(etd));
    xml.addSelectionNamespace("z", "urn:z");
    xml.addSelectionNamespace("e", etd);
    // The path starts at the current element, still Zalaczniki after the appending, so it needs no
    // leading slash.
    EXPECT_EQ(xml.getNodeText("z:Z/e:NIP").text(), "1");
}

TEST(QsXmlBuilding, AddXmlElementRaisesForTextThatDoesNotParse)
{
    QsXml xml;
    xml.createDocument("FORM");
    EXPECT_ERROR(
        xml.addXmlElement("<ZALACZNIK><P_1>1</ZALACZNIK>"), "AddXmlElement(): Błąd podczas odczytu danych XML: ");
    EXPECT_EQ(xml.getXml(), "<FORM/>");
}

TEST(QsXmlBuilding, NeedsACurrentElement)
{
    QsXml xml;
    EXPECT_ERROR(xml.addElement("A"), "AddElement(): Brak bieżącego elementu");
    // Loading leaves no current node, so adding fails even though the document has a root.
    xml.loadXml("<A/>");
    EXPECT_ERROR(xml.addTextElement("B", "1"), "AddTextElement(): Brak bieżącego elementu");
}

} // namespace
} // namespace tarvo
