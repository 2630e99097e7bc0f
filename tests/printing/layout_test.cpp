/*
 * Lays out a small report of six bands in memory and checks which texts fall on which page and at
 * what height. laidOut() writes a template as text, parses it, and runs it over made-up rows.
 * textsByPage() reduces the drawn pages to their texts, so one test looks at order and the other
 * at positions.
 */
#include "support/testing.h"

#include "printing/adaptation.h"
#include "printing/layout.h"

namespace tarvo::printing {
namespace {

/// The texts of each page, in the order drawn.
QList<QStringList> textsByPage(const RenderedReport& report)
{
    QList<QStringList> pages;
    for (const Page& page : report.pages) {
        QStringList texts;
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::text)
                texts.append(item.text);
        pages.append(texts);
    }
    return pages;
}

/// Bands 1 inch tall on a page 5 inches tall: a title, a page header, two detail bands, the second on a page of
/// its own, a page footer and a summary.
RenderedReport laidOut(int rows)
{
    QString text = "report-template 1\nheader font=\"DejaVu Sans\" size=8\n";
    const QList<std::pair<QString, QString>> bands = {{"title", "\"Tytuł\""}, {"page-header", "\"Nagłówek\""},
        {"detail", "nazwa"}, {"detail newpage=1", "\"Druga\""}, {"page-footer", "_PAGENO"}, {"summary", "\"Koniec\""}};
    // Positions in the template count the bar under each band, so a band starts 10000 +
    // bandBarUnits below the one before. On the laid-out page the tests expect the bars to be
    // gone.
    double top = 0;
    for (const auto& [band, expression] : bands) {
        text += QString("band code=%1 height=10000\n").arg(band);
        // A quoted expression is a constant and goes in as a label; nazwa and _PAGENO are
        // evaluated and go in as fields.
        const bool field = !expression.startsWith(u'"');
        text += QString("%1 top=%2 left=0 width=20000 height=2000 expr=%3\n")
                    .arg(field ? "field" : "label")
                    .arg(top + 1000, 0, 'f', 3)
                    .arg(expression);
        top += 10000 + bandBarUnits;
    }
    Template report = Template::parse(text, "bands");
    preassignBands(report);
    QList<QVariantList> values;
    for (int row = 1; row <= rows; ++row)
        values.append({QString("Wiersz %1").arg(row)});
    TableCursor cursor("c_lista", {"nazwa"}, values);
    QList<int> records;
    for (int row = 1; row <= rows; ++row)
        records.append(row);
    return layOut(report, cursor, records, QSizeF(50000, 50000));
}

TEST(LayoutTest, BandsFollowTheirOrderOnEachPage)
{
    const QList<QStringList> pages = textsByPage(laidOut(2));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], QStringList({"Tytuł", "Nagłówek", "Wiersz 1", "1"}));
    // The second detail band opens a page for each record, and the next record continues below it:
    // "Druga" of row 1 stands above "Wiersz 2".
    EXPECT_EQ(pages[1], QStringList({"Nagłówek", "Druga", "Wiersz 2", "2"}));
    EXPECT_EQ(pages[2], QStringList({"Nagłówek", "Druga", "Koniec", "3"}));
}

TEST(LayoutTest, BandsStandWhereTheirPageLeavesThem)
{
    const RenderedReport report = laidOut(1);
    const Page& first = report.pages.front();
    ASSERT_EQ(first.items.size(), 4);
    EXPECT_NEAR(first.items[0].rect.top(), 1000, 0.01) << "the title at the top of the first page";
    EXPECT_NEAR(first.items[1].rect.top(), 11000, 0.01) << "the page header under it, without the bar between them";
    EXPECT_NEAR(first.items[2].rect.top(), 21000, 0.01);
    // The page is 50000 high and the footer band 10000, so the band starts at 40000 and its text
    // 1000 lower.
    EXPECT_NEAR(first.items[3].rect.top(), 41000, 0.01) << "the page footer at the bottom of the page";
}

} // namespace
} // namespace tarvo::printing
