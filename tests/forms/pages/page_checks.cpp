/*
 * Lookups shared by the page tests, leading from the form in the registry through an attachment's
 * key to its page, and from the page to tabs, boxes and headings. A missing attachment throws,
 * while a missing box records a failure and lets the test go on.
 */
#include "page_checks.h"

#include "declaration/resolver.h"
#include "forms/registry.h"
#include "support/testing.h"

namespace tarvo::forms::test {

using namespace declaration;

const Form& cit8()
{
    return *registry().find("CIT-8", 21).form;
}

const Page& pageOf(const Form& form, const QString& kind)
{
    for (const Attachment& attachment : form.attachments())
        if (attachment.key() == kind)
            return attachment.page();
    throw std::logic_error("no attachment " + kind.toStdString());
}

QStringList tabCaptions(const Page& page)
{
    QStringList captions;
    for (const Tab& tab : page.tabs)
        captions << tab.caption;
    return captions;
}

std::vector<const Box*> boxesOf(const Tab& tab)
{
    return declaration::boxesOf(Page{{}, {tab}});
}

const Box& boxOf(const Page& page, const QString& key)
{
    // The key is compared with cursor and name joined by a dot, so "C_SSER.P8" finds field p8 of
    // c_sser. The first match wins.
    for (const Box* box : declaration::boxesOf(page))
        if ((box->field().cursor() + u'.' + box->field().name()).compare(key, Qt::CaseInsensitive) == 0)
            return *box;
    ADD_FAILURE() << "no box " << key.toStdString() << " on " << page.name.toStdString();
    // The returned reference must outlive the call, hence the static placeholder for a box that
    // was not found.
    static const Box none(Box::Kind::Text, f("none"));
    return none;
}

bool holds(const Declaration& declaration, const Expr& condition, const QString& cursor)
{
    const FormResolver resolver(declaration.form());
    const Evaluator evaluate = condition.compile(resolver);
    return evaluate(Scope{declaration.document(), resolver.cursor(cursor), 0, nullptr}).logical();
}

QStringList headingsOf(const Tab& tab)
{
    QStringList headings;
    for (const Item& item : tab.items)
        if (const auto* section = std::get_if<Section>(&item.content()))
            headings << section->heading;
    return headings;
}

} // namespace tarvo::forms::test
