/*
 * Checks the built-in list of municipalities, whose seven-digit codes hold the voivodeship,
 * county, number within the county and kind, in that order. A fixture fills the list for each test
 * and copies its codes, so that a code can be turned into a row and a row into a name. The tests
 * compare counts per voivodeship, gaps in the numbering, spelling and Polish sort order with
 * figures written out here. Many of these are exact row positions, so adding, removing or renaming
 * one municipality shifts expectations in several tests.
 */
#include "support/testing.h"

#include "store/dictionaries/builtinlists.h"
#include "store/dictionaries/polishorder.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace tarvo::dictionaries {
namespace {

// The codes are copied once, right after the fill, with codes[i] belonging to row i. A test that
// fills the list again changes the row count but not this copy.
class Municipalities : public testing::Test {
protected:
    Municipalities()
    {
        lists.dataCreateGmi();
        for (qsizetype row = 0; row < gminy().rowCount(); ++row)
            codes.append(gminy().text(row, "id"));
    }

    const BuiltInList& gminy() const { return lists.cursor("c_gminy"); }
    QString display(qsizetype row) const { return gminy().text(row, "nazwa"); }
    // Cuts off the comma, the blank and the seven digits, 2 + 7 = 9 characters: "Iława, 2807011"
    // becomes "Iława".
    QString name(qsizetype row) const { return display(row).chopped(9); }
    // Gives -1 for a code that isn't in the list, which some tests expect.
    qsizetype place(const QString& code) const { return codes.indexOf(code); }

    BuiltInLists lists;
    QStringList codes;
};

TEST_F(Municipalities, HoldTheCatalogueWithItsKinds)
{
    ASSERT_EQ(gminy().rowCount(), 2479);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2479);
    std::map<QChar, int> kinds;
    QSet<QString> firstSix;
    QSet<QString> displays;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        // The first two digits must be an even number from 02 to 32, which allows sixteen
        // voivodeships; the last digit is the kind, 1 urban, 2 rural or 3 mixed.
        EXPECT_TRUE(QRegularExpression("^(0[2468]|[12][02468]|3[02])\\d{4}[123]$").match(codes[row]).hasMatch())
            << codes[row].toStdString();
        ++kinds[codes[row][6]];
        // Without the kind digit the codes must still differ, so no municipality may be listed
        // twice under two kinds.
        firstSix.insert(codes[row].left(6));
        displays.insert(display(row));
    }
    // The three kinds add up to the whole list: 306 + 1571 + 602 = 2479.
    EXPECT_EQ(kinds, (std::map<QChar, int>{{'1', 306}, {'2', 1571}, {'3', 602}}));
    EXPECT_EQ(firstSix.size(), 2479);
    EXPECT_EQ(displays.size(), 2479);
}

