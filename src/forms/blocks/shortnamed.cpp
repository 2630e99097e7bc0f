/*
 * Describes a subject with a short name as fields, as elements of the own document and as boxes on
 * the page. The fields carry bare names, while the elements and boxes add the caller's prefix, so
 * the record, the document and the page must be given the same one.
 */
#include "forms/blocks/shortnamed.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms {

using namespace declaration;
using Type = FieldType;

std::vector<Field> shortNamedSubject()
{
    std::vector<Field> fields{Field("nip", Type::text(13)), Field("nazwa", Type::text(240)),
        Field("nazwaskr", Type::text(70)), Field("regon", Type::text(14))};
    for (Field& field : addressInPoland())
        fields.push_back(std::move(field));
    return fields;
}

std::vector<XmlEntry> shortNamedEntries(const QString& prefix)
{
    return attachments::ownxml::joined({{value("NIP", prefix + "nip"), value("NAZWA", prefix + "nazwa"),
                                            value("NAZWASKR", prefix + "nazwaskr"), value("REGON", prefix + "regon")},
        attachments::ownxml::addressWithCountry(prefix)});
}

std::vector<Item> shortNamedIdentification(const ShortNamedBoxes& subject)
{
    // Adds the subject's prefix to the bare field name and silences the box; the widths passed
    // below repeat those of shortNamedSubject().
    const auto text = [&](const char* field, int number, const QString& caption, int width, const QString& title) {
        return numbered(f(subject.prefix + QLatin1String(field)), number, caption)
            .maxLength(width)
            .help(title)
            .silent();
    };
    // With nameBox 20 the name is box 20, the short name 21 and REGON 22, and shortNamedSeat()
    // goes on from 23.
    return {text("nip", subject.nipBox, "NIP", 13, subject.nipTitle),
        text("nazwa", subject.nameBox, "Nazwa pełna", 240, "Nazwa pełna " + subject.owner),
        text("nazwaskr", subject.nameBox + 1, "Nazwa skrócona", 70, "Nazwa skrócona " + subject.owner),
        text("regon", subject.nameBox + 2, "REGON", 14, "REGON " + subject.owner)};
}

std::vector<Item> shortNamedSeat(const ShortNamedBoxes& subject)
{
    return eachBox(addressBoxes(formCursor, subject.prefix, subject.nameBox + 3, AddressEntry::Typed), [&](Box& box) {
        // Reuses the title addressBoxes() has set, up to its first bracket, and adds the owner:
        // "Kraj" becomes "Kraj siedziby płatnika".
        box.help(box.help().title.section(u'(', 0, 0).trimmed() + u' ' + subject.seatOwner);
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
}

} // namespace tarvo::forms
