// What IFT-3 and IFT-2 read and write that no typing shows: the order of the attachments in the Ministry document,
// IFT/A elements without a second account or with two kinds of number, a duplicate of IFT-2 into its newer
// version, and the paper form that IFT-2 of version 5 prints over.
#include "support/testing.h"

#include "declaration/ministry.h"
#include "declaration/ownxml.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"
#include "forms/registry.h"
#include "xml/qsxml.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// The dictionaries are static because the declaration is given their address and then returned to
// the caller; a local object would be gone by then. They are built once, on the first call, and
// shared by the declarations made here.
Declaration newDeclaration(const QString& type, int version)
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& form = registry().find(type, version);
    Declaration declaration(*form.form, *form.rules, &dictionaries);
    declaration.recalculate();
    return declaration;
}

// The ORD-ZU sheet is added last and still has to be written first, so the order in the document
// cannot come from the order of adding.
TEST(Ift3Ministry, OrdZuComesBeforeTheIftaElementsEachWithItsOwnPeriod)
{
    Declaration declaration = newDeclaration("IFT-3", 4);
    const QString first = declaration.addSheet("IFT/A");
    declaration.addSheet("IFT/A");
    declaration.addSheet("ORD-ZU");
    // Only row 0 is given this period start. Finding the date on sheets[0] after the import shows
    // that the sheets kept their order and that each period went to its own sheet.
    declaration.row(declaration.field("c_ifta.info_okresod").cursor, 0).set("info_okresod", QDate(2009, 3, 1));
    QsXml xml;
    const QString text = ministry::write(declaration, xml);
    const qsizetype ordzu = text.indexOf("<Zalacznik_ORD-ZU>");
    // indexOf gives -1 for a missing element, and -1 would pass the "less than" check below, so
    // presence is asserted first.
    ASSERT_GE(ordzu, 0);
    EXPECT_LT(ordzu, text.indexOf("<Zalacznik_IFT-A>"));
    EXPECT_EQ(text.count("<Zalacznik_IFT-A>"), 2);

    Declaration imported = newDeclaration("IFT-3", 4);
    QsXml file;
    file.loadXml(text);
    ministry::import(imported, file);
    const QStringList sheets = imported.sheetsOf("IFT/A");
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(imported.value(sheets[0], imported.field("c_ifta.info_okresod")), QDate(2009, 3, 1));
    EXPECT_EQ(imported.sheetCount("ORD-ZU"), 1);
    EXPECT_EQ(imported.value("c_form.info_cel"), 2);
}

// P_17 and P_19 are both set to 1, which cannot be held in one field: the import keeps a single
// kind, 2. Nothing in the document belongs to a second account.
TEST(Ift3Ministry, AnIftaElementWithoutTheSecondAccountEmptiesItAndTheFirstKindOfNumberWins)
{
    Declaration declaration = newDeclaration("IFT-3", 4);
    QsXml xml;
    xml.loadXml("<Deklaracja><Naglowek><KodUrzedu>1471</KodUrzedu></Naglowek><Zalaczniki><Zalacznik_IFT-A>"
                "<Naglowek><OkresOd poz=\"P_4\">2010-01-01</OkresOd><OkresDo poz=\"P_5\">2010-12-31</OkresDo>"
                "</Naglowek><PozycjeSzczegolowe><P_15>2</P_15><P_17>1</P_17><P_19>1</P_19><P_22>X1</P_22>"
                "<P_24>C</P_24><P_25>0</P_25><P_26>100.50</P_26><P_27>19.5</P_27><P_28>19.60</P_28>"
                "</PozycjeSzczegolowe></Zalacznik_IFT-A></Zalaczniki></Deklaracja>");
    ministry::import(declaration, xml);
    const QString sheet = declaration.sheetsOf("IFT/A").value(0);
    // value(0) gives an empty string when the import made no sheet, so the test stops here instead
    // of reading fields of a sheet without a name.
    ASSERT_FALSE(sheet.isEmpty());
    const auto value = [&](const char* field) {
        return declaration.value(sheet, declaration.field(QStringLiteral("c_ifta.") + field));
    };
    EXPECT_EQ(value("r1_typrach"), 2);
    EXPECT_EQ(value("r1_rodzajkodu"), 2) << "OBAN is the first of the kinds set";
    EXPECT_EQ(value("r1_typplatn"), "C");
    EXPECT_EQ(value("r1_stawka"), 19.5_dec);
    EXPECT_EQ(value("r2_typrach"), 0);
    EXPECT_EQ(value("r2_typplatn"), "");
    // An absent second account does not mean zero everywhere: its kind of number falls back to 1,
    // while its account type is 0 and its payer type is empty.
    EXPECT_EQ(value("r2_rodzajkodu"), 1);
    EXPECT_EQ(value("info_okresdo"), QDate(2010, 12, 31));
}

// The last argument of fillFromDeclaration asks for a duplicate. Fields of the info_ and dane_
// groups cross over to the newer version, while pod_nazwa and the amount p39 are typed in the
// source only to show that they stay behind.
TEST(Ift2Versions, ADuplicateIntoVersion5TakesTheOfficeThePreparerAndThePayerOfVersion4)
{
    Declaration older = newDeclaration("IFT-2", 4);
    for (const auto& [field, value] :
        std::initializer_list<std::pair<const char*, Value>>{{"info_uskid", "1471"}, {"info_nazwisko", "Nowak"},
            {"dane_rodzaj", 1}, {"dane_nazwa", "Płatnik S.A."}, {"pod_nazwa", "Example Ltd"}, {"p39", 100}})
        older.enter(QStringLiteral("c_form.") + field, value);
    Declaration newer = newDeclaration("IFT-2", 5);
    fillFromDeclaration(newer, {}, writeOwnXml(older), true);
    EXPECT_EQ(newer.value("c_form.info_uskid"), "1471");
    EXPECT_EQ(newer.value("c_form.info_nazwisko"), "Nowak");
    EXPECT_EQ(newer.value("c_form.dane_rodzaj"), 1);
    EXPECT_EQ(newer.value("c_form.dane_nazwa"), "Płatnik S.A.");
    EXPECT_EQ(newer.value("c_form.pod_nazwa"), "");
    EXPECT_EQ(newer.value("c_form.p39"), 0);
}

// The cases stand on both sides of the limit: a period starting on 31 December 2011 still gets the
// first paper form, one starting on 1 January 2012 gets the form ending in _1. A null date counts
// as the earlier side.
TEST(Ift2Versions, Version5PrintsOverThePaperFormOfThePeriodsFirstDay)
{
    struct Case {
        const char* type;
        QDate from;
        const char* report;
    };
    for (const Case& c : {Case{"IFT-2", QDate(2011, 12, 31), "ift2_05"}, Case{"IFT-2", QDate(2012, 1, 1), "ift2_05_1"},
             Case{"IFT-2", QDate(), "ift2_05"}, Case{"IFT-2R", QDate(2011, 12, 31), "ift2r_05"},
             Case{"IFT-2R", QDate(2012, 1, 1), "ift2r_05_1"}}) {
        Declaration declaration = newDeclaration(c.type, 5);
        declaration.enter("c_form.info_okresod", Value(c.from));
        EXPECT_EQ(declaration.form().reportFor(declaration.document().main()), c.report)
            << c.type << " " << c.from.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
} // namespace tarvo::forms