TEST_F(Municipalities, CountPerVoivodeshipAsTheCatalogueStands)
{
    // The three kinds of a voivodeship add up to its rows, as 36 + 78 + 55 = 169 for 02. A change
    // to one municipality therefore needs both numbers adjusted, and the totals in the test above
    // as well.
    struct Voivodeship {
        const char* code;
        int rows, urban, rural, mixed;
        const char* landCounties;
        const char* cityCounties;
    };
    const Voivodeship expected[] = {
        {"02", 169, 36, 78, 55, "01-26", "61 62 64 65"},
        {"04", 144, 17, 92, 35, "01-19", "61-64"},
        {"06", 213, 20, 171, 22, "01-20", "61-64"},
        {"08", 83, 9, 41, 33, "01-12", "61 62"},
        {"10", 177, 18, 133, 26, "01-21", "61-63"},
        {"12", 182, 14, 121, 47, "01-19", "61-63"},
        {"14", 314, 35, 229, 50, "01-30 32-38", "61-65"},
        {"16", 71, 3, 36, 32, "01-11", "61"},
        {"18", 160, 16, 110, 34, "01-21", "61-64"},
        {"20", 118, 13, 78, 27, "01-14", "61-63"},
        {"22", 123, 25, 81, 17, "01-16", "61-64"},
        {"24", 167, 49, 96, 22, "01-17", "61-79"},
        {"26", 102, 5, 71, 26, "01-13", "61"},
        {"28", 116, 16, 67, 33, "01-19", "61 62"},
        {"30", 226, 19, 117, 90, "01-31", "61-64"},
        {"32", 114, 11, 50, 53, "01-18", "61-63"},
    };
    // "01-03 05" stands for the county numbers 01, 02, 03 and 05.
    const auto numbers = [](const QString& ranges) {
        QStringList all;
        for (const QString& range : ranges.split(' ')) {
            // A single number such as "05" splits into one part that is both first and last, so
            // the loop runs once. "01-30 32-38" yields 37 numbers and leaves out 31.
            const QStringList ends = range.split('-');
            for (int n = ends.first().toInt(); n <= ends.last().toInt(); ++n)
                all.append(QString::number(n).rightJustified(2, '0'));
        }
        return all;
    };
    for (const Voivodeship& voivodeship : expected) {
        int rows = 0, urban = 0, rural = 0, mixed = 0;
        QStringList land, city;
        for (const QString& code : codes) {
            if (!code.startsWith(voivodeship.code))
                continue;
            ++rows;
            (code[6] == '1' ? urban : code[6] == '2' ? rural : mixed) += 1;
            // County numbers from 61 up are cities with county rights. Comparing them as text is
            // correct because both sides have two digits.
            QStringList& counties = code.mid(2, 2) >= "61" ? city : land;
            if (!counties.contains(code.mid(2, 2)))
                counties.append(code.mid(2, 2));
        }
        // Counties are met in the order of the municipality names, so they must be sorted before
        // they can equal the ascending expected numbers.
        land.sort();
        city.sort();
        SCOPED_TRACE(voivodeship.code);
        EXPECT_EQ(rows, voivodeship.rows);
        EXPECT_EQ(urban, voivodeship.urban);
        EXPECT_EQ(rural, voivodeship.rural);
        EXPECT_EQ(mixed, voivodeship.mixed);
        EXPECT_EQ(land, numbers(voivodeship.landCounties));
        EXPECT_EQ(city, numbers(voivodeship.cityCounties));
    }
}

TEST_F(Municipalities, CityCountiesHoldOneUrbanMunicipalityWithThePrefix)
{
    int cityRows = 0;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        const bool cityCounty = codes[row].mid(2, 2) >= "61";
        cityRows += cityCounty;
        if (cityCounty) {
            // A city county has one municipality, number 01 of kind 1, hence the ending 011.
            EXPECT_TRUE(codes[row].endsWith("011")) << codes[row].toStdString();
        }
        const bool prefixed = name(row).startsWith("M. ");
        // The prefix and the city county must go together in both directions, with Wałbrzych as
        // the one exception: it is a city county but stands in the list without "M. ".
        EXPECT_EQ(prefixed, cityCounty && codes[row] != "0265011") << display(row).toStdString();
    }
    EXPECT_EQ(cityRows, 66);
    EXPECT_EQ(display(place("1465011")), "M. St. Warszawa, 1465011");
    EXPECT_EQ(display(place("0265011")), "Wałbrzych, 0265011");
    EXPECT_EQ(place("0221091"), -1) << "Wałbrzych has left its land county";
}

TEST_F(Municipalities, NumberingLeavesTheCatalogueGaps)
{
    // Maps a county to the municipality numbers it skips; a county not named here must be numbered
    // without gaps.
    const std::map<QString, QStringList> missing = {{"0606", {"08"}}, {"1006", {"01", "04", "05", "06", "09"}},
        {"1212", {"02"}}, {"1406", {"10"}}, {"1412", {"02", "03"}}, {"1801", {"01", "02", "04", "06", "07"}},
        {"1805", {"10"}}, {"2209", {"02", "05"}}, {"2806", {"02", "03", "07", "09"}}, {"2813", {"01", "02"}},
        {"3204", {"01"}}, {"3205", {"05", "06"}}, {"3214", {"07"}}};
    std::map<QString, QStringList> numbers;
    for (const QString& code : codes) {
        // City counties are left out, as their single municipality can have no gap.
        if (code.mid(2, 2) < "61")
            numbers[code.left(4)].append(code.mid(4, 2));
    }
    EXPECT_EQ(numbers.size(), 314u);
    for (auto& [county, present] : numbers) {
        present.removeDuplicates();
        present.sort();
        // Gaps are sought from 1 up to the highest number present. A missing 01 is found, as in
        // county 3204, but numbers dropped after the highest one leave no trace here; the row
        // counts per voivodeship cover those.
        const int highest = present.last().toInt();
        QStringList gaps;
        for (int n = 1; n < highest; ++n) {
            if (!present.contains(QString::number(n).rightJustified(2, '0')))
                gaps.append(QString::number(n).rightJustified(2, '0'));
        }
        const auto expected = missing.find(county);
        EXPECT_EQ(gaps, expected == missing.end() ? QStringList() : expected->second) << county.toStdString();
        EXPECT_GE(present.size(), 3) << county.toStdString();
    }
}

