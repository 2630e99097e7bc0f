/*
 * Checks the built-in lists of activity classes (four digits) and subclasses (four digits and a
 * letter) against counts, code patterns and sample texts written out here. A fixture fills both
 * lists anew for each test, and the tests read them by row number, mostly through a helper that
 * turns one field into a string list. The codes carry the structure: their leading digits give
 * division and group, and the first four digits of a subclass lead back to its class. Expected
 * totals and row numbers depend on each other, so a change to the list data usually touches
 * several tests.
 */
#include "support/testing.h"

#include "store/dictionaries/builtinlists.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace tarvo::dictionaries {
namespace {

class Activities : public testing::Test {
protected:
    Activities()
    {
        lists.dataCreatePkd();
        lists.dataCreatePkdPl();
    }

    // Position i of the result is row i of the list, so an index found in a column of codes can be
    // passed back to text() as a row number.
    static QStringList column(const BuiltInList& list, const QString& field)
    {
        QStringList values;
        for (qsizetype row = 0; row < list.rowCount(); ++row)
            values.append(list.text(row, field));
        return values;
    }

    const BuiltInList& classes() const { return lists.cursor("c_pkd"); }
    const BuiltInList& subclasses() const { return lists.cursor("c_pkdpl"); }

    BuiltInLists lists;
};

TEST_F(Activities, ClassesFormTheirDivisionsAndGroups)
{
    const QStringList codes = column(classes(), "id");
    ASSERT_EQ(codes.size(), 615);
    // Sorting and removing repeats changes nothing only if the codes already ascend and none
    // occurs twice; a repeated 0111 would shorten the sorted copy and fail the comparison.
    QStringList sorted = codes;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(sorted, codes) << "ascending without a repeat";
    EXPECT_EQ(codes.first(), "0111");
    EXPECT_EQ(codes.last(), "9900");

    // The counts per division catch what the total of 615 can't: a code moved from 01 to 02 keeps
    // the total but changes two entries here.
    const std::map<QString, int> perDivision = {{"01", 31}, {"02", 4}, {"03", 4}, {"05", 2}, {"06", 2}, {"07", 3},
        {"08", 6}, {"09", 2}, {"10", 25}, {"11", 7}, {"12", 1}, {"13", 10}, {"14", 8}, {"15", 3}, {"16", 6}, {"17", 7},
        {"18", 5}, {"19", 2}, {"20", 16}, {"21", 2}, {"22", 6}, {"23", 24}, {"24", 16}, {"25", 17}, {"26", 10},
        {"27", 10}, {"28", 21}, {"29", 4}, {"30", 8}, {"31", 4}, {"32", 9}, {"33", 9}, {"35", 8}, {"36", 1}, {"37", 1},
        {"38", 6}, {"39", 1}, {"41", 2}, {"42", 7}, {"43", 13}, {"45", 6}, {"46", 48}, {"47", 37}, {"49", 8}, {"50", 4},
        {"51", 3}, {"52", 6}, {"53", 2}, {"55", 4}, {"56", 4}, {"58", 7}, {"59", 5}, {"60", 2}, {"61", 4}, {"62", 4},
        {"63", 4}, {"64", 7}, {"65", 4}, {"66", 7}, {"68", 4}, {"69", 2}, {"70", 3}, {"71", 3}, {"72", 3}, {"73", 3},
        {"74", 4}, {"75", 1}, {"77", 12}, {"78", 3}, {"79", 3}, {"80", 3}, {"81", 5}, {"82", 7}, {"84", 9}, {"85", 11},
        {"86", 5}, {"87", 4}, {"88", 3}, {"90", 4}, {"91", 4}, {"92", 1}, {"93", 6}, {"94", 6}, {"95", 8}, {"96", 5},
        {"97", 1}, {"98", 2}, {"99", 1}};
    std::map<QString, int> divisions;
    std::map<QString, QStringList> groups;
    for (const QString& code : codes) {
        // Code 0111 counts for division 01 and joins group 011. Members keep the list's ascending
        // order, so the first member of a group has its lowest last digit.
        ++divisions[code.left(2)];
        groups[code.left(3)].append(code);
    }
    EXPECT_EQ(divisions, perDivision);
    EXPECT_EQ(groups.size(), 272u);

    // A lone group has the number 0, and so has a lone class.
    std::map<QString, int> groupsPerDivision;
    int loneClasses = 0;
    // The comparison works in both directions: a lone class must end in 0, and a group of several
    // must not begin with a class ending in 0. As 0 sorts first, looking at the first member is
    // enough.
    for (const auto& [group, members] : groups) {
        ++groupsPerDivision[group.left(2)];
        loneClasses += members.size() == 1;
        EXPECT_EQ(members.size() == 1, members.first().endsWith('0')) << group.toStdString();
    }
    EXPECT_EQ(loneClasses, 138);
    QStringList singleGroup;
    for (const auto& [division, count] : groupsPerDivision) {
        if (count == 1)
            singleGroup.append(division);
        // A division with one group must name it with a 0, as 11 has 110, and a division with
        // several must have no such group. A lone group may still hold many classes: 110 has
        // seven, 1101 to 1107.
        EXPECT_EQ(count == 1, groups.contains(division + "0")) << division.toStdString();
    }
    EXPECT_EQ(singleGroup, QString("11 12 31 36 37 39 62 75 90 91 92 96 97 99").split(' '));
    EXPECT_EQ(groups["110"], QString("1101 1102 1103 1104 1105 1106 1107").split(' '));
}

TEST_F(Activities, DisplayTextsJoinCodeAndName)
{
    for (const BuiltInList* list : {&classes(), &subclasses()}) {
        for (qsizetype row = 0; row < list->rowCount(); ++row) {
            const QString code = list->text(row, "id");
            const QString text = list->text(row, "nazwa");
            ASSERT_TRUE(text.startsWith(code + " - ")) << text.toStdString();
            // The 3 is the length of the separator, so the name begins at position 7 in a class
            // text and at 8 in a subclass text.
            const QString name = text.mid(code.size() + 3);
            EXPECT_FALSE(name.contains(" - ")) << text.toStdString();
            EXPECT_TRUE(name[0].isUpper() && name != name.toUpper()) << text.toStdString();
            // Without the Unicode option \w would match ASCII letters only and refuse names with
            // Polish ones. It also lets digits through, which is why they are ruled out separately
            // below.
            EXPECT_TRUE(QRegularExpression("^[\\w ,;().-]+$", QRegularExpression::UseUnicodePropertiesOption)
                            .match(name)
                            .hasMatch())
                << text.toStdString();
            EXPECT_FALSE(name.contains(QRegularExpression("\\d"))) << text.toStdString();
        }
    }
    // The map is ordered by length, so its first entry holds the codes with the shortest texts and
    // its last those with the longest. Ties are kept together, as with 8531A and 8532A.
    const auto byLength = [](const BuiltInList& list) {
        std::map<qsizetype, QStringList> lengths;
        for (qsizetype row = 0; row < list.rowCount(); ++row)
            lengths[list.text(row, "nazwa").size()].append(list.text(row, "id"));
        return lengths;
    };
    // Lengths cover the whole text, code and separator included: 17 for 4331 leaves a name of 10
    // characters. The longest subclass text, 8412Z, is one longer than that of class 8412 because
    // it repeats the name after a code with one more letter.
    const auto classLengths = byLength(classes());
    EXPECT_EQ(*classLengths.begin(), (std::pair<const qsizetype, QStringList>{17, {"4331"}}));
    EXPECT_EQ(*classLengths.rbegin(), (std::pair<const qsizetype, QStringList>{166, {"8412"}}));
    const auto subclassLengths = byLength(subclasses());
    EXPECT_EQ(*subclassLengths.begin(), (std::pair<const qsizetype, QStringList>{16, {"8531A", "8532A"}}));
    EXPECT_EQ(*subclassLengths.rbegin(), (std::pair<const qsizetype, QStringList>{167, {"8412Z"}}));
    EXPECT_EQ(classes().text(0, "nazwa"),
        "0111 - Uprawa zbóż, roślin strączkowych i roślin oleistych na nasiona, z wyłączeniem ryżu");
    EXPECT_EQ(classes().text(614, "nazwa"), "9900 - Organizacje i zespoły eksterytorialne");
}

TEST_F(Activities, SubclassesDivideTheClasses)
{
    const QStringList codes = column(subclasses(), "id");
    ASSERT_EQ(codes.size(), 654);
    QStringList sorted = codes;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(sorted, codes);

    QStringList classOrder;
    std::map<QString, QString> letters;
    std::map<QChar, int> letterCounts;
    for (const QString& code : codes) {
        ASSERT_TRUE(QRegularExpression("^\\d{4}[A-Z]$").match(code).hasMatch()) << code.toStdString();
        // A class is noted whenever the first four digits change. Comparing the result with the
        // class codes then proves that no class lacks a subclass and no subclass belongs to an
        // unknown class.
        if (classOrder.isEmpty() || classOrder.last() != code.left(4))
            classOrder.append(code.left(4));
        letters[code.left(4)] += code[4];
        ++letterCounts[code[4]];
    }
    EXPECT_EQ(classOrder, column(classes(), "id"));
    // The numbers fit together: 593 undivided classes and 22 divided ones make 615, and 593 + 22 +
    // 22 + 10 + 5 + 2 makes 654.
    EXPECT_EQ(letterCounts, (std::map<QChar, int>{{'Z', 593}, {'A', 22}, {'B', 22}, {'C', 10}, {'D', 5}, {'E', 2}}));
    const std::map<QString, QString> divided = {{"1310", "ABCD"}, {"1320", "ABCD"}, {"2442", "AB"}, {"2454", "AB"},
        {"2910", "ABCDE"}, {"4634", "AB"}, {"4950", "AB"}, {"5210", "AB"}, {"5222", "AB"}, {"5224", "ABC"},
        {"5229", "ABC"}, {"5610", "AB"}, {"7120", "AB"}, {"7312", "ABCD"}, {"7911", "AB"}, {"7990", "ABC"},
        {"8531", "ABC"}, {"8532", "ABC"}, {"8542", "AB"}, {"8559", "AB"}, {"8690", "ABCDE"}, {"9101", "AB"}};
    // A class absent from the table above must have the single letter Z; a listed one must have
    // exactly its letters in order, so neither a gap nor an added Z passes.
    for (const auto& [classCode, classLetters] : letters) {
        const auto found = divided.find(classCode);
        EXPECT_EQ(classLetters, found == divided.end() ? "Z" : found->second) << classCode.toStdString();
    }

    // An undivided class gives its subclass its own name.
    std::map<QString, QString> classNames;
    for (qsizetype row = 0; row < classes().rowCount(); ++row)
        classNames[classes().text(row, "id")] = classes().text(row, "nazwa").mid(7);
    for (qsizetype row = 0; row < subclasses().rowCount(); ++row) {
        if (codes[row].endsWith('Z')) {
            EXPECT_EQ(subclasses().text(row, "nazwa").mid(8), classNames[codes[row].left(4)]);
        }
    }
}

TEST_F(Activities, SubclassesKeepTheStateBeforeTheSchoolReform)
{
    const std::pair<const char*, const char*> telling[] = {
        {"0111Z", "0111Z - Uprawa zbóż, roślin strączkowych i roślin oleistych na nasiona, z wyłączeniem ryżu"},
        {"2910A",
            "2910A - Produkcja silników do pojazdów samochodowych (z wyłączeniem motocykli) oraz do ciągników "
            "rolniczych"},
        {"2910E", "2910E - Produkcja pozostałych pojazdów samochodowych, z wyłączeniem motocykli"},
        {"8531C", "8531C - Licea profilowane"},
        {"8532B", "8532B - Zasadnicze szkoły zawodowe"},
        {"8541Z", "8541Z - Szkoły policealne"},
        {"8542A", "8542A - Zakłady kształcenia nauczycieli i kolegia pracowników służb społecznych"},
        {"8542B", "8542B - Szkoły wyższe"},
        {"9900Z", "9900Z - Organizacje i zespoły eksterytorialne"},
    };
    const QStringList codes = column(subclasses(), "id");
    for (const auto& [code, text] : telling)
        EXPECT_EQ(subclasses().text(codes.indexOf(code), "nazwa"), text);
    // These codes would contradict the state fixed above, where 8541 is undivided as 8541Z and
    // 8542 is divided into A and B.
    for (const char* later : {"8532D", "8541A", "8541B", "8541C", "8542Z"})
        EXPECT_FALSE(codes.contains(later)) << later;
}

TEST_F(Activities, SubclassFillsSplitInsideDivision46)
{
    // Rows 349 and 350 are the two sides of the split: the first fill supplies 350 rows and the
    // second the remaining 304 of 654.
    EXPECT_EQ(subclasses().text(349, "nazwa"),
        "4619Z - Działalność agentów zajmujących się sprzedażą towarów różnego rodzaju");
    EXPECT_EQ(subclasses().text(350, "nazwa"),
        "4621Z - Sprzedaż hurtowa zboża, nieprzetworzonego tytoniu, nasion i pasz dla zwierząt");

    BuiltInLists second;
    // A single fill needs the cursor that the full creation opens, so on fresh lists it must fail
    // and name itself in the error.
    EXPECT_ERROR(second.dataCreatePkdPl1(), "DataCreatePkdPl1(): Kursor c_pkdpl nie jest otwarty.");
    second.dataCreatePkdPl();
    // Repeating the second fill appends its 304 rows without looking for codes already present, so
    // row 654 is 4621Z again.
    second.dataCreatePkdPl2();
    ASSERT_EQ(second.cursor("c_pkdpl").rowCount(), 654 + 304);
    EXPECT_EQ(second.cursor("c_pkdpl").text(654, "id"), "4621Z");
}

} // namespace
} // namespace tarvo::dictionaries
