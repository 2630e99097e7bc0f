/*
 * Checks the supplied country table: two-letter codes, names in Polish alphabetical order, and the
 * European code that is filled in for some countries only. One pass over the rows tests each
 * country against its predecessor and gathers the European codes, and a small lookup then compares
 * chosen countries with their expected entries.
 */
#include "support/testing.h"

#include "store/dictionaries/dictionarytable.h"
#include "store/dictionaries/polishorder.h"

#include <QRegularExpression>

namespace tarvo::dictionaries {
namespace {

TEST(Countries, StandInTheOrderOfTheirNames)
{
    const DictionaryTable& kra = suppliedDictionary("kra");
    const qsizetype code = kra.column("kod");
    const qsizetype name = kra.column("nazwa");
    const qsizetype european = kra.column("kod_ue");
    ASSERT_EQ(kra.rows().size(), 248);
    QStringList members;
    for (qsizetype row = 0; row < kra.rows().size(); ++row) {
        const QStringList& country = kra.rows()[row];
        EXPECT_TRUE(QRegularExpression("^[A-Z]{2}$").match(country[code]).hasMatch());
        // Names in ordinary spelling, not in the capitals of the Ministry's list.
        EXPECT_NE(country[name], country[name].toUpper()) << country[name].toStdString();
        if (row > 0) {
            EXPECT_TRUE(test::polishLess(kra.rows()[row - 1][name], country[name])) << country[name].toStdString();
        }
        if (!country[european].isEmpty())
            members.append(country[european]);
    }
    // The codes were gathered in the order of the country names, so they are sorted before being
    // compared with the alphabetical list.
    members.sort();
    EXPECT_EQ(members.join(' '), "AT BE BG CY CZ DE DK EE EL ES FI FR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK");

    // A country without a European code still ends in a slash, as in "Kongo/", while an unknown
    // code gives an empty string. So the empty expectation for EL shows that Greece stands under
    // GR, with EL only in kod_ue.
    const auto nameOf = [&](const QString& wanted) {
        for (const QStringList& country : kra.rows()) {
            if (country[code] == wanted)
                return country[name] + '/' + country[european];
        }
        return QString();
    };
    const std::pair<const char*, const char*> telling[] = {{"PL", "Polska/PL"}, {"GR", "Grecja/EL"},
        {"GB", "Wielka Brytania/"}, {"US", "Stany Zjednoczone/"}, {"CD", "Demokratyczna Republika Konga/"},
        {"CG", "Kongo/"}, {"XK", "Kosowo/"}, {"XL", "Melilla/"}, {"AN", "Antyle Holenderskie/"}, {"EL", ""},
        {"UK", ""}};
    for (const auto& [wanted, expected] : telling)
        EXPECT_EQ(nameOf(wanted), expected) << wanted;
}

} // namespace
} // namespace tarvo::dictionaries