TEST_F(Municipalities, StandInPolishOrderOfNameThenCode)
{
    for (qsizetype row = 1; row < codes.size(); ++row) {
        const QString previous = name(row - 1);
        const QString current = name(row);
        // Equal names are ordered by code, so the three Bolesławiec rows run 0201011, 0201022,
        // 1018012.
        const bool ordered =
            test::polishLess(previous, current) || (previous == current && codes[row - 1] < codes[row]);
        EXPECT_TRUE(ordered) << display(row - 1).toStdString() << " / " << display(row).toStdString();
    }
    EXPECT_EQ(display(0), "Abramów, 0608022");
    EXPECT_EQ(display(2478), "Żywiec, 2417011");
    // Each run must stand in consecutive rows and shows one rule of the order: o before ó and l
    // before ł, a shorter name before a longer one that begins with it, a blank before a slash,
    // and the "M. " cities as a block ahead of Maciejowice.
    const QStringList runs[] = {
        {"Tarnowskie Góry, 2413041", "Tarnów, 1216092", "Tarnów Opolski, 1609112", "Tarnówka, 3031062"},
        {"Słupia, 1015092", "Słupia (konecka), 2605062", "Słupia/jędrzejowska/, 2602072", "Słupno, 1419122"},
        {"Łyszkowice, 1005082", "M. Biała Podlaska, 0661011"},
        {"M. Żory, 2479011", "Maciejowice, 1403072"},
        {"Walim, 0221082", "Wałbrzych, 0265011", "Wałcz, 3217011"},
        {"M. Sosnowiec, 2475011", "M. St. Warszawa, 1465011", "M. Suwałki, 2063011"},
        {"Bolesławiec, 0201011", "Bolesławiec, 0201022", "Bolesławiec, 1018012"},
    };
    for (const QStringList& run : runs) {
        const qsizetype first = place(run.first().right(7));
        for (qsizetype i = 0; i < run.size(); ++i)
            EXPECT_EQ(display(first + i), run[i]);
    }
    EXPECT_LT(place("3218013"), place("3211012")) << "Dobra before Dobra (szczecińska)";
}

TEST_F(Municipalities, PlacesOfTheInitialLetters)
{
    // Places count from 1, so B at 17 means sixteen names with A. Ć, Ł, Ś and Ż are letters of
    // their own: Ć at 326 and D at 327 leave a single name with Ć. Cities with the prefix "M. "
    // count under M.
    const std::pair<QChar, int> initials[] = {{u'A', 1}, {u'B', 17}, {u'C', 209}, {u'Ć', 326}, {u'D', 327}, {u'E', 437},
        {u'F', 440}, {u'G', 449}, {u'H', 583}, {u'I', 599}, {u'J', 623}, {u'K', 701}, {u'L', 953}, {u'Ł', 1056},
        {u'M', 1118}, {u'N', 1323}, {u'O', 1403}, {u'P', 1496}, {u'R', 1676}, {u'S', 1809}, {u'Ś', 2085}, {u'T', 2122},
        {u'U', 2200}, {u'W', 2221}, {u'Z', 2369}, {u'Ż', 2449}};
    QList<std::pair<QChar, int>> found;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        // An entry is added whenever the initial changes, so a letter whose names weren't all
        // together would appear twice and fail the comparison.
        if (found.isEmpty() || found.last().first != display(row)[0])
            found.append({display(row)[0], int(row + 1)});
    }
    const QList<std::pair<QChar, int>> expected(std::begin(initials), std::end(initials));
    EXPECT_EQ(found, expected);
}

