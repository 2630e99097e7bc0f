/*
 * Turns a list of XmlEntry descriptions into XML and back, so that one mapping serves writing,
 * reading and checking. The factories build a tree of entries; collect(), write() and read() walk
 * it in the same way, carrying a prefix that grows with each level of slots and is put before the
 * field names. Slots are expanded during the walk: ofSlot() makes a copy of the children for each
 * number. Conversion goes through toXml() and fromXml(), which choose by the type of the field in
 * the layout and not by the value.
 */
#include "declaration/xmlmap.h"

#include "declaration/document.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {

XmlEntry XmlEntry::value(const QString& element, const QString& field)
{
    XmlEntry entry(Kind::Value, element);
    entry.field_ = field;
    return entry;
}

XmlEntry XmlEntry::named(const QString& element, const QString& field, const QString& idField)
{
    XmlEntry entry(Kind::Named, element);
    entry.field_ = field;
    entry.idField_ = idField;
    return entry;
}

// A group has no field of its own; it only adds a level to the path and leaves the field prefix
// alone.
XmlEntry XmlEntry::group(const QString& element, std::vector<XmlEntry> children)
{
    XmlEntry entry(Kind::Group, element);
    entry.children_ = std::move(children);
    return entry;
}

XmlEntry XmlEntry::slotted(const QString& group, const QString& element, const Numbers& numbers, const QString& prefix,
    std::vector<XmlEntry> children)
{
    // For slots, element_ holds the surrounding group, which may be empty, and slotElement_ the
    // element that repeats.
    XmlEntry entry(Kind::Slots, group);
    entry.slotElement_ = element;
    entry.numbers_ = numbers.list();
    entry.prefix_ = prefix;
    entry.children_ = std::move(children);
    return entry;
}

XmlEntry XmlEntry::identification() const
{
    // The mark goes on a copy, so the caller must use the result. The children are not marked;
    // read() passes the effect down to them.
    XmlEntry entry = *this;
    entry.identification_ = true;
    return entry;
}

std::vector<XmlEntry> boxes(const Numbers& numbers)
{
    std::vector<XmlEntry> entries;
    // Box 27 becomes the element P27, filled from the field p27.
    for (const int number : numbers)
        entries.push_back(
            XmlEntry::value(numbered(QStringLiteral("P{}"), number), numbered(QStringLiteral("p{}"), number)));
    return entries;
}

std::vector<XmlEntry> XmlMapping::ofSlot(const std::vector<XmlEntry>& children, int number)
{
    // Works on a copy, as the same children serve every slot. With number 2 the field "p5{}a"
    // becomes "p52a".
    std::vector<XmlEntry> entries = children;
    for (XmlEntry& entry : entries) {
        entry.field_ = numbered(entry.field_, number);
        entry.idField_ = numbered(entry.idField_, number);
        // Groups belong to the same slot and take its number. Slots nested inside are left alone:
        // the places in their children are for their own numbers, filled when the walk reaches
        // them.
        if (entry.kind_ == XmlEntry::Kind::Group)
            entry.children_ = ofSlot(entry.children_, number);
    }
    return entries;
}

QStringList XmlMapping::fields() const
{
    QStringList fields;
    collect(entries_, {}, fields);
    return fields;
}

void XmlMapping::collect(const std::vector<XmlEntry>& entries, const QString& prefix, QStringList& fields)
{
    for (const XmlEntry& entry : entries)
        switch (entry.kind_) {
        // A named entry has two fields: its code is added here, and the fall-through adds the
        // name.
        case XmlEntry::Kind::Named:
            fields << prefix + entry.idField_;
            [[fallthrough]];
        case XmlEntry::Kind::Value:
            fields << prefix + entry.field_;
            break;
        case XmlEntry::Kind::Group:
            collect(entry.children_, prefix, fields);
            break;
        case XmlEntry::Kind::Slots:
            // Prefixes add up from the outside in. With the prefix "dar{}_" and number 2, a child
            // field "nazwa" is listed as "dar2_nazwa".
            for (const int number : entry.numbers_)
                collect(ofSlot(entry.children_, number), prefix + numbered(entry.prefix_, number), fields);
            break;
        }
}

void XmlMapping::check(const Layout& layout) const
{
    // write() and read() require the same names while they run, so checking beforehand finds a
    // wrong name before any element is written or field set.
    for (const QString& field : fields())
        layout.require(field);
}

XmlValue XmlMapping::toXml(const Field& field, const Value& value)
{
    // The value must be of the kind that the field's type asks for, since number(), date(),
    // logical() and text() raise otherwise.
    switch (field.type().kind()) {
    case FieldType::Kind::Integer:
        return XmlValue(value.number().toUnits(0));
    case FieldType::Kind::Currency:
        return XmlValue::currency(value.number());
    case FieldType::Kind::Number:
        return XmlValue::number(value.number(), field.type().places());
    case FieldType::Kind::Date:
        return XmlValue(value.date());
    case FieldType::Kind::Logical:
        return XmlValue(value.logical());
    default:
        return XmlValue(value.text());
    }
}

