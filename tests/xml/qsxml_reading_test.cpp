/*
 * Loads small documents and reads, changes and walks to their nodes by XPath. Paths are resolved
 * with prefixes bound beforehand, either one by one, as a text of declarations, or through a
 * default prefix put before plain steps. A current node, absent after loading and set by the
 * select methods, is the start for relative paths and the target of calls without a path. The
 * tests also pin down what happens when nothing matches: usually an empty value or false, and an
 * exception for a malformed path.
 */
#include "support/testing.h"

#include "xml/qsxml.h"

namespace tarvo {
namespace {

// The default namespace applies to all the elements here, so a plain XPath name finds none of them
// until a prefix is bound. P_30 is empty, P_99 does not exist, and P_1 occurs in both attachments.
constexpr auto declaration = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Deklaracja xmlns="urn:wzor" xmlns:etd="urn:etd">
  <Naglowek><KodFormularza kodSystemowy="CIT-8 (24)">CIT-8</KodFormularza><OkresOd>2015-01-01</OkresOd></Naglowek>
  <PozycjeSzczegolowe><P_29>1234.56</P_29><P_30/></PozycjeSzczegolowe>
  <Zalaczniki>
    <Zalacznik_CIT-D><P_1>1</P_1><P_1>2</P_1></Zalacznik_CIT-D>
    <Zalacznik_CIT-D><P_1>3</P_1></Zalacznik_CIT-D>
  </Zalaczniki>
</Deklaracja>)xml";

TEST(QsXmlReading, ReadsTypedValuesByPath)
{
    QsXml xml;
    xml.loadXml(declaration);
    EXPECT_FALSE(xml.hasCurrentNode());
    xml.addSelectionNamespace("d", "urn:wzor");
    // The second argument chooses the type of the result: Y gives currency, D a date and N a
    // number, and without it the result is text.
    EXPECT_EQ(xml.getNodeText("/d:Deklaracja/d:PozycjeSzczegolowe/d:P_29", "Y").decimal(), 1234.56_dec);
    EXPECT_EQ(xml.getNodeText("//d:OkresOd", "D").date(), QDate(2015, 1, 1));
    EXPECT_EQ(xml.getNodeText("//d:KodFormularza/@kodSystemowy").text(), "CIT-8 (24)");
    // An element that is present but empty gives a null date, not an error. The missing P_99 on
    // the next line likewise gives a currency of zero.
    EXPECT_EQ(xml.getNodeText("//d:P_30", "D").date(), QDate());
    EXPECT_EQ(xml.getNodeText("//d:P_99", "Y"), XmlValue::currency(0));
    // A default is given back as it came, whatever the type code.
    EXPECT_EQ(xml.getNodeText("//d:P_99", "Y", "brak"), XmlValue("brak"));
    // The default counts only when the node is missing; P_29 exists, so its value is returned.
    EXPECT_EQ(xml.getNodeText("//d:P_29", "Y", "brak"), XmlValue::currency(1234.56_dec));
    EXPECT_FALSE(xml.nodeExists("//P_29"));
    EXPECT_TRUE(xml.nodeExists("//d:P_29"));
    // Reading by path does not move the current node, so there is still none.
    EXPECT_FALSE(xml.hasCurrentNode());
}

TEST(QsXmlReading, ADefaultPrefixServesUnprefixedPaths)
{
    QsXml xml;
    xml.loadXml(declaration);
    xml.selectRoot();
    EXPECT_EQ(xml.nodeNamespace(), "urn:wzor");
    // The namespace is bound to a generated prefix, which is then put before the plain steps of
    // later paths, so Naglowek can be selected without writing a prefix.
    xml.addDefaultSelectionNamespace(xml.nodeNamespace());
    EXPECT_THAT(xml.defaultSelectionNamespacePrefix().toStdString(), testing::MatchesRegex("[a-y]{10}"));
    EXPECT_TRUE(xml.selectNode("Naglowek"));
    EXPECT_EQ(xml.nodeName(), "Naglowek");
    EXPECT_EQ(xml.getNodeText("KodFormularza").text(), "CIT-8");
    // The attribute sits on KodFormularza while Naglowek is current. getAttribute looks at the
    // current element alone and gives an empty value.
    EXPECT_EQ(xml.getAttribute("kodSystemowy").text(), "");
    EXPECT_TRUE(xml.selectNode("KodFormularza"));
    EXPECT_EQ(xml.getAttribute("kodSystemowy").text(), "CIT-8 (24)");
    EXPECT_EQ(xml.nodeText(), "CIT-8");
    // A selection that finds nothing returns false and leaves the current node where it was.
    EXPECT_FALSE(xml.selectNode("Nieistniejacy"));
    EXPECT_EQ(xml.nodeName(), "KodFormularza");
    EXPECT_EQ(xml.getNodeText("/*/PozycjeSzczegolowe/P_29", "N").decimal(), 1234.56_dec);

    // Clearing removes the default prefix as well, so the same path now finds nothing. The prefix
    // d was not bound in this test, and an unknown prefix raises.
    xml.clearSelectionNamespaces();
    EXPECT_EQ(xml.getNodeText("/*/PozycjeSzczegolowe/P_29").text(), "");
    EXPECT_ERROR(xml.getNodeText("/d:Deklaracja"), "GetNodeText(): ");
}

TEST(QsXmlReading, PrefixesThePlainStepsOfAPath)
{
    // Pairs of a path and its expected form. Attributes, wildcards, dots, functions and steps with
    // a prefix or an axis stay as they are. The limits are fixed here too: in A|B just the first
    // name is prefixed, a name inside a predicate is left alone, and a step with a call in its
    // predicate is not touched. A leading ./ and a trailing slash disappear.
    const std::pair<const char*, const char*> cases[] = {
        {"/*/Naglowek/KodUrzedu", "/*/p:Naglowek/p:KodUrzedu"},
        {"Podmiot1/@rola", "p:Podmiot1/@rola"},
        {"//P_1", "//p:P_1"},
        {"etd:NIP", "etd:NIP"},
        {"dekl:A/B", "dekl:A/p:B"},
        {"A|B", "p:A|B"},
        {"A[B='x']", "p:A[B='x']"},
        {"Pozycja[position()=2]", "Pozycja[position()=2]"},
        {"descendant::A", "descendant::A"},
        {"./A/../text()", "./p:A/../text()"},
        {"A/", "p:A"},
    };
    for (const auto& [path, prefixed] : cases)
        EXPECT_EQ(QsXml::addNsPrefix(path, "p"), prefixed) << path;
}

TEST(QsXmlReading, TheBindingsAsText)
{
    QsXml xml;
    xml.addSelectionNamespace("a", "urn:a");
    xml.addSelectionNamespace("b", "urn:b");
    EXPECT_EQ(xml.selectionNamespaces(), "xmlns:a='urn:a' xmlns:b='urn:b'");
    // Both kinds of quotes and repeated blanks are accepted. The document says u where the path
    // says upo; they meet because the namespace is the same.
    xml.setSelectionNamespaces(R"(xmlns:upo="urn:upo"  xmlns:ds='http://www.w3.org/2000/09/xmldsig#')");
    xml.loadXml("<u:Potwierdzenie xmlns:u='urn:upo'><u:NIP>1</u:NIP></u:Potwierdzenie>");
    EXPECT_EQ(xml.getNodeText("/upo:Potwierdzenie/upo:NIP").text(), "1");
    EXPECT_ERROR(xml.setSelectionNamespaces("xmlns:a=urn:a"), "SelectionNamespaces: ");
}

TEST(QsXmlReading, NodeXmlOfAnElementReadsOnItsOwn)
{
    QsXml xml;
    xml.loadXml(declaration);
    xml.addSelectionNamespace("d", "urn:wzor");
    // Two elements match and the first is written. Declarations inherited from the root are
    // repeated on it, even the unused etd, so the text can be loaded by itself below.
    const QString text = xml.getNodeXml("//d:Zalacznik_CIT-D");
    EXPECT_EQ(
        text, R"(<Zalacznik_CIT-D xmlns="urn:wzor" xmlns:etd="urn:etd"><P_1>1</P_1><P_1>2</P_1></Zalacznik_CIT-D>)");
    EXPECT_EQ(xml.getNodeXml("//d:Brak"), "");

    QsXml attachment;
    attachment.loadXml(text);
    attachment.addSelectionNamespace("d", "urn:wzor");
    EXPECT_EQ(attachment.getNodeText("/d:Zalacznik_CIT-D/d:P_1[2]").text(), "2");
}

TEST(QsXmlReading, SetNodeTextReplacesTheContentOfTheFirstMatch)
{
    QsXml xml;
    xml.loadXml("<A><B><C>1</C></B><B/></A>");
    ASSERT_TRUE(xml.selectNode("/A/B/C"));
    // The value is put in as text, not parsed, so the angle brackets and the ampersand do not
    // become markup.
    EXPECT_TRUE(xml.setNodeText("/A/B", "<nie znacznik> & tekst"));
    // The current node was inside what was replaced: it is now the replaced element.
    EXPECT_EQ(xml.nodeName(), "B");
    // The path goes to the second B and back up to A, so the whole content of A is replaced, both
    // B elements included. A currency of 5 is written with two decimals.
    EXPECT_TRUE(xml.setNodeText("/A/B[2]/..", XmlValue::currency(5)));
    EXPECT_FALSE(xml.setNodeText("/A/D", "x"));
    EXPECT_EQ(xml.getXml(), "<A>5.00</A>");

    xml.loadXml("<A b='1'>x</A>");
    ASSERT_TRUE(xml.selectNode("/A/@b"));
    // This writes to the current node, which is an attribute here. On an element, as tried below,
    // it raises and the document stays unchanged.
    xml.assignNodeText(2);
    EXPECT_EQ(xml.nodeText(), "2");
    xml.selectRoot();
    EXPECT_ERROR(xml.assignNodeText("y"), "AssignNodeText(): Element nie ma wartości węzła: A");
    EXPECT_EQ(xml.getXml(), "<A b=\"2\">x</A>");
}

TEST(QsXmlReading, RemoveNodeTakesOutTheFirstElementFound)
{
    QsXml xml;
    xml.loadXml("<A><B><C>1</C></B><B>2</B><D/></A>");
    ASSERT_TRUE(xml.selectNode("/A/B/C"));
    EXPECT_TRUE(xml.removeNode("/A/B"));
    // The current node was inside what was removed: it is now the parent of the removed element.
    EXPECT_EQ(xml.nodeName(), "A");
    EXPECT_FALSE(xml.removeNode("/A/E"));
    // The text node exists, yet the answer is false, because elements alone can be removed. The
    // document element is refused in the same way.
    EXPECT_FALSE(xml.removeNode("/A/B/text()"));
    EXPECT_FALSE(xml.removeNode("/A"));
    EXPECT_EQ(xml.getXml(), "<A><B>2</B><D/></A>");
}

TEST(QsXmlReading, GetAttributeNeedsAnElement)
{
    QsXml xml;
    xml.loadXml("<A n='12.5'/>");
    // There is no current node after loading, so reading an attribute raises. Once the root is
    // selected, the missing m simply gives zero.
    EXPECT_ERROR(xml.getAttribute("n"), "Błąd odczytu wartości atrybutu: n\r");
    xml.selectRoot();
    EXPECT_EQ(xml.getAttribute("n", "N").decimal(), 12.5_dec);
    EXPECT_EQ(xml.getAttribute("m", "N").decimal(), 0);
}

TEST(QsXmlReading, WhiteSpaceOnlyTextIsDroppedUnlessKept)
{
    const QString text = "<A>\n  <B> </B>\n  <C xml:space=\"preserve\"> </C><D> d </D></A>";
    QsXml xml;
    // The blanks between elements and inside B go. The one in C stays because of its xml:space,
    // and those in D stay because the text holds more than white space.
    xml.loadXml(text);
    EXPECT_EQ(xml.getXml(), "<A><B/><C xml:space=\"preserve\"> </C><D> d </D></A>");
    xml.setPreserveWhitespace(true);
    xml.loadXml(text);
    EXPECT_EQ(xml.getXml(), text);
}

TEST(QsXmlReading, AMalformedPathRaises)
{
    QsXml xml;
    xml.loadXml("<A/>");
    EXPECT_ERROR(xml.selectNode("/A["), "SelectNode(): ");
    // This path is well formed but yields a number, so it raises a message of its own and not the
    // one for a syntax error.
    EXPECT_ERROR(xml.selectNode("count(/A)"), "SelectNode(): Wyrażenie nie wskazuje węzłów dokumentu XML: count(/A)");
    EXPECT_ERROR(xml.nodeName(), "NodeName(): Brak bieżącego węzła");
}

TEST(QsXmlReading, TagsAreTheEntriesOfAFlatDocumentByName)
{
    QsXml xml;
    // Without a document, reading a tag gives an empty value, while writing one has nowhere to go
    // and raises.
    EXPECT_EQ(xml.getTag("NAZWA"), "");
    EXPECT_ERROR(xml.setTag("NAZWA", "x"), "SetTag(): Brak dokumentu XML.");

    xml.loadXml("<INFO xmlns='urn:info'><NAZWA>Biuro</NAZWA><X><DATA_PR>zagnieżdżona</DATA_PR></X></INFO>");
    EXPECT_EQ(xml.getTag("NAZWA"), "Biuro");
    EXPECT_EQ(xml.getTag("DATA_PR"), "") << "only children of the document element";
    xml.setTag("NAZWA", "Kowalski & syn <s.c.>");
    // DATA_PR exists only inside X, so it counts as missing, and a new child of the root is added
    // while the nested one keeps its text.
    xml.setTag("DATA_PR", "C:\\Dane\\");
    EXPECT_EQ(xml.getTag("NAZWA"), "Kowalski & syn <s.c.>");
    EXPECT_EQ(xml.getXml(),
        "<INFO xmlns=\"urn:info\"><NAZWA>Kowalski &amp; syn &lt;s.c.&gt;</NAZWA>"
        "<X><DATA_PR>zagnieżdżona</DATA_PR></X>&#13; <DATA_PR>C:\\Dane\\</DATA_PR>&#13;</INFO>")
        << "a new entry goes last, on its own line, in the document's namespace";
    // A path, a prefixed name, a wildcard and an empty name are turned down instead of being
    // evaluated as XPath.
    for (const QString& name : {QString("X/DATA_PR"), QString("a:b"), QString("*"), QString()})
        EXPECT_ERROR(xml.getTag(name), "GetTag(): Nieprawidłowa nazwa w XML");
}

} // namespace
} // namespace tarvo
