/*
 * Takes documents through files and through the parser. Documents are saved in a chosen encoding
 * and loaded again, and the errors for bad names, encodings and contents are compared by their
 * messages. Further tests feed in documents that declare external or hugely expanding entities and
 * expect them to be refused. The last two compare canonical forms, including one that must be the
 * same before saving and after loading.
 */
#include "support/testing.h"

#include "core/files.h"
#include "xml/qsxml.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace tarvo {
namespace {

class QsXmlFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Google Test makes a new fixture for each test, so the tests get separate folders, which
    // QTemporaryDir removes with their files when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(QsXmlFiles, SavesInTheEncodingOfTheDeclaration)
{
    QsXml xml;
    xml.createDocument("Firma");
    xml.addTextElement("Nazwa", "Zakład Łódź ∑");
    xml.closeElement();
    xml.save(path("firma.xml"), "windows-1250");

    // The bytes are compared undecoded, since decoding would hide the encoding. The expected
    // literal is broken after \xb3 and \xf3 because the letters a and d that follow would be taken
    // as further hex digits.
    const QByteArray bytes = readFile(path("firma.xml"));
    EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='windows-1250'?>\n<Firma>"));
    // ł in code page 1250; the sum sign has no place there and goes in as a reference.
    EXPECT_TRUE(bytes.contains("Zak\xb3"
                               "ad \xa3\xf3"
                               "d\x9f &#8721;"));

    QsXml reader;
    reader.loadFile(path("firma.xml"));
    EXPECT_EQ(reader.getNodeText("/Firma/Nazwa").text(), "Zakład Łódź ∑");

    // Saved again without an encoding, it keeps its declaration.
    xml.addXmlPi("UTF-8");
    // The declaration set by addXmlPi now decides. UTF-8 has a place for the sum sign, so it is
    // written as itself and no longer as &#8721;.
    xml.save(path("firma.xml"));
    EXPECT_TRUE(readFile(path("firma.xml")).contains("encoding='UTF-8'?>\n<Firma>&#13; <Nazwa>Zakład Łódź ∑</Nazwa>"));
}

TEST_F(QsXmlFiles, ReportsWhatCannotBeSaved)
{
    QsXml xml;
    EXPECT_ERROR(xml.save("", "UTF-8"), "Brak podaje nazwy pliku.");
    // There is no document yet, so saving raises, and the next check makes sure that no empty file
    // is left behind.
    EXPECT_ERROR(xml.save(path("pusty.xml"), "UTF-8"),
        QString("Błąd podczas zapisu do pliku: %1\r").arg(QDir::toNativeSeparators(path("pusty.xml"))).toStdString());
    EXPECT_FALSE(QFile::exists(path("pusty.xml")));
    xml.createDocument("A");
    EXPECT_ERROR(xml.save(path("a.xml"), "no-such-encoding"), "Nieznane kodowanie: no-such-encoding");
    // The encoding name is written between quotes in the declaration; a quote inside it would end
    // the value and add a second setting.
    EXPECT_ERROR(xml.save(path("a.xml"), "UTF-8' standalone='yes"), "Nieprawidłowa nazwa kodowania");
    EXPECT_ERROR(xml.save(path("brak/a.xml")), "Błąd podczas zapisu do pliku: ");
}

TEST_F(QsXmlFiles, ReportsWhatCannotBeLoaded)
{
    QsXml xml;
    // A document exists beforehand, so the later getXml check shows that a malformed file does not
    // leave the old content in place.
    xml.createDocument("A");
    EXPECT_ERROR(xml.loadFile(""), "Brak pliku: ");
    EXPECT_ERROR(
        xml.loadFile(path("brak.xml")), "Brak pliku: " + QDir::toNativeSeparators(path("brak.xml")).toStdString());
    writeFile(path("zly.xml"), "<A><B></A>");
    EXPECT_ERROR(xml.loadFile(path("zly.xml")),
        "Błąd podczas odczytu pliku " + QDir::toNativeSeparators(path("zly.xml")).toStdString() + ": ");
    EXPECT_ERROR(xml.getXml(), "GetXml(): Dokument XML nie ma elementu głównego.");
    EXPECT_ERROR(xml.loadXml("<A>"), "Błąd podczas odczytu danych XML: ");
    EXPECT_ERROR(xml.loadXml(""), "Błąd podczas odczytu danych XML: ");
}

TEST_F(QsXmlFiles, ReadsNothingOnADocumentsSay)
{
    writeFile(path("secret.txt"), "tajne");
    const QString url = QUrl::fromLocalFile(path("secret.txt")).toString();
    // Four ways to name something outside: a general entity that is used, a parameter entity, an
    // unparsed one and a network address. The third is never referenced, so the declaration alone
    // has to raise. QString::arg fills in %1 but leaves the % of the parameter entity as it is.
    const QString attacks[] = {
        QString("<!DOCTYPE A [<!ENTITY e SYSTEM '%1'>]><A>&e;</A>").arg(url),
        QString("<!DOCTYPE A [<!ENTITY % p SYSTEM '%1'> %p;]><A/>").arg(url),
        QString("<!DOCTYPE A [<!ENTITY e SYSTEM '%1' NDATA gif>]><A/>").arg(url),
        "<!DOCTYPE A [<!ENTITY e SYSTEM 'http://127.0.0.1:9/x'>]><A>&e;</A>",
    };
    // The same text goes through both entrances, loadXml and addXmlElement, because each parses
    // text it is given.
    for (const QString& attack : attacks) {
        QsXml xml;
        EXPECT_ERROR(xml.loadXml(attack), "Błąd podczas odczytu danych XML: External entity not allowed");
        xml.createDocument("R");
        EXPECT_ERROR(xml.addXmlElement(attack), "AddXmlElement(): Błąd podczas odczytu danych XML: ");
    }

    // An external DTD is never read: the document parses without it.
    QsXml xml;
    xml.loadXml(QString("<!DOCTYPE A SYSTEM '%1'><A>a</A>").arg(url));
    EXPECT_EQ(xml.getXml(), "<A>a</A>");
    // An inclusion element is kept as an ordinary element; the content of the named file must not
    // appear in its place.
    xml.loadXml(R"(<A xmlns:xi="http://www.w3.org/2001/XInclude"><xi:include href="secret.txt" parse="text"/></A>)");
    EXPECT_FALSE(xml.getXml().contains("tajne"));
}

TEST_F(QsXmlFiles, AnEntityBombIsRefused)
{
    // Each entity is ten times the one before. With a0 at 10 characters, a9 would stand for 10 to
    // the power of 10 characters, out of a text of well under a thousand.
    QString bomb = "<!DOCTYPE A [<!ENTITY a0 'xxxxxxxxxx'>";
    for (int i = 1; i < 10; ++i)
        bomb += QString("<!ENTITY a%1 '%2'>").arg(i).arg(QString("&a%1;").arg(i - 1).repeated(10));
    bomb += "]><A>&a9;</A>";
    QsXml xml;
    EXPECT_ERROR(xml.loadXml(bomb), "Błąd podczas odczytu danych XML: ");

    // One large entity used very often.
    const QString large =
        QString("<!DOCTYPE A [<!ENTITY a '%1'>]><A>%2</A>").arg(QString(100000, u'x'), QString("&a;").repeated(20000));
    // There is no nesting here, so a limit on depth would not notice it: 100000 characters used
    // 20000 times make 2000000000, from a text of roughly 160000.
    EXPECT_ERROR(xml.loadXml(large), "Błąd podczas odczytu danych XML: ");

    // Internal entities of a sane size are replaced.
    xml.loadXml("<!DOCTYPE A [<!ENTITY firma 'Spółka'>]><A>&firma; &amp; syn</A>");
    EXPECT_EQ(xml.getXml(), "<A>Spółka &amp; syn</A>");
}

TEST_F(QsXmlFiles, CanonicalFormsOfAnElement)
{
    QsXml xml;
    // The attributes are out of order, u is declared but unused, and one comment lies outside r:S
    // and one inside it, so each canonical form has something to change.
    xml.loadXml(R"(<r:R xmlns:r="urn:r" xmlns:u="urn:u"><!--k--><r:S b="2" a="1" Id="x"><r:T/><!--c--></r:S></r:R>)");
    xml.addSelectionNamespace("r", "urn:r");
    // The exclusive form declares just the prefixes the element uses, so u is gone, while the
    // inclusive form below keeps what is in scope from the root. Attributes are sorted by
    // character code, which puts Id before a.
    EXPECT_EQ(xml.canonicalXml(QsXml::Canonical::Exclusive, "//r:S"),
        R"(<r:S xmlns:r="urn:r" Id="x" a="1" b="2"><r:T></r:T></r:S>)");
    EXPECT_EQ(xml.canonicalXml(QsXml::Canonical::Inclusive, "//r:S"),
        R"(<r:S xmlns:r="urn:r" xmlns:u="urn:u" Id="x" a="1" b="2"><r:T></r:T></r:S>)");
    // Naming u in the list keeps its declaration in spite of the exclusive form, and this variant
    // keeps the comment inside r:S.
    EXPECT_EQ(xml.canonicalXml(QsXml::Canonical::ExclusiveWithComments, "//r:S", {"u"}),
        R"(<r:S xmlns:r="urn:r" xmlns:u="urn:u" Id="x" a="1" b="2"><r:T></r:T><!--c--></r:S>)");
    EXPECT_EQ(xml.canonicalXml(QsXml::Canonical::Inclusive),
        R"(<r:R xmlns:r="urn:r" xmlns:u="urn:u"><r:S Id="x" a="1" b="2"><r:T></r:T></r:S></r:R>)");
    // A path that finds nothing raises instead of giving an empty text that could pass for a
    // canonical form.
    EXPECT_ERROR(xml.canonicalXml(QsXml::Canonical::Inclusive, "//r:Brak"), "CanonicalXml(): Brak węzła //r:Brak");
}

TEST_F(QsXmlFiles, TheCarriageReturnsOfTheLayoutSurviveCanonicalisationAfterReading)
{
    QsXml xml;
    xml.createDocument("A");
    xml.addTextElement("B", "1");
    xml.closeElement();
    xml.save(path("a.xml"), "UTF-8");
    QsXml reader;
    // This has to come before loading, because white space is dropped while the text is read.
    reader.setPreserveWhitespace(true);
    reader.loadFile(path("a.xml"));
    // A parser turns a plain carriage return into a line feed but leaves one written as a
    // reference alone. That is why the form computed before saving equals the one computed after
    // loading.
    EXPECT_EQ(reader.canonicalXml(QsXml::Canonical::Exclusive), xml.canonicalXml(QsXml::Canonical::Exclusive));
    EXPECT_EQ(xml.canonicalXml(QsXml::Canonical::Exclusive), "<A>&#xD; <B>1</B>&#xD;</A>");
}

} // namespace
} // namespace tarvo
