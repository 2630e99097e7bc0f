/*
 * Checks small text, symbol and file-lookup helpers against inputs with known results. The tests
 * share no state. The identifier test needs the clock held still while it draws many ids in a row,
 * and the catalogue test needs a real file in a temporary folder.
 */
#include "support/testing.h"

#include "core/catalogues.h"
#include "core/clock.h"
#include "core/commaitems.h"
#include "core/emptyvalues.h"
#include "core/symbols.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace tarvo {
namespace {

TEST(CommaItems, ItemsAreTakenAsTheyStand)
{
    // Items count from 1; an index of 0 or past the last item gives empty text. Blanks are kept,
    // so item 2 of "a, b" is " b".
    const std::tuple<const char*, int, const char*> cases[] = {{"a,b,c", 1, "a"}, {"a,b,c", 2, "b"}, {"a,b,c", 3, "c"},
        {"a,b,c", 4, ""}, {"a,,c", 2, ""}, {"a,b,", 3, ""}, {"abc", 1, "abc"}, {"", 1, ""}, {"a, b", 2, " b"},
        {"a,b", 0, ""}, {",x", 1, ""}};
    for (const auto& [text, index, item] : cases)
        EXPECT_EQ(getParam(QString(text), index), item) << text << " " << index;
}

TEST(EmptyValues, WhatCountsAsEmpty)
{
    const QVariant empty[] = {QVariant(), QString(), QString(" \t\r\n"), 0, 0LL, false, QDate(), QDateTime(),
        QVariant::fromValue(Decimal()), QVariant::fromValue(0.00_dec)};
    for (const QVariant& value : empty)
        EXPECT_TRUE(isNullOrEmpty(value)) << value.typeName();
    const QVariant filled[] = {QString(" x "), -1, true, QDate(2008, 1, 1), QVariant::fromValue(0.01_dec)};
    for (const QVariant& value : filled)
        EXPECT_FALSE(isNullOrEmpty(value)) << value.typeName();
    EXPECT_EQ(notEmpty(QString("  "), QString("brak")), QString("brak"));
    EXPECT_EQ(notEmpty(7, 8), 7);
}

TEST(TextLines, WrapsAtBlanksAndCutsLongWords)
{
    const QString text = "Ala ma kota\r\nbardzo długiego\nniesłychanie";
    EXPECT_EQ(subLines(text, 1, 0, 6), "Ala ma\r\nkota\r\nbardzo\r\ndługie\r\ngo\r\nniesły\r\nchanie\r\n");
    EXPECT_EQ(subLines(text, 3, 2, 6), "bardzo\r\ndługie\r\n");
    EXPECT_EQ(subLines(text, 7, 5, 6), "chanie\r\n");
    EXPECT_EQ(subLines(text, 8, 0, 6), "");
    EXPECT_EQ(subLines(u"a\r\nb", 2, 0, 10), "b\r\n");
    EXPECT_EQ(subLines(u"a\r\n\r\nb", 2, 1, 10), "\r\n");
    EXPECT_EQ(subLines(u"", 1, 0, 10), "");
    // Blanks at a break and at the end are dropped, but the indent counts towards the width: "
    // wcięcie" fills all 9 places.
    EXPECT_EQ(subLines(u"  wcięcie    i   dalej  ", 1, 0, 9), "  wcięcie\r\ni   dalej\r\n");
}

TEST(Symbols, PatternsAreFilledInOrder)
{
    EXPECT_EQ(genSymbol("ss/nnn/mm/rrrr", 7, "03", "2008", "KP"), "KP/7/03/2008");
    EXPECT_EQ(genSymbol("nnn/rr", 7, "03", "2008", "KP"), "7/08");
    EXPECT_EQ(genSymbol("nnn", 123456, "", "", ""), "123456");
    EXPECT_EQ(genSymb("FV ", 12, QDate(2008, 5, 1)), "FV-12/08");
    EXPECT_EQ(genSymb(" KP", 3, QDate(2005, 5, 1)), "KP-3/05");
}

TEST(Symbols, IdentifiersAreUniqueAndOrdered)
{
    // Time stands still here, so the ids must grow without help from the clock.
    const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    QSet<QString> made;
    QString previous;
    for (int count = 0; count < 2000; ++count) {
        const QString id = genId();
        ASSERT_EQ(id.size(), 12);
        ASSERT_EQ(id, id.toUpper());
        // The first nine characters alone must rise from one id to the next.
        ASSERT_GT(id.left(9), previous.left(9));
        made.insert(id);
        previous = id;
    }
    EXPECT_EQ(made.size(), 2000);
}

TEST(Catalogues, FoundOpenThenOnThePath)
{
    const QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath("podatki.dbc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(getDatabase("", {}, {}), "");
    // The open catalogue is matched by the start of its name, ignoring case.
    EXPECT_EQ(getDatabase("pod", {{"PODATKI", "/dane/podatki.dbc"}}, {}), "/dane/podatki.dbc");
    EXPECT_EQ(getDatabase("podatki", {}, {folder.path()}), QFileInfo(file).absoluteFilePath());
    // A name found nowhere comes back with the extension added, not as an error.
    EXPECT_EQ(getDatabase("kadry", {}, {folder.path()}), "kadry.dbc");
}

} // namespace
} // namespace tarvo
