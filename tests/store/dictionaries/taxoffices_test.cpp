/*
 * Checks the pick list c_usn of 401 tax office heads, and the wording of the supplied table usk,
 * from which the same titles can be derived. The fixture builds the list, and its helpers go from
 * an office's code to its row and from there to title or town. One exact sequence of codes fixes
 * the row order, while the other tests check rules on codes, titles and towns and count the
 * results. The last two digits of a code divide the offices: from 02 they are local, from 71
 * regional. A changed office can therefore touch several expected figures at once.
 */
#include "support/testing.h"

#include "store/dictionaries/builtinlists.h"
#include "store/dictionaries/dictionarytable.h"
#include "store/dictionaries/polishorder.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace tarvo::dictionaries {
namespace {

// The offices in the order of their towns, as the pick lists offer them.
const QStringList codesInOrder = {
    "0402",
    "2002",
    "2802",
    "1002",
    "2402",
    "0602",
    "1402",
    "3202",
    "2003",
    "2004",
    "2071",
    "2005",
    "2403",
    "2404",
    "2472",
    "0603",
    "1202",
    "0202",
    "2803",
    "0403",
    "1602",
    "1203",
    "1003",
    "1802",
    "2602",
    "0404",
    "0405",
    "0406",
    "0471",
    "0203",
    "2405",
    "2202",
    "0604",
    "0407",
    "3037",
    "2203",
    "2406",
    "3203",
    "1204",
    "1403",
    "2407",
    "3002",
    "2408",
    "2409",
    "2410",
    "2204",
    "2411",
    "1205",
    "1803",
    "3204",
    "0812",
    "2804",
    "0204",
    "2805",
    "2806",
    "1404",
    "2205",
    "2206",
    "2207",
    "2271",
    "2208",
    "2209",
    "2807",
    "2412",
    "2413",
    "0205",
    "1004",
    "1603",
    "3003",
    "3205",
    "0422",
    "1206",
    "0802",
    "1405",
    "3004",
    "0233",
    "2006",
    "1406",
    "3005",
    "1407",
    "0408",
    "3206",
    "3207",
    "2015",
    "0605",
    "2808",
    "0409",
    "0606",
    "3006",
    "1804",
    "1805",
    "2414",
    "2415",
    "0206",
    "0207",
    "2603",
    "3007",
    "3008",
    "3072",
    "0208",
    "3208",
    "2210",
    "2416",
    "2417",
    "2614",
    "1604",
    "3009",
    "2809",
    "2604",
    "2605",
    "2671",
    "1605",
    "2418",
    "0209",
    "1806",
    "2007",
    "3010",
    "3209",
    "3011",
    "2606",
    "3210",
    "3211",
    "3012",
    "2211",
    "1408",
    "1207",
    "1228",
    "1271",
    "1208",
    "1209",
    "1210",
    "1211",
    "1212",
    "1213",
    "1613",
    "0607",
    "0608",
    "1807",
    "0803",
    "3013",
    "1005",
    "2212",
    "1409",
    "0210",
    "1808",
    "3014",
    "1809",
    "2213",
    "1214",
    "0410",
    "1447",
    "1810",
    "0211",
    "0609",
    "0212",
    "0610",
    "0611",
    "0612",
    "0671",
    "2419",
    "0213",
    "1811",
    "1006",
    "0621",
    "1028",
    "2008",
    "1410",
    "1007",
    "1071",
    "1008",
    "1009",
    "1010",
    "1011",
    "1012",
    "1013",
    "1014",
    "0613",
    "1411",
    "2214",
    "1215",
    "1812",
    "3015",
    "0804",
    "2420",
    "0214",
    "1412",
    "1413",
    "0411",
    "2009",
    "2421",
    "2422",
    "1216",
    "3212",
    "0412",
    "1606",
    "2810",
    "1823",
    "0215",
    "0805",
    "2811",
    "1414",
    "1217",
    "1218",
    "3016",
    "1607",
    "3038",
    "2812",
    "1608",
    "0216",
    "1219",
    "2813",
    "2871",
    "0217",
    "2607",
    "1015",
    "1609",
    "1610",
    "1671",
    "0614",
    "1415",
    "2608",
    "2814",
    "1416",
    "3017",
    "3018",
    "1220",
    "1417",
    "1016",
    "1029",
    "0615",
    "1418",
    "2423",
    "3019",
    "2609",
    "1017",
    "2815",
    "3039",
    "1419",
    "1420",
    "1018",
    "0234",
    "3023",
    "3071",
    "3020",
    "3021",
    "3022",
    "3024",
    "3026",
    "3025",
    "1221",
    "1611",
    "2221",
    "1421",
    "1422",
    "1813",
    "1814",
    "1448",
    "2424",
    "2215",
    "0616",
    "1423",
    "3213",
    "2425",
    "1424",
    "1425",
    "1473",
    "1019",
    "0413",
    "0617",
    "1020",
    "3027",
    "1815",
    "2426",
    "2427",
    "0622",
    "0414",
    "1816",
    "1822",
    "1871",
    "2610",
    "1817",
    "0423",
    "1426",
    "2428",
    "2010",
    "1021",
    "1427",
    "2611",
    "1022",
    "0806",
    "3028",
    "2216",
    "1428",
    "1429",
    "2011",
    "2217",
    "2429",
    "2471",
    "1818",
    "2612",
    "3214",
    "2218",
    "2613",
    "1612",
    "0218",
    "1819",
    "1222",
    "0813",
    "2012",
    "3029",
    "3215",
    "3216",
    "3217",
    "3271",
    "3218",
    "2816",
    "1430",
    "3030",
    "0219",
    "3031",
    "0220",
    "0807",
    "0415",
    "3219",
    "1820",
    "2430",
    "1223",
    "1224",
    "2219",
    "0618",
    "1023",
    "0416",
    "0417",
    "0221",
    "0418",
    "3032",
    "2431",
    "1821",
    "1225",
    "0222",
    "3220",
    "1471",
    "1472",
    "1431",
    "1432",
    "1433",
    "1434",
    "1435",
    "1436",
    "1449",
    "1437",
    "1438",
    "1439",
    "1440",
    "0419",
    "3033",
    "2220",
    "1441",
    "1226",
    "1024",
    "1027",
    "0420",
    "0619",
    "2615",
    "2432",
    "3034",
    "1442",
    "0223",
    "0229",
    "0271",
    "0224",
    "0225",
    "0226",
    "0227",
    "0228",
    "3035",
    "0814",
    "2013",
    "1443",
    "2433",
    "1227",
    "2014",
    "0620",
    "2434",
    "0230",
    "1025",
    "1026",
    "0231",
    "0808",
    "0809",
    "0871",
    "0232",
    "3036",
    "1444",
    "0810",
    "0811",
    "0421",
    "2435",
    "1445",
    "1446",
    "2436",
};

// GoogleTest constructs the fixture anew for each test, so the list is built again each time and
// no test sees another's.
class TaxOffices : public testing::Test {
protected:
    // The cursor exists only after this call, and all helpers below depend on it.
    TaxOffices() { lists.dataCreateUsn(); }

