// The period of a declaration by the rule of its system code.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/recogniser/namespaces.h"
#include "declaration/recogniser/periodrules.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

// Loads small documents, picks the period rule by system code and compares both forms of the
// period: okres, the compact key, and okrestxt, the text. One table covers the rules that read the
// document. Separate tests cover the rule that takes the date from the clock and the date that
// cannot be converted. The expected values keep blanks and missing zeros, so they must match to
// the character.
struct PeriodCase {
    const char* kod;
    const char* document;
    const char* okres;
    const char* okrestxt;
};

// Binds meta for the CEIDG-1 rule, which finds its date in meta:Czas; the other rules need no
// prefix.
Period periodOf(const QString& kod, const QString& xml)
{
    QsXml document;
    document.loadXml(xml);
    document.addSelectionNamespace("meta", ns::meta());
    return readPeriod(document, periodRule(kod));
}

TEST(Period, ByTheRuleOfTheSystemCode)
{
    // A range takes okres from its end: OkresDo 2012-12-31 gives 201212, and a missing end gives
    // six blanks. Year and month are joined as written, so month 3 gives 20123 but 03 gives
    // 201203. Where VAT-UE (2) has both month and quarter, the quarter wins. A code matches with
    // its spacing: VAT-UE(1) has a rule, while VAT-UE (1) yields nothing.
    const PeriodCase cases[] = {
        {"CIT-8 (21)", "<D><Naglowek><OkresOd>2012-01-01</OkresOd><OkresDo>2012-12-31</OkresDo></Naglowek></D>",
            "201212", "2012-01-01 - 2012-12-31"},
        {"CIT-8 (21)", "<D><Naglowek><OkresOd>2012-01-01</OkresOd></Naglowek></D>", "      ", "2012-01-01 - "},
        {"VAT-7 (14)", "<D><Naglowek><Rok>2012</Rok><Miesiac>3</Miesiac></Naglowek></D>", "20123", "2012-3"},
        {"VAT-7 (14)", "<D><Naglowek><Rok>2012</Rok><Miesiac>03</Miesiac></Naglowek></D>", "201203", "2012-03"},
        {"VAT-7K (8)", "<D><Naglowek><Rok>2012</Rok><Kwartal>2</Kwartal></Naglowek></D>", "20122", "2012 2 kw."},
        {"VAT-UE (2)", "<D><Naglowek><Rok>2012</Rok><Miesiac>4</Miesiac></Naglowek></D>", "20124", "2012-4"},
        {"VAT-UE (2)", "<D><Naglowek><Rok>2012</Rok><Miesiac>4</Miesiac><Kwartal>1</Kwartal></Naglowek></D>", "20121",
            "2012 1 kw."},
        {"VAT-UE(1)", "<D><Naglowek><Rok>2012</Rok><Kwartal>3</Kwartal></Naglowek></D>", "20123", "2012 3 kw."},
        {"VAT-UE (1)", "<D><Naglowek><Rok>2012</Rok><Kwartal>3</Kwartal></Naglowek></D>", "", ""},
        {"PIT-36 (13)", "<D><Naglowek><Rok>2012</Rok></Naglowek></D>", "", ""},
        {"SD-Z2 (2)", "<D><Naglowek><Data>2012-05-01</Data></Naglowek></D>", "", ""},
        {"PIT-37 (18)", "<D><Naglowek><Rok> 2019</Rok></Naglowek></D>", " 2019", " 2019"},
        {"NIP-7 (1)", "<D><Naglowek><Data>2013-05-17</Data></Naglowek></D>", "201305", ""},
        {"NIP-7 (1)", "<D><Naglowek><Data></Data></Naglowek></D>", "      ", ""},
        {"DT-1 (4)",
            "<Dokument><TrescDokumentu><Wartosc><Naglowek><Rok>2011</Rok></Naglowek></Wartosc></TrescDokumentu>"
            "</Dokument>",
            "2011", "2011"},
        {"DT-1(4)", "<D><Naglowek><Rok>2010</Rok></Naglowek></D>", "2010", "2010"},
        {"ORD-IN (5)",
            "<Dokument><TrescDokumentu><Wartosc><DataWypelnienia>2014-07-09</DataWypelnienia></Wartosc>"
            "</TrescDokumentu></Dokument>",
            "201407", ""},
        {"CEIDG-1 (1)", R"(<Dokument xmlns:meta="http://crd.gov.pl/xml/schematy/meta/2009/11/16/"><TrescDokumentu>
            <Wartosc><DataZlozeniaWniosku><meta:Czas>2011-10-03</meta:Czas></DataZlozeniaWniosku></Wartosc>
            </TrescDokumentu></Dokument>)",
            "201110", ""},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " " + c.document);
        const Period period = periodOf(c.kod, c.document);
        EXPECT_EQ(period.okres, c.okres);
        EXPECT_EQ(period.okrestxt, c.okrestxt);
    }
}

TEST(Period, TheDateOfTodayWhateverTheDocumentSays)
{
    // The clock is not passed to periodOf, so it must exist before the call. 9 March 2026 gives
    // 202603, although the document says May 2012.
    const FixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(12, 0)));
    const Period period = periodOf("ZAW-E2 (2)", "<D><Naglowek><Data>2012-05-01</Data></Naglowek></D>");
    EXPECT_EQ(period.okres, "202603");
    EXPECT_EQ(period.okrestxt, "");
}

TEST(Period, ADateThatIsNoneFails)
{
    // Month 13 is an error, not a blank period; the message shows the date without its dashes.
    EXPECT_ERROR(periodOf("CIT-8 (21)", "<D><Naglowek><OkresDo>2012-13-01</OkresDo></Naglowek></D>"),
        "Błąd podczas konwersji typów - nieprawidłowa data: 20121301");
}

} // namespace
} // namespace tarvo::declaration
