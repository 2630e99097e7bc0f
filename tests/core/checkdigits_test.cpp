#include "support/testing.h"

#include "core/checkdigits.h"

namespace tarvo {
namespace {

// Each valid number's check digit was worked out by hand from the published weights; each invalid one differs from
// a valid one in its check digit, its length or its form.
struct Case {
    const char* number;
    bool valid;
};

TEST(CheckDigits, Nip)
{
    const Case cases[] = {
        {"1234563218", true},
        {"5260001246", true},
        {"526-000-12-46", true},
        {"526 000 12 46", true},
        {"PL 526-000-12-46", true},
        {"1234563219", false},
        {"526-000-12-4", false},
        {"52600012466", false},
        // The weighted sum 10 leaves no digit that could check it.
        {"0100001000", false},
        {"0100001001", false},
        {"", false},
        {"brak", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(QsValidator::nip(QString::fromUtf8(number)), valid) << number;
}

TEST(CheckDigits, Regon)
{
    const Case cases[] = {
        {"123456785", true},
        {"123-456-785", true},
        {"123456784", false},
        // A remainder of 10 stands for the check digit 0.
        {"101000000", true},
        {"101000001", false},
        {"12345678", false},
        {"12345678500002", true},
        {"12345678500106", true},
        {"12345678500102", false},
        {"12345678500010", true},
        // The last digit checks the fourteen, but the entity's nine digits do not check.
        {"12345678600008", false},
        {"1234567850000", false},
        {"", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(QsValidator::regon(QString::fromUtf8(number)), valid) << number;
}

TEST(CheckDigits, Pesel)
{
    const Case cases[] = {
        {"44051401359", true},
        {"440514 01359", true},
        {"44051401358", false},
        {"4405140135", false},
        // A weighted sum that is a multiple of 10 wants the check digit 0.
        {"13000000000", true},
        {"13000000001", false},
        {"", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(QsValidator::pesel(QString::fromUtf8(number)), valid) << number;
}

TEST(CheckDigits, Iban)
{
    const Case cases[] = {
        {"PL61109010140000071219812874", true},
        {"PL61 1090 1014 0000 0712 1981 2874", true},
        {"pl61 1090 1014 0000 0712 1981 2874", true},
        {"61 1090 1014 0000 0712 1981 2874", true},
        {"61109010140000071219812875", false},
        {"PL62109010140000071219812874", false},
        // Twenty-six characters that already begin with the country code are no Polish account number.
        {"PL611090101400000712198128", false},
        {"GB82WEST12345698765432", false},
        {"", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(QsValidator::iban(QString::fromUtf8(number)), valid) << number;
}

TEST(CheckDigits, RemaindersOfLongNumbers)
{
    EXPECT_EQ(QsValidator::modulo(u"123456789012345678901234567890", 97), 52);
    EXPECT_EQ(QsValidator::modulo(u"987654321098765432109876543210", 97), 40);
    EXPECT_EQ(QsValidator::modulo(u"1000000000", 97), 34);
    EXPECT_EQ(QsValidator::modulo(u"7", 97), 7);
    EXPECT_EQ(QsValidator::modulo(u"", 97), std::nullopt);
    EXPECT_EQ(QsValidator::modulo(u"123", 0), std::nullopt);
    EXPECT_EQ(QsValidator::modulo(u"12a3", 97), std::nullopt);
}

TEST(CheckDigits, LettersToNumbers)
{
    EXPECT_EQ(QsValidator::charToNum(u"pl61"), QStringLiteral("252161"));
    EXPECT_EQ(QsValidator::charToNum(u"AZ-9"), QStringLiteral("1035-9"));
    EXPECT_EQ(QsValidator::charToNum(u""), std::nullopt);
}

} // namespace
} // namespace tarvo
