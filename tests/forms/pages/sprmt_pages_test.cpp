/*
 * Checks the page of the attachment SPR/MT: its tabs, the labels and kinds of some telling boxes,
 * and, by a walk over the whole page, which editable boxes report.
 */
#include "support/testing.h"

#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& sprmtPage()
{
    return test::pageOf(test::cit8(), "SPR/MT");
}

TEST(SprMtPages, TabsAndTellingBoxes)
{
    EXPECT_EQ(sprmtPage().name, "pagSprmt");
    EXPECT_EQ(test::tabCaptions(sprmtPage()), QStringList({"A", "B, C", "D", "E", "F"}));

    // Name and REGON carry the same number; the header is a copy that Tab still stops in.
    EXPECT_EQ(boxOf(sprmtPage(), "c_sprmt.dane_nazwa").label(), "Nazwa firmy (6):");
    const Box& regon = boxOf(sprmtPage(), "c_sprmt.dane_regon");
    EXPECT_EQ(regon.label(), "REGON (6):");
    EXPECT_EQ(regon.access(), Box::Access::ReadOnly);

    EXPECT_EQ(boxOf(sprmtPage(), "c_sprmt.poro_rodzaj").captions(),
        QStringList({"jednostronne", "dwustronne", "wielostronne"}));
    const Box& method = boxOf(sprmtPage(), "c_sprmt.decy_cena1");
    EXPECT_EQ(method.kind(), Box::Kind::Memo);
    EXPECT_EQ(method.maxLength(), 3500);
    EXPECT_EQ(method.label(), "Przyjęta metoda (27):");

    // Collects the labels of editable boxes that report, in page order. Comparing the whole list
    // catches a box that starts to report as well as one that stops; boxes with other access are
    // left out.
    QStringList reporting;
    for (const Box* box : declaration::boxesOf(sprmtPage())) {
        // Help here consists of a title at most: the text must be empty on every box, while the
        // title may be set, as for adre_nrlokalu below.
        EXPECT_TRUE(box->help().text.isEmpty()) << box->label().toStdString();
        if (box->reports() && box->access() == Box::Access::Editable)
            reporting << box->label();
    }
    EXPECT_EQ(reporting, QStringList({"Kraj nadania (16):", "Kraj (17):"}));
    EXPECT_EQ(boxOf(sprmtPage(), "c_sprmt.adre_nrlokalu").help().title,
        "Nr lokalu podmiotu powiązanego, którego dotyczy decyzja");
    EXPECT_EQ(boxOf(sprmtPage(), "c_sprmt.adre_poczta").label(), "Poczta (26):");
}

} // namespace
} // namespace tarvo::forms