TEST_F(Municipalities, NamesTakeTheFormsOfThePickList)
{
    const QRegularExpression allowed("^[A-ZĄĆĘŁŃÓŚŹŻa-ząćęłńóśźż ()./-]{3,23}$");
    QSet<QString> names;
    int withBlank = 0, withHyphen = 0;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        const QString text = name(row);
        EXPECT_EQ(display(row), text + ", " + codes[row]);
        EXPECT_TRUE(allowed.match(text).hasMatch()) << text.toStdString();
        EXPECT_FALSE(text.contains("  ") || text.contains(" -") || text.contains("- ")) << text.toStdString();
        // The pattern above admits the whole range A to Z, so the three letters foreign to Polish
        // spelling are excluded here.
        EXPECT_FALSE(text.contains(QRegularExpression("[qvx]", QRegularExpression::CaseInsensitiveOption)));
        // Every part begins with a capital but the three qualifiers that tell namesakes apart.
        const QString unqualified = QString(text).remove(QRegularExpression("(?: \\([^()]+\\)|/[^/]+/)$"));
        // Blanks and hyphens both start a new part, so small words need a capital too, as in
        // "Czerwińsk Nad Wisłą".
        for (const QString& part : unqualified.split(QRegularExpression("[ -]")))
            EXPECT_TRUE(part[0].isUpper()) << text.toStdString();
        names.insert(text);
        withBlank += text.contains(' ');
        withHyphen += text.contains('-');
    }
    // With 2252 distinct names in 2479 rows, a name alone doesn't identify a municipality.
    EXPECT_EQ(names.size(), 2252);
    EXPECT_EQ(withBlank, 400);
    EXPECT_EQ(withHyphen, 51);
    EXPECT_EQ(display(place("1420042")), "Czerwińsk Nad Wisłą, 1420042");
    EXPECT_EQ(display(place("3211012")), "Dobra (szczecińska), 3211012");
    EXPECT_EQ(display(place("1004032")), "Góra Świętej Małgorzaty, 1004032");
    for (const char* shortest : {"3021033", "2805011", "2211011"})
        EXPECT_EQ(name(place(shortest)).size(), 3);
}

TEST_F(Municipalities, FillOperationsShareTheRowsByCount)
{
    // The pairs of rows mark where one fill ends and the next begins: three fills of 600 rows,
    // then a fourth with the remaining 679.
    EXPECT_EQ(display(599), "Iława, 2807011");
    EXPECT_EQ(display(600), "Iława, 2807032");
    EXPECT_EQ(display(1199), "Manowo, 3209042");
    EXPECT_EQ(display(1200), "Marcinowice, 0219052");
    EXPECT_EQ(display(1799), "Rzeczniów, 1409042");
    EXPECT_EQ(display(1800), "Rzeczyca, 1016082");

    // A fill operation only appends, and appends again when called again.
    lists.dataCreateGmi4();
    ASSERT_EQ(gminy().rowCount(), 2479 + 679);
    EXPECT_EQ(display(2479), "Rzeczyca, 1016082");
    // Unlike a single fill, the full creation starts over, so the extra 679 rows are gone
    // afterwards.
    lists.dataCreateGmi();
    EXPECT_EQ(gminy().rowCount(), 2479);

    BuiltInLists fresh;
    EXPECT_ERROR(fresh.dataCreateGmi2(), "DataCreateGmi2(): Kursor c_gminy nie jest otwarty.");
}

TEST_F(Municipalities, AreFoundByTheirCodeAloneAsText)
{
    // Four municipalities are called Osiek, each in another voivodeship, so only the code can tell
    // them apart.
    QList<qsizetype> osiek;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        if (name(row) == "Osiek")
            osiek.append(row);
    }
    ASSERT_EQ(osiek.size(), 4);
    EXPECT_EQ((QStringList{codes[osiek[0]], codes[osiek[1]], codes[osiek[2]], codes[osiek[3]]}),
        (QStringList{"0402082", "1213052", "2213082", "2612043"}));
    EXPECT_GE(place("0219052"), 0);
    // The leading zero belongs to the code; a code that has passed through a number, 219052 for
    // 0219052, is no longer found.
    EXPECT_EQ(place("219052"), -1);
    const QString display = gminy().text(place("1465011"), "nazwa");
    // Name and code are recovered by splitting at the comma and blank: the first section is the
    // name, the last the code.
    EXPECT_EQ(display.section(", ", 0, 0), "M. St. Warszawa");
    EXPECT_EQ(display.section(", ", -1), "1465011");
}

} // namespace
} // namespace tarvo::dictionaries
