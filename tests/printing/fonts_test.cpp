/*
 * Checks that the report fonts are built into the program: two font files exist as resources, a
 * family is found whatever its case, and Arial becomes DejaVu Sans, still bold.
 */
#include "support/testing.h"

#include "printing/fonts.h"

#include <QFile>
#include <QFontInfo>

namespace tarvo::printing {
namespace {

TEST(FontsTest, ReportsArePrintedInTheBuiltInFontsOnly)
{
    EXPECT_TRUE(QFile::exists(":/tarvo/fonts/DejaVuSans.ttf"));
    EXPECT_TRUE(QFile::exists(":/tarvo/fonts/LiberationSans-Bold.ttf"));
    EXPECT_EQ(QFontInfo(reportFont("liberation SANS", 10)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(reportFont("Arial", 10, true)).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontInfo(reportFont("Arial", 10, true)).bold());
}

} // namespace
} // namespace tarvo::printing
