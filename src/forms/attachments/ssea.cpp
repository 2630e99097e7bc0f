// The lists that go with a zone settlement: the partnerships of SSE/A, the aid and costs of SSE-R/A.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ownxml/ownxml.h"
#include "forms/attachments/zones.h"

namespace tarvo::forms::attachments {

using namespace declaration;
using Type = FieldType;

namespace {

/// The number of the sheet among its kind's and the number of its kind's sheets, then the submitter.
Layout numberedList(const QString& cursor)
{
    Layout layout(cursor);
    layout.integer("info_zalno", 1).integer("info_zalcount", 1);
    addSubmitter(layout);
    return layout;
}

} // namespace

Kind ssea()
{
    Layout layout = numberedList("c_ssea");
    layout.slotFamily("sp{}_", {1, 7}, partnership(Type::integer()));
    return std::make_shared<const AttachmentKind>(
        ownxml::ssea(AttachmentKind("SSE/A", std::move(layout), AttachmentKind::Sheets::Many)));
}

Kind ssera()
{
    Field costKind("rodzaj", Type::integer());
    costKind.withChoices({{1, "1 - Zakup albo wytworzenie we własnym zakresie środków trwałych"},
        {2, "2 - Rozbudowa lub modernizacja istniejących środków trwałych"},
        {3, "3 - Wytworzenie lub zakup wartości niematerialnych i prawnych"},
        {4, "4 - Wkłady niepieniężne wniesione przed dniem 01.05.2004 r."}});

    Layout layout = numberedList("c_ssera");
    layout
        .slotFamily("pop{}_", {1, 6},
            {Field("podstawa", Type::text(240)), Field("data", Type::date()), Field("wartosc", Type::currency()),
                Field("dyskont", Type::currency()), Field("rodzaj", Type::text(240))})
        .slotFamily("kos{}_", {1, 26},
            {Field("miesiac", Type::text(2)), Field("rok", Type::text(4)), Field("wartosc", Type::currency()),
                Field("dyskont", Type::currency()), costKind});
    return std::make_shared<const AttachmentKind>(
        ownxml::ssera(AttachmentKind("SSE-R/A", std::move(layout), AttachmentKind::Sheets::Many)));
}

} // namespace tarvo::forms::attachments
