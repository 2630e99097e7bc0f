/*
 * Defines the ORD-ZU attachment and ties the purpose of the declaration to it. A window adds the
 * attachment with ordZu, which wraps the kind, its page and its report. From then on the sheet and
 * the purpose are kept in step from both sides: the rule sets the purpose from the number of
 * sheets, and the leave handler adds or deletes the sheet when the user changes the purpose.
 */
#include "forms/blocks/ordzu.h"

#include "declaration/declaration.h"
#include "declaration/pagehost.h"
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms {

using namespace declaration;
using Type = FieldType;

namespace {

// The rule and the handler find the sheet by this key, so it must stay the one the kind is made
// with.
const QString ordZuKey = QStringLiteral("ORD-ZU");
const QString ordZuName = QStringLiteral("Uzasadnienie ORD-ZU");

std::vector<Field> subject(const OrdZuSubjects& subjects, const Default& kind, int id)
{
    const bool narrow = subjects.narrowNames;
    std::vector<Field> fields{Field("rodzaj", Type::integer(), kind)};
    // Without ids the field is left out of the layout altogether, and the id passed in goes
    // unused.
    if (subjects.withIds)
        fields.emplace_back("podmiotid", Type::integer(), id);
    fields.emplace_back("nip", Type::text(13));
    fields.emplace_back("nazwa", Type::text(narrow ? 120 : 240));
    fields.emplace_back("nazwaskr", Type::text(narrow ? 40 : 70));
    fields.emplace_back("regon", Type::text(14));
    fields.emplace_back("nazwisko", Type::text(narrow ? 40 : 81));
    fields.emplace_back("imie", Type::text(narrow ? 40 : 30));
    fields.emplace_back("dataur", Type::date());
    fields.emplace_back("pesel", Type::text(11));
    return fields;
}

Page page()
{
    // The memo is bound to p13, the field that ordZuKind adds to the same cursor; the two names
    // must match.
    Box text(Box::Kind::Memo, Cursor("c_ordzu")["p13"]);
    text.labelled("Treść uzasadnienia (13):").maxLength(3500).silent().help("Treść uzasadnienia");
    return {"pagOrdzu", {tab("B", {section(" Uzasadnienie przyczyn złożenia korekty ORD-ZU", {text})})}};
}

} // namespace

std::shared_ptr<const AttachmentKind> ordZuKind(const OrdZuSubjects& subjects)
{
    Layout layout("c_ordzu");
    layout.fields("dane_", subject(subjects, subjects.kind, 1));
    layout.fields("danem_", subject(subjects, subjects.secondKind, subjects.secondId)).memo("p13");
    return std::make_shared<const AttachmentKind>(
        attachments::ownxml::ordzu(AttachmentKind(ordZuKey, std::move(layout), AttachmentKind::Sheets::One)));
}

Attachment ordZu(const QString& report, const OrdZuSubjects& subjects)
{
    return Attachment(ordZuKind(subjects), ordZuName).page(page()).report(report);
}

Rule purposeFollowsOrdZu()
{
    return f("info_cel") = when(count(ordZuKey) > 0, 2, 1);
}

LeaveHandler purposeAsksForOrdZu(const QString& purposeKey, OrdZuQuestion question)
{
    // The text is built once and captured by value, since the handler runs after this function has
    // returned.
    const QString description = "Utworzenie korekty wymaga dołączenia uzasadnienia przyczyn korekty \"" + ordZuName
        + (question == OrdZuQuestion::WithFullStop ? "\"." : "\"");
    return [purposeKey, description](Declaration& declaration, PageHost& host) {
        const FieldRef purpose = declaration.field(purposeKey);
        const bool present = declaration.sheetCount(ordZuKey) > 0;
        // Purpose 2 without a sheet asks to add one, and purpose 2 with a sheet needs nothing.
        // With any other purpose, a sheet is put up for deletion, and without one nothing happens.
        if (declaration.value({}, purpose) == 2) {
            if (present)
                return;
            if (host.ask("Chcesz dodać załącznik ORD-ZU?", description)) {
                // A justification that could not be added leaves no correction behind without one.
                if (!host.addSheet(ordZuKey))
                    declaration.store({}, purpose, 1);
            } else {
                // A refusal turns the correction back into a filing, so purpose 2 is not left
                // without its justification.
                declaration.store({}, purpose, 1);
            }
        } else if (present && !host.deleteSheet(declaration.sheetsOf(ordZuKey).front())) {
            // The sheet is still there if the deletion did not go through, so the purpose returns
            // to correction. Testing present first ensures that front() is not called on an empty
            // list.
            declaration.store({}, purpose, 2);
        }
    };
}

} // namespace tarvo::forms
