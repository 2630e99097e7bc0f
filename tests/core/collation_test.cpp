/*
 * Checks that Polish text sorts by the Polish alphabet without regard to letter case. The same
 * order is reached in three ways, through the less-than functor, the three-way comparison and the
 * sort keys, and they must agree.
 */
#include "support/testing.h"

#include "core/collation.h"

#include <QLocale>

namespace tarvo {
namespace {

TEST(Collation, PolishLettersFollowTheirBases)
{
    // An accented letter is a letter of its own right after its base, so oz comes before ó.
    QStringList names = QString("żaba,Zorro,źle,łza,lis,Łan,ąb,az,Ćma,cz,b,ó,oz,o,Śnieg,sz").split(u',');
    std::sort(names.begin(), names.end(), PolishLess());
    EXPECT_EQ(names.join(u' '), "az ąb b cz Ćma lis Łan łza o oz ó sz Śnieg Zorro źle żaba");
}

TEST(Collation, LetterCaseDoesNotOrder)
{
    EXPECT_EQ(polishCompare(u"Kowalski", u"KOWALSKI"), 0);
    EXPECT_EQ(polishCompare(u"łódź", u"ŁÓDŹ"), 0);
    EXPECT_LT(polishCompare(u"abc", u"ABD"), 0);
    EXPECT_GT(polishCompare(u"Łukasz", u"lukasz"), 0);
    // The order holds whatever the locale of the machine.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_LT(polishCompare(u"ź", u"ż"), 0);
    // The default locale is shared by the process, so it is put back for the tests that follow.
    QLocale::setDefault(previous);
}

TEST(Collation, SortKeysOrderAsTheComparison)
{
    const QStringList words = {"Ślęza", "slalom", "szkoła", "Żuraw", "zwój"};
    for (const QString& a : words)
        for (const QString& b : words)
            EXPECT_EQ(polishSortKey(a).compare(polishSortKey(b)) < 0, polishCompare(a, b) < 0)
                << a.toStdString() << " " << b.toStdString();
}

} // namespace
} // namespace tarvo