    const BuiltInList& usn() const { return lists.cursor("c_usn"); }
    // Gives the row of a code, or -1 when the list lacks it. Callers pass codes known to be in the
    // list, since the result goes straight into text() as a row. Each call reads the whole code
    // column again, which is acceptable for a list of this size.
    qsizetype place(const QString& code) const { return codes().indexOf(code); }
    QString title(const QString& code) const { return usn().text(place(code), "nazwa"); }
    QString town(const QString& code) const { return usn().text(place(code), "miasto"); }
    // The codes in row order, not sorted; place() relies on this, and tests that need ascending
    // codes sort their own copy.
    QStringList codes() const
    {
        QStringList all;
        for (qsizetype row = 0; row < usn().rowCount(); ++row)
            all.append(usn().text(row, "uskid"));
        return all;
    }

    BuiltInLists lists;
};

TEST_F(TaxOffices, StandInTheOrderOfTheirTowns)
{
    // Compares the complete sequence, so a moved, missing or added office fails here even if the
    // rules below still hold.
    EXPECT_EQ(codes(), codesInOrder);
    EXPECT_EQ(title("0402"), "Naczelnik Urzędu Skarbowego w Aleksandrowie Kujawskim");
    EXPECT_EQ(town("0402"), "Aleksandrów Kujawski");
    EXPECT_EQ(title("2436"), "Naczelnik Urzędu Skarbowego w Żywcu");
    // Starts at 1 because each row is compared with the one before it.
    for (qsizetype row = 1; row < usn().rowCount(); ++row) {
        const QString previous = usn().text(row - 1, "miasto");
        const QString current = usn().text(row, "miasto");
        // The one pair that the list keeps out of alphabetical order.
        if (previous == "Jaworzno" && current == "Jawor")
            continue;
        // Towns must ascend strictly, and offices of the same town ascend by code, as 2003, 2004
        // and 2071 do. The second clause is needed because polishLess() gives false for equal
        // towns. The town is compared whole: 1271 in Kraków precedes 1208 in Kraków - Krowodrza,
        // since the shorter text comes first.
        EXPECT_TRUE(test::polishLess(previous, current)
            || (previous == current && usn().text(row - 1, "uskid") < usn().text(row, "uskid")))
            << previous.toStdString() << " / " << current.toStdString();
    }
    const QStringList all = codes();
    // The set folds duplicates, so 401 counts different codes, not rows.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 401);
}

TEST_F(TaxOffices, AreNumberedWithinTheirVoivodeship)
{
    // Voivodeship, last local office, regional offices.
    const std::tuple<const char*, int, int> expected[] = {{"02", 34, 1}, {"04", 23, 1}, {"06", 22, 1}, {"08", 14, 1},
        {"10", 29, 1}, {"12", 28, 1}, {"14", 49, 3}, {"16", 13, 1}, {"18", 23, 1}, {"20", 15, 1}, {"22", 21, 1},
        {"24", 36, 2}, {"26", 15, 1}, {"28", 16, 1}, {"30", 39, 2}, {"32", 20, 1}};
    // The list runs by town, so the codes must be sorted before they can match the generated
    // numbers.
    QStringList sorted = codes();
    sorted.sort();
    QStringList numbered;
    for (const auto& [voivodeship, lastLocal, regional] : expected) {
        // Local numbers start at 2 and run without a gap: "02" with 34 gives 0202 to 0234, which
        // is 33 offices. Over the sixteen voivodeships this makes 381 local offices.
        for (int office = 2; office <= lastLocal; ++office)
            numbered.append(voivodeship + QString::number(office).rightJustified(2, '0'));
        // Regional numbers start at 71 and need no padding; "14" with 3 gives 1471, 1472 and 1473.
        // The 20 regional offices bring the total to 401.
        for (int office = 71; office < 71 + regional; ++office)
            numbered.append(voivodeship + QString::number(office));
    }
    // The generated list is already ascending, because the voivodeships are listed in order and 71
    // lies above the highest local number, 49. Equality therefore rules out both gaps and
    // strangers.
    EXPECT_EQ(sorted, numbered);
}

TEST_F(TaxOffices, RegionalOfficesCarryTheirVoivodeship)
{
    // Code, full title and town of each regional office. The seat need not be shared within a
    // voivodeship: 1471 and 1472 sit in Warszawa, but 1473 in Radom.
    const std::tuple<const char*, const char*, const char*> regional[] = {
        {"0271", "Naczelnik Dolnośląskiego Urzędu Skarbowego we Wrocławiu", "Wrocław"},
        {"0471", "Naczelnik Kujawsko - Pomorskiego Urzędu Skarbowego w Bydgoszczy", "Bydgoszcz"},
        {"0671", "Naczelnik Lubelskiego Urzędu Skarbowego w Lublinie", "Lublin"},
        {"0871", "Naczelnik Lubuskiego Urzędu Skarbowego w Zielonej Górze", "Zielona Góra"},
        {"1071", "Naczelnik Łódzkiego Urzędu Skarbowego w Łodzi", "Łódź"},
        {"1271", "Naczelnik Małopolskiego Urzędu Skarbowego w Krakowie", "Kraków"},
        {"1471", "Naczelnik Pierwszego Mazowieckiego Urzędu Skarbowego w Warszawie", "Warszawa"},
        {"1472", "Naczelnik Drugiego Mazowieckiego Urzędu Skarbowego w Warszawie", "Warszawa"},
        {"1473", "Naczelnik Trzeciego Mazowieckiego Urzędu Skarbowego w Radomiu", "Radom"},
        {"1671", "Naczelnik Opolskiego Urzędu Skarbowego w Opolu", "Opole"},
        {"1871", "Naczelnik Podkarpackiego Urzędu Skarbowego w Rzeszowie", "Rzeszów"},
        {"2071", "Naczelnik Podlaskiego Urzędu Skarbowego w Białymstoku", "Białystok"},
        {"2271", "Naczelnik Pomorskiego Urzędu Skarbowego w Gdańsku", "Gdańsk"},
        {"2471", "Naczelnik Pierwszego Śląskiego Urzędu Skarbowego w Sosnowcu", "Sosnowiec"},
        {"2472", "Naczelnik Drugiego Śląskiego Urzędu Skarbowego w Bielsku - Białej", "Bielsko - Biała"},
        {"2671", "Naczelnik Świętokrzyskiego Urzędu Skarbowego w Kielcach", "Kielce"},
        {"2871", "Naczelnik Warmińsko-mazurskiego Urzędu Skarbowego w Olsztynie", "Olsztyn"},
        {"3071", "Naczelnik Pierwszego Wielkopolskiego Urzędu Skarbowego w Poznaniu", "Poznań"},
        {"3072", "Naczelnik Drugiego Wielkopolskiego Urzędu Skarbowego w Kaliszu", "Kalisz"},
        {"3271", "Naczelnik Zachodniopomorskiego Urzędu Skarbowego w Szczecinie", "Szczecin"},
    };
    QStringList regionalCodes;
    for (const auto& [code, head, seat] : regional) {
        EXPECT_EQ(title(code), head);
        EXPECT_EQ(town(code), seat);
        regionalCodes.append(code);
    }
    for (const QString& code : codes()) {
        EXPECT_FALSE(code.endsWith("01"));
        // Two digits compare as text just as they do as numbers. The equality works both ways: a
        // code from 71 upward that the table above omits fails, and so does a listed code below
        // 71.
        EXPECT_EQ(code.right(2) >= "71", regionalCodes.contains(code)) << code.toStdString();
    }
}

TEST_F(TaxOffices, TitlesNameThePlaceInOneOfThreeForms)
{
    // The groups are the ordinal, the regional adjective, the preposition, the place after it, and
    // the place without one. "Naczelnik Pierwszego Mazowieckiego Urzędu Skarbowego w Warszawie"
    // fills the first four with Pierwszego, Mazowieckiego, w and Warszawie. The adjective may have
    // a first half before a spaced hyphen, as in "Kujawsko - Pomorskiego".
    const QRegularExpression form("^Naczelnik (?:(Pierwszego|Drugiego|Trzeciego) )?(?:((?:\\S+ - )?\\S+ego) )?"
                                  "Urzędu Skarbowego (?:(w|we) (.+)|(.+))$");
    std::map<QString, int> ordinals;
    QStringList withWe, withoutPreposition;
    int withW = 0;
    for (const QString& code : codes()) {
        const QRegularExpressionMatch match = form.match(title(code));
        ASSERT_TRUE(match.hasMatch()) << title(code).toStdString();
        // A group that took no part in the match is captured as an empty string, which the checks
        // in this loop use to tell the forms apart.
        if (!match.captured(1).isEmpty())
            ++ordinals[match.captured(1)];
        // An adjective must appear exactly in the regional titles. An ordinal outside the three
        // known ones would be taken for an adjective and fail here for a local office.
        EXPECT_EQ(!match.captured(2).isEmpty(), code.right(2) >= "71") << title(code).toStdString();
        if (match.captured(3) == "we")
            withWe.append(code);
        else if (match.captured(3) == "w")
            ++withW;
        else {
            withoutPreposition.append(code);
            // Without a preposition the place stays in the nominative and must equal the town, as
            // in "Łódź - Bałuty".
            EXPECT_EQ(match.captured(5), town(code));
        }
        // The locative begins as the town does, but for "Łódź" and its "Łodzi".
        if (!match.captured(4).isEmpty()) {
            // Two letters are enough to tie the inflected place to its town: Białymstoku and
            // Białystok share "Bi". For Łódź the town's "Łó" becomes "Ło" to meet "Łodzi".
            EXPECT_EQ(match.captured(4).left(2), town(code).left(2).replace("Łó", "Ło")) << code.toStdString();
        }
    }
    EXPECT_EQ(ordinals, (std::map<QString, int>{{"Pierwszego", 28}, {"Drugiego", 26}, {"Trzeciego", 6}}));
    // The codes were gathered in town order and the expected list is ascending.
    withWe.sort();
    EXPECT_EQ(withWe, (QStringList{"0229", "0271", "0420", "0619", "0814", "2615", "3035"}));
    // The 35 offices of city districts and the two offices that the Ministry's list names "Kraków" alone.
    EXPECT_EQ(withW, 357);
    // With the 7 titles that use "we", 357 and 37 make up all 401 offices, so adding or rewording
    // a title shifts at least one of these counts.
    EXPECT_EQ(withoutPreposition.size(), 37);
    EXPECT_EQ(title("1207"), "Naczelnik Pierwszego Urzędu Skarbowego Kraków");
    EXPECT_EQ(title("1228"), "Naczelnik Drugiego Urzędu Skarbowego Kraków");
    EXPECT_EQ(title("1008"), "Naczelnik Pierwszego Urzędu Skarbowego Łódź - Bałuty");
    EXPECT_EQ(title("3023"), "Naczelnik Pierwszego Urzędu Skarbowego w Poznaniu");
    EXPECT_EQ(title("2602"), "Naczelnik Urzędu Skarbowego w Busku - Zdroju");
    // These towns begin with W and a vowel and keep the plain "w", as Wysokie Mazowieckie does,
    // whereas Wrocław with its cluster of consonants takes "we".
    for (const char* vowel : {"1225", "2220", "2013"})
        EXPECT_TRUE(title(vowel).contains(" w W")) << vowel;
}

TEST_F(TaxOffices, TownsAreNominativesWithBlanksAroundTheHyphen)
{
    QSet<QString> towns;
    for (const QString& code : codes()) {
        towns.insert(town(code));
        // Finds a hyphen with anything but a blank on either side. Only towns are held to this;
        // the title of 2871 writes "Warmińsko-mazurskiego" without blanks.
        EXPECT_FALSE(QRegularExpression("\\S-|-\\S").match(town(code)).hasMatch()) << town(code).toStdString();
    }
    // Fewer than the 401 offices, because several share a town; a misspelt town would raise the
    // number.
    EXPECT_EQ(towns.size(), 355);
    // Samples where the town differs from the inflected place in the title, such as "Łódź" against
    // "Łodzi", or where a hyphen or a second word has to be kept.
    const std::pair<const char*, const char*> telling[] = {{"2403", "Bielsko - Biała"}, {"0422", "Golub - Dobrzyń"},
        {"1604", "Kędzierzyn - Koźle"}, {"2611", "Skarżysko - Kamienna"}, {"2408", "Czechowice - Dziedzice"},
        {"1208", "Kraków - Krowodrza"}, {"3024", "Poznań - Śródmieście"}, {"1449", "Warszawa - Śródmieście"},
        {"3016", "Nowy Tomyśl"}, {"3207", "Gryfino"}, {"2013", "Wysokie Mazowieckie"}, {"1416", "Ostrów Mazowiecka"},
        {"0412", "Nakło nad Notecią"}, {"1071", "Łódź"}, {"2806", "Ełk"}, {"2608", "Ostrowiec Świętokrzyski"}};
    for (const auto& [code, seat] : telling)
        EXPECT_EQ(town(code), seat);
}

TEST_F(TaxOffices, FieldsHoldTheLongestValues)
{
    // Groups the codes by length in characters. The map orders its keys, so its first entry holds
    // the shortest values and its last the longest, each with the codes in list order.
    std::map<qsizetype, QStringList> titlesByLength, townsByLength;
    for (const QString& code : codes()) {
        titlesByLength[title(code).size()].append(code);
        townsByLength[town(code).size()].append(code);
    }
    // The short end is "Naczelnik Urzędu Skarbowego w Ełku" for 2806: 30 characters up to the
    // place and 4 for the place.
    EXPECT_EQ(*titlesByLength.begin(), (std::pair<const qsizetype, QStringList>{34, {"2806", "3010", "3019"}}));
    // The long end is 2472: "Naczelnik Drugiego Śląskiego Urzędu Skarbowego w " takes 49
    // characters and "Bielsku - Białej" 16, together 65. A longer title fails here and draws
    // attention to the field's width.
    EXPECT_EQ(*titlesByLength.rbegin(), (std::pair<const qsizetype, QStringList>{65, {"2472", "3071"}}));
    EXPECT_EQ(*townsByLength.begin(), (std::pair<const qsizetype, QStringList>{3, {"2806"}}));
    EXPECT_EQ(*townsByLength.rbegin(), (std::pair<const qsizetype, QStringList>{23, {"2608"}}));
}

TEST(TaxOfficeTable, NamesOfficesAsTheTitlesOfTheirHeads)
{
    // The title is "Naczelnik " and the office's name with all before the place in the genitive.
    const auto genitive = [](const QString& name) {
        QStringList words = name.split(' ');
        // Stops at "Urząd", so that words of the place are never inflected. "Pierwszy" loses its y
        // and becomes "Pierwszego", while "Podlaski" keeps its i and becomes "Podlaskiego".
        for (qsizetype i = 0; i < words.size() && words[i] != "Urząd"; ++i) {
            // The first half of an adjective with a spaced hyphen is not inflected: "Kujawsko -
            // Pomorski" becomes "Kujawsko - Pomorskiego". A hyphen without blanks leaves a single
            // word, of which only the end changes.
            if (i + 1 < words.size() && words[i + 1] == "-")
                continue;
            if (words[i].endsWith('y'))
                words[i] = words[i].chopped(1) + "ego";
            else if (words[i].endsWith('i'))
                words[i] += "ego";
        }
        // The two words of the office are replaced as one phrase, after the words before them have
        // been inflected one by one.
        return "Naczelnik " + words.join(' ').replace("Urząd Skarbowy", "Urzędu Skarbowego");
    };
    const DictionaryTable& usk = suppliedDictionary("usk");
    const qsizetype name = usk.column("nazwa");
    const qsizetype head = usk.column("naczelnik");
    for (const QStringList& row : usk.rows()) {
        // Ties the two columns of a row together: the head's title has to follow from the office's
        // name, so changing one alone fails.
        EXPECT_EQ(genitive(row[name]), row[head]);
        EXPECT_LE(row[name].size(), 47);
    }
    // One sample for each shape of name: plain, with an ordinal, with a regional adjective, with a
    // hyphenated adjective, and with a city district.
    const QStringList telling[] = {{"2002", "Urząd Skarbowy w Augustowie"},
        {"2003", "Pierwszy Urząd Skarbowy w Białymstoku"}, {"2071", "Podlaski Urząd Skarbowy w Białymstoku"},
        {"0471", "Kujawsko - Pomorski Urząd Skarbowy w Bydgoszczy"}, {"1208", "Urząd Skarbowy Kraków - Krowodrza"}};
    for (const QStringList& expected : telling) {
        const auto row = std::find_if(usk.rows().begin(), usk.rows().end(),
            [&](const QStringList& candidate) { return candidate[usk.column("kod")] == expected[0]; });
        // Must end the test when the code is missing, because the next line dereferences the
        // iterator.
        ASSERT_NE(row, usk.rows().end());
        EXPECT_EQ((*row)[name], expected[1]);
    }
}

} // namespace
} // namespace tarvo::dictionaries
