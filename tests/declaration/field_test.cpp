/*
 * Checks how a field fits a value to its type, what it starts with, how a layout builds and finds
 * its names, and how a document notices changes. The layout test chains builder calls on one
 * object and reads the names back in order. The document test is one sequence: its later checks
 * rely on resetMarks and on the rows left by earlier steps.
 */
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/document.h"
#include "printers.h"

namespace tarvo::declaration {
namespace {

using Type = FieldType;

TEST(Field, StoresAsItsTypeHoldsIt)
{
    // Text is cut to its width and loses trailing spaces, while a memo keeps the spaces at both
    // ends. Currency rounds to four places and number(6, 2) to two, halves going away from zero:
    // -0.00005 becomes -0.0001.
    const std::tuple<Type, Value, Value> cases[] = {
        {Type::text(5), "Kowalski", "Kowal"},
        {Type::text(5), "Jan  ", "Jan"},
        {Type::memo(), " długi tekst ", " długi tekst "},
        {Type::currency(), 12.34565_dec, 12.3457_dec},
        {Type::currency(), -0.00005_dec, -0.0001_dec},
        {Type::number(6, 2), 19.005_dec, 19.01_dec},
        {Type::number(6, 2), -99.99_dec, -99.99_dec},
        {Type::integer(), 2.5_dec, 3},
        {Type::date(), QDate(), QDate()},
        {Type::logical(), true, true},
    };
    for (const auto& [type, stored, kept] : cases)
        EXPECT_EQ(Field("pole", type).fit(stored), kept) << stored.toString().toStdString();
}

TEST(Field, RefusesWhatItCannotHold)
{
    // The width of number(6, 2) counts the point and the sign: -99.99 takes six characters and
    // fits, while 1000.00 and -100.00 would take seven.
    EXPECT_ERROR(Field("p53", Type::number(6, 2)).fit(1000), "setValue(): Pole p53: Przepełnienie numeryczne: 1000");
    EXPECT_ERROR(Field("p53", Type::number(6, 2)).fit(-100), "Przepełnienie");
    EXPECT_ERROR(Field("ile", Type::integer()).fit(3000000000LL), "Przepełnienie");
    EXPECT_ERROR(Field("kwota", Type::currency()).fit(1000000000000000_dec), "Przepełnienie");
    // Text and numbers are not converted into each other, even when the string holds digits alone.
    EXPECT_ERROR(Field("p27", Type::currency()).fit("100"), "Niezgodny typ danych");
    EXPECT_ERROR(Field("nazwa", Type::text(10)).fit(5), "Niezgodny typ danych");
}

TEST(Field, DefaultsComeFromTheClock)
{
    const FixedClock clock(QDateTime(QDate(2014, 1, 1), QTime(0, 0)));
    EXPECT_EQ(Field("od", Type::date(), Default::firstDayOfPreviousYear()).initial(), QDate(2013, 1, 1));
    EXPECT_EQ(Field("do", Type::date(), Default::lastDayOfPreviousYear()).initial(), QDate(2013, 12, 31));
    EXPECT_EQ(Field("data", Type::date(), Default::today()).initial(), QDate(2014, 1, 1));
    EXPECT_EQ(Field("p1", Type::currency()).initial(), 0);
    EXPECT_EQ(Field("data", Type::date()).initial(), QDate());
}

TEST(Layout, FamiliesTakeTheirNumbersInOrderWithHoles)
{
    Layout layout("C_Form");
    // Number 29 is a hole and gets no field; except gives p28 another type without moving it.
    layout.amounts(Numbers(27, 30).without({29}))
        .except(28, Type::text(4))
        .slotFamily("zak{}_", {1, 2}, {Field("nazwa", Type::text(40)), Field("krajid", Type::text(2), "PL")})
        .fields("dane_", {Field("nip", Type::text(13)), Field("krajid", Type::text(2), "PL")})
        .family("p{}", Numbers::mapped(1, 3, [](int month) { return 25 + 30 * ((month - 1) / 2) + (month - 1) % 2; }),
            Type::currency());

    QStringList names;
    for (const Field& field : layout.fields())
        names << field.name();
    // The mapped family turns months 1, 2 and 3 into 25, 26 and 55; for month 3 that is 25 + 30 *
    // 1 + 0.
    EXPECT_EQ(names.join(u' '),
        "dokid p27 p28 p30 zak1_nazwa zak1_krajid zak2_nazwa zak2_krajid dane_nip dane_krajid p25 p26 p55");
    EXPECT_EQ(layout.cursor(), "c_form");
    // Names are found whatever their case, which is also why P27 counts as a duplicate below.
    EXPECT_EQ(layout.field(layout.require("P28")).type(), Type::text(4));
    EXPECT_EQ(layout.field(layout.require("zak2_krajid")).initial(), "PL");
    EXPECT_EQ(layout.field(layout.require("dane_krajid")).initial(), "PL");
    EXPECT_ERROR(
        layout.fields("dane_", {Field("nip", Type::text(13))}), "Pole dane_nip kursora c_form jest już zdefiniowane");
    EXPECT_ERROR(layout.require("p29"), "Kursor c_form nie ma pola p29");
    EXPECT_ERROR(layout.integer("P27"), "Pole p27 kursora c_form jest już zdefiniowane");
}

TEST(Document, KeepsTrackOfChangesAndSheets)
{
    Layout main("c_form");
    main.currency("p1");
    Layout sheet("c_zal");
    sheet.text("nazwa", 10);
    Document document({&main, &sheet});
    EXPECT_FALSE(document.changed());

    document.main().set("p1", 0);
    EXPECT_FALSE(document.changed()) << "storing the same value changes nothing";
    document.main().set("p1", 5);
    EXPECT_TRUE(document.changed());

    document.resetMarks();
    const QString first = document.addRow(1).dokid();
    const QString second = document.addRow(1).dokid();
    EXPECT_TRUE(document.changed());
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex("_[0-9A-Z]{9}"));
    EXPECT_NE(first, second);

    document.resetMarks();
    EXPECT_TRUE(document.removeRow(first));
    EXPECT_TRUE(document.changed()) << "deleting a sheet is a change";
    // Cursor 1 is the sheet, and row 0 shows that the second row moved up when the first was
    // removed.
    EXPECT_EQ(document.find(second), std::pair(1, 0));
    EXPECT_FALSE(document.find(first));
}

} // namespace
} // namespace tarvo::declaration
