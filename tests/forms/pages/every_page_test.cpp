#include "support/testing.h"

#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Each input is named by its label for the screen reader and carries the field help of its box.
TEST(EveryCit8Page, EveryBoxIsLabelledAndHelped)
{
    std::vector<const Page*> pages{&test::cit8().page()};
    for (const Attachment& attachment : test::cit8().attachments())
        pages.push_back(&attachment.page());
    for (const Page* page : pages) {
        SCOPED_TRACE(page->name.toStdString());
        EXPECT_FALSE(page->tabs.empty());
        for (const Box* box : declaration::boxesOf(*page)) {
            const QString key = box->field().cursor() + u'.' + box->field().name();
            EXPECT_FALSE(box->label().isEmpty()) << key.toStdString();
            EXPECT_FALSE(box->help().title.isEmpty()) << key.toStdString();
        }
    }
}

} // namespace
} // namespace tarvo::forms
