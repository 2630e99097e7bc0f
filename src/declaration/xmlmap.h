// How the fields of a row map onto XML elements: the own document, its attachments and the company data.
#pragma once

#include "declaration/layout.h"

#include <vector>

namespace tarvo {
class QsXml;
class XmlValue;
} // namespace tarvo

namespace tarvo::declaration {

class Row;

/// One element of a mapping: a field's value, a name with its code as the attribute `ID`, a group of elements, or
/// numbered slots written by position.
class XmlEntry {
public:
    enum class Kind { Value, Named, Group, Slots };

    /// <OKRESOD>2014-01-01</OKRESOD> from info_okresod.
    static XmlEntry value(const QString& element, const QString& field);
    /// <US ID="1471">Urząd Skarbowy Warszawa-Mokotów</US> from info_us and info_uskid.
    static XmlEntry named(const QString& element, const QString& field, const QString& idField);
    static XmlEntry group(const QString& element, std::vector<XmlEntry> children);
    /// <DARCZYNCY><DARCZYNCA>…</DARCZYNCA>×3</DARCZYNCY> from dar1_*, dar2_*, dar3_*: the k-th element is slot k. A
    /// child's field with "{}" takes the slot's number there, for slots numbered inside their names: p1{}, p5{}a.
    /// With an empty group the slots lie directly in the parent, after and among its other children.
    static XmlEntry slotted(const QString& group, const QString& element, const Numbers& numbers, const QString& prefix,
        std::vector<XmlEntry> children);

    /// Read also when only the identification is read: the office, the subject, the signatory.
    XmlEntry identification() const;

    Kind kind() const { return kind_; }
    const QString& element() const { return element_; }
    const QString& field() const { return field_; }
    const QString& idField() const { return idField_; }
    const std::vector<XmlEntry>& children() const { return children_; }
    bool isIdentification() const { return identification_; }

private:
    XmlEntry(Kind kind, const QString& element)
        : kind_(kind)
        , element_(element)
    {
    }

    Kind kind_;
    QString element_;
    QString field_;
    QString idField_;
    std::vector<XmlEntry> children_;
    QString slotElement_;
    std::vector<int> numbers_;
    QString prefix_;
    bool identification_ = false;

    friend class XmlMapping;
};

/// The elements P{n} of the boxes p{n}: boxes({27, 100}).
std::vector<XmlEntry> boxes(const Numbers& numbers);
/// The same fields under a group element: group("POLA", boxes(27, 100)).
inline XmlEntry group(const QString& element, std::vector<XmlEntry> children)
{
    return XmlEntry::group(element, std::move(children));
}
inline XmlEntry value(const QString& element, const QString& field)
{
    return XmlEntry::value(element, field);
}
inline XmlEntry named(const QString& element, const QString& field, const QString& idField)
{
    return XmlEntry::named(element, field, idField);
}
inline XmlEntry slotted(const QString& group, const QString& element, const Numbers& numbers, const QString& prefix,
    std::vector<XmlEntry> children)
{
    return XmlEntry::slotted(group, element, numbers, prefix, std::move(children));
}

/// Writes and reads a row through a list of entries. Every element is written, also when empty; text loses its blanks
/// at the ends, integers are plain digits, amounts have two places, numbers their type's places, dates YYYY-MM-DD.
class XmlMapping {
public:
    explicit XmlMapping(std::vector<XmlEntry> entries)
        : entries_(std::move(entries))
    {
    }

    const std::vector<XmlEntry>& entries() const { return entries_; }

    /// The fields that the entries name, each with the prefix of its slot; for checking them against a layout.
    QStringList fields() const;
    /// Raises an Error naming the first field that the layout does not have.
    void check(const Layout& layout) const;

    /// Appends the entries' elements to the current element of the document.
    void write(QsXml& xml, const Row& row) const;
    /// Reads the elements below the element at the absolute path into the row. A missing element gives its field the
    /// empty value of its type, not its default; with identificationOnly, only identification entries are read.
    void read(const QsXml& xml, const QString& path, Row& row, bool identificationOnly) const;

    /// The XML value of a field: an integer without a point, an amount with two places, a number with its places.
    static XmlValue toXml(const Field& field, const Value& value);
    /// The field's value of the element at the path: empty when there is none.
    static Value fromXml(const QsXml& xml, const QString& path, const Field& field);

private:
    /// The children of a slot with its number put into the fields that have a place for it.
    static std::vector<XmlEntry> ofSlot(const std::vector<XmlEntry>& children, int number);
    static void collect(const std::vector<XmlEntry>& entries, const QString& prefix, QStringList& fields);
    static void write(QsXml& xml, const Row& row, const std::vector<XmlEntry>& entries, const QString& prefix);
    static void read(const QsXml& xml, const QString& path, Row& row, const std::vector<XmlEntry>& entries,
        const QString& prefix, bool identificationOnly);

    std::vector<XmlEntry> entries_;
};

} // namespace tarvo::declaration
