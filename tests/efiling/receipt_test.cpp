// Reading receipts and naming their exported files.
#include "support/testing.h"

#include "efiling/receipt.h"

namespace tarvo::efiling {
namespace {

// A receipt template for the tests of readReceipt, arrivalTime and the file name proposal: %1
// takes a namespace declaration and %2 the acceptance flag. The same fields must be found with and
// without a namespace, and unusable input gives empty or invalid values, not an error.
const QString receipt = "<Potwierdzenie%1 wersjaSchemy=\"6-0\">"
                        "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
                        "<NumerReferencyjny>3f685acb3f1c63c43e10790ae4d39dee</NumerReferencyjny>"
                        "<SkrotDokumentu>[59F5]</SkrotDokumentu><SkrotZlozonejStruktury>C884</SkrotZlozonejStruktury>"
                        "<NazwaStrukturyLogicznej>schemat.xsd</NazwaStrukturyLogicznej>"
                        "<DataWplyniecia>2026-10-15T13:52:46.000+02:00</DataWplyniecia>"
                        "<StempelCzasu>MjAy</StempelCzasu><NIP1>1111111111</NIP1><NIP2>2222222222</NIP2>"
                        "<Przyjeto>%2</Przyjeto>"
                        "<Blad Kod=\"401\">Niezgodność ze schematem</Blad><Blad Kod=\"418\">Brak podpisu</Blad>"
                        "<Blad>Inny</Blad></Potwierdzenie>";

TEST(Receipts, FieldsAndErrorsAreReadWithOrWithoutANamespace)
{
    for (const char* space : {"", " xmlns=\"http://example.invalid/upo\""}) {
        // Both placeholders are filled in one call, so the inserted text is not itself searched
        // for placeholders.
        const ReceiptFields fields = readReceipt(receipt.arg(space, "true"));
        EXPECT_EQ(fields.nazwaPodmiotuPrzyjmujacego, "Ministerstwo Finansów") << space;
        EXPECT_EQ(fields.numerReferencyjny, "3f685acb3f1c63c43e10790ae4d39dee");
        EXPECT_EQ(fields.skrotDokumentu, "[59F5]");
        EXPECT_EQ(fields.nip2, "2222222222");
        // Acceptance has numbers of its own: true reads as 1 and false, checked below, as 2.
        EXPECT_EQ(fields.przyjeto, 1);
        ASSERT_EQ(fields.errors.size(), 3);
        EXPECT_EQ(fields.errors[1].kod, "418");
        EXPECT_EQ(fields.errors[1].tresc, "Brak podpisu");
        // An error without the Kod attribute stays in the list with an empty code.
        EXPECT_EQ(fields.errors[2].kod, "");
        // 13:52:46 at +02:00 is 11:52:46 UTC. Both sides are compared as local time, so the result
        // does not depend on the machine's zone.
        EXPECT_EQ(arrivalTime(receipt.arg(space, "true")),
            QDateTime::fromString("2026-10-15T13:52:46+02:00", Qt::ISODate).toLocalTime());
    }
    EXPECT_EQ(readReceipt(receipt.arg("", "false")).przyjeto, 2);
    EXPECT_EQ(readReceipt("").numerReferencyjny, "");
    EXPECT_FALSE(arrivalTime("").isValid());
    // Text that is no date gives an invalid QDateTime, which callers have to test for.
    EXPECT_FALSE(convertDate("wczoraj").isValid());
}

// Dots, slashes, backslashes and colons are dropped from the number, so it cannot lead out of the
// chosen folder: "../../.bashrc" leaves "bashrc". An empty number still gives a usable name.
TEST(Receipts, TheProposedFileNameTakesNoPathFromTheReceipt)
{
    EXPECT_EQ(proposedReceiptFileName("3f685acb3f1c63c43e10790ae4d39dee"), "Upo_3f685acb3f1c63c43e10790ae4d39dee.xml");
    EXPECT_EQ(proposedReceiptFileName(""), "Upo_.xml");
    EXPECT_EQ(proposedReceiptFileName("../../.bashrc"), "Upo_bashrc.xml");
    EXPECT_EQ(proposedReceiptFileName("C:\\Windows\\x:y"), "Upo_CWindowsxy.xml");
}

} // namespace
} // namespace tarvo::efiling