Value XmlMapping::fromXml(const QsXml& xml, const QString& path, const Field& field)
{
    switch (field.type().kind()) {
    // Both kinds are read as a plain decimal; the width and places come from the field when the
    // value is stored.
    case FieldType::Kind::Integer:
    case FieldType::Kind::Number:
        return xml.getNodeText(path, QStringLiteral("N")).decimal();
    case FieldType::Kind::Currency:
        return xml.getNodeText(path, QStringLiteral("Y")).decimal();
    case FieldType::Kind::Date:
        return xml.getNodeText(path, QStringLiteral("D")).date();
    case FieldType::Kind::Logical:
        // Only "true", with or without blanks around it, counts as true. "1", "TRUE" and a missing
        // element all give false.
        return xml.getNodeText(path).text().trimmed() == u"true";
    default:
        return xml.getNodeText(path).text();
    }
}

void XmlMapping::write(QsXml& xml, const Row& row) const
{
    write(xml, row, entries_, {});
}

void XmlMapping::write(QsXml& xml, const Row& row, const std::vector<XmlEntry>& entries, const QString& prefix)
{
    const Layout& layout = row.layout();
    // Names in the entries are relative to the slot, so the prefix is added before the lookup; a
    // name that the layout lacks raises.
    const auto xmlOf = [&](const QString& name) {
        const int field = layout.require(prefix + name);
        return toXml(layout.field(field), row.at(field));
    };
    for (const XmlEntry& entry : entries)
        switch (entry.kind_) {
        case XmlEntry::Kind::Value:
            xml.addTextElement(entry.element_, xmlOf(entry.field_));
            break;
        case XmlEntry::Kind::Named:
            xml.addElement(entry.element_);
            // The attribute has to be added while the element is still without content, hence
            // before the text.
            xml.addAttribute(QStringLiteral("ID"), xmlOf(entry.idField_));
            xml.addText(xmlOf(entry.field_));
            xml.closeElement(true);
            break;
        case XmlEntry::Kind::Group:
            xml.addElement(entry.element_);
            write(xml, row, entry.children_, prefix);
            xml.closeElement();
            break;
        case XmlEntry::Kind::Slots:
            // Slots without a group element lie among their parent's other children.
            if (!entry.element_.isEmpty())
                xml.addElement(entry.element_);
            // Slots without data are written too, because read() finds them by position: if slot 2
            // were left out, slot 3 would come back as slot 2.
            for (const int number : entry.numbers_) {
                xml.addElement(entry.slotElement_);
                write(xml, row, ofSlot(entry.children_, number), prefix + numbered(entry.prefix_, number));
                xml.closeElement();
            }
            if (!entry.element_.isEmpty())
                xml.closeElement();
            break;
        }
}

void XmlMapping::read(const QsXml& xml, const QString& path, Row& row, bool identificationOnly) const
{
    read(xml, path, row, entries_, {}, identificationOnly);
}

void XmlMapping::read(const QsXml& xml, const QString& path, Row& row, const std::vector<XmlEntry>& entries,
    const QString& prefix, bool identificationOnly)
{
    const Layout& layout = row.layout();
    // Sets the field even when the element is missing, which empties it. Fields that must keep
    // their value are therefore held back before this call.
    const auto readInto = [&](const QString& name, const QString& at) {
        const int field = layout.require(prefix + name);
        row.set(field, fromXml(xml, at, layout.field(field)));
    };
    for (const XmlEntry& entry : entries) {
        // Slots without a group element have no level of their own, so their elements are looked
        // for directly under the parent.
        const QString at = entry.element_.isEmpty() ? path : path + u'/' + entry.element_;
        switch (entry.kind_) {
        case XmlEntry::Kind::Value:
            // An entry that is passed over leaves its field untouched.
            if (!identificationOnly || entry.identification_)
                readInto(entry.field_, at);
            break;
        case XmlEntry::Kind::Named:
            if (!identificationOnly || entry.identification_) {
                readInto(entry.field_, at);
                readInto(entry.idField_, at + QStringLiteral("/@ID"));
            }
            break;
        // The group is entered even when it is not marked, so that marked entries inside it are
        // still found.
        case XmlEntry::Kind::Group:
            // A group marked as identification reads whole.
            read(xml, at, row, entry.children_, prefix, identificationOnly && !entry.identification_);
            break;
        case XmlEntry::Kind::Slots:
            // XPath positions start at 1 and count only elements of this name, so other children
            // in between do not shift them. The position is not the slot's number: with the
            // numbers 3 and 4, element [1] fills slot 3 and [2] slot 4. Elements beyond the last
            // number are not read.
            for (size_t slot = 0; slot < entry.numbers_.size(); ++slot)
                read(xml, QStringLiteral("%1/%2[%3]").arg(at, entry.slotElement_).arg(slot + 1), row,
                    ofSlot(entry.children_, entry.numbers_[slot]),
                    prefix + numbered(entry.prefix_, entry.numbers_[slot]),
                    identificationOnly && !entry.identification_);
            break;
        }
    }
}

} // namespace tarvo::declaration
