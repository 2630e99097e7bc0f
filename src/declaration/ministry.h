// The Ministry's documents of a form, described for their writers and readers, generation by generation.
#pragma once

#include "declaration/rule.h"

#include <QDate>

#include <functional>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

class Declaration;
class Row;

namespace ministry {

/// How a number is written: as its field's type says, as an amount with two places, as a plain number (never with a
/// bare point), or as a whole number.
enum class Format { Natural, Amount, Number, Integer };

/// Which sheets of a kind an element stands for.
enum class Sheets { First, Each };

/// One element of a written document, a group of elements without one of its own, or the sheets of a kind.
class Node {
public:
    enum class Kind { Element, Group, Sheets, Slots };

    /// An element holding others; a name may carry a prefix, as "etd:NIP".
    static Node element(const QString& name, std::vector<Node> children);
    /// An element holding a value: a field, a constant, a formula.
    static Node value(const QString& name, const Expr& value);
    /// A field's value, written as its type says unless a format is given.
    static Node value(const QString& name, const FieldExpr& field);
    static Node group(std::vector<Node> children);
    /// The children written for the first sheet of the kind, or once for each sheet, in the sheet's scope.
    static Node sheets(const QString& kind, Sheets which, std::vector<Node> children);
    /// Every sheet's slots as one list: the children once for each slot of each sheet for which the condition holds;
    /// field names in them carry "{}" where the slot's number goes.
    static Node flattened(
        const QString& kind, const Numbers& numbers, const Expr& condition, std::vector<Node> children);

    /// In this namespace, which its children inherit.
    Node in(const QString& nameSpace) const;
    /// In no namespace, also under a parent in one; its children inherit that.
    Node inNoNamespace() const;
    Node attribute(const QString& name, const Expr& value) const;
    /// Written only while the condition holds.
    Node when(const Expr& condition) const;
    /// Numbers written in this format, here and in the children that take none of their own.
    Node as(Format format) const;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    const QString& nameSpace() const { return nameSpace_; }
    bool noNamespace() const { return noNamespace_; }
    const std::optional<Expr>& content() const { return content_; }
    const std::optional<FieldExpr>& contentField() const { return field_; }
    Format format() const { return format_; }
    const std::vector<std::pair<QString, Expr>>& attributes() const { return attributes_; }
    const std::vector<Node>& children() const { return children_; }
    const std::optional<Expr>& condition() const { return condition_; }
    const QString& sheetKind() const { return sheetKind_; }
    Sheets which() const { return which_; }
    const std::vector<int>& slotNumbers() const { return slots_; }

private:
    explicit Node(Kind kind)
        : kind_(kind)
    {
    }

    Kind kind_;
    QString name_;
    QString nameSpace_;
    bool noNamespace_ = false;
    std::optional<Expr> content_;
    std::optional<FieldExpr> field_;
    Format format_ = Format::Natural;
    std::vector<std::pair<QString, Expr>> attributes_;
    std::vector<Node> children_;
    std::optional<Expr> condition_;
    QString sheetKind_;
    Sheets which_ = Sheets::Each;
    std::vector<int> slots_;
};

/// The dense spelling of the boxes P_{n} of a cursor's fields p{n}, each written as its field's type says unless it or
/// a group around it takes a format: Boxes(sheet).ifSet(68, 69).as(Format::Number).
class Boxes {
public:
    explicit Boxes(Cursor cursor)
        : cursor_(std::move(cursor))
    {
    }

    /// P_{number} always.
    Node always(int number) const;
    /// P_first to P_last, each always.
    Node always(int first, int last) const;
    /// P_first to P_last, each when its box is not empty.
    Node ifSet(int first, int last) const;
    /// P_first when its box is above 0, otherwise P_second, also when 0.
    Node either(int first, int second) const;
    /// The children when any of the boxes first to last is not empty.
    Node groupIfAny(int first, int last, std::vector<Node> children) const;
    /// Whether any of the boxes first to last is not empty.
    Expr anySet(int first, int last) const;
    FieldExpr p(int number) const { return cursor_.p(number); }
    FieldExpr operator[](const QString& field) const { return cursor_[field]; }

private:
    Cursor cursor_;
};

// The boxes of the main cursor, as most writers spell them.

inline Node always(int number)
{
    return Boxes(formCursor).always(number);
}
inline Node always(int first, int last)
{
    return Boxes(formCursor).always(first, last);
}
inline Node ifSet(int first, int last)
{
    return Boxes(formCursor).ifSet(first, last);
}
inline Node either(int first, int second)
{
    return Boxes(formCursor).either(first, second);
}
inline Node groupIfAny(int first, int last, std::vector<Node> children)
{
    return Boxes(formCursor).groupIfAny(first, last, std::move(children));
}
inline Node element(const QString& name, std::vector<Node> children)
{
    return Node::element(name, std::move(children));
}
/// An element holding a value: element("KodFormularza", "CIT-8"), element("KodUrzedu", f("info_uskid")).
inline Node element(const QString& name, const Expr& content)
{
    return Node::value(name, content);
}
inline Node element(const QString& name, const FieldExpr& field)
{
    return Node::value(name, field);
}
inline Node element(const QString& name, const char* text)
{
    return Node::value(name, Expr(text));
}

/// One step of a reader. Readers are no inverse of the writers: they read what a form takes from a document, set
/// what the document implies, look names up, and pass over the rest.
class Read {
public:
    /// The field of the row being read takes the element's value; a missing element gives the empty value.
    static Read field(const QString& path, const QString& field);
    /// The steps, with paths below the element, when it is there.
    static Read present(const QString& path, std::vector<Read> steps);
    /// The steps, with paths beside the element, when it is not there: what a missing element implies. A path may
    /// also ask for elements by what they hold, "PozycjeSzczegolowe[not(P_E)]".
    static Read absent(const QString& path, std::vector<Read> steps);
    /// The field takes a formula's value over the row read so far: a name looked up, a discriminator set.
    static Read set(const QString& field, const Expr& value);
    /// A new sheet of the kind for the first element at the path, or for each, read by the steps below it.
    static Read sheets(const QString& kind, const QString& path, Sheets which, std::vector<Read> steps);
    /// The elements at the path, packed again into sheets of so many slots: element i under its parent is slot i of
    /// its sheet, whose fields the steps name with "{}" for the slot's number. Each parent element that holds the
    /// list packs its own sheets, so the lists of two elements never share one.
    static Read packed(const QString& kind, const QString& path, const Numbers& numbers, std::vector<Read> steps);
    /// What happens once in one form.
    static Read custom(std::function<void(const QsXml& xml, const QString& path, Row& row)> step);

    /// Paths below are in this namespace: their plain steps get its prefix.
    Read in(const QString& nameSpace) const;
    /// Read also when only the identification is read.
    Read identification() const;

    enum class Kind { Field, Present, Absent, Set, Sheets, Slots, Custom };
    Kind kind() const { return kind_; }

private:
    explicit Read(Kind kind)
        : kind_(kind)
    {
    }

    Kind kind_;
    QString path_;
    QString field_;
    std::optional<Expr> value_;
    std::vector<Read> steps_;
    QString sheetKind_;
    Sheets which_ = Sheets::Each;
    std::vector<int> slots_;
    std::function<void(const QsXml&, const QString&, Row&)> custom_;
    std::optional<QString> nameSpace_;
    bool identification_ = false;

    friend class Reader;
    friend void check(const std::vector<Read>& steps, const Resolver& resolver, int cursor);
};

/// One schema generation: the namespace of its root, its schema, its writer and its reader, either of which may be
/// missing (a generation only read, or only written).
struct Generation {
    QString name;
    /// Of the root element; empty for a generation without namespace.
    QString nameSpace;
    QString rootElement;
    /// The prefixes that the reader's paths use for other namespaces, as "etd".
    std::vector<std::pair<QString, QString>> prefixes;
    QString schemaLocation;
    /// Written when the writer of the first generation whose condition holds; no condition always holds.
    std::optional<Expr> writtenWhen;
    std::optional<Node> writer;
    std::vector<Read> reader;
    /// What the documents of a generation that is only read name in `KodFormularza` (`kodSystemowy` and
    /// `wersjaSchemy`), by which their schema is found; a written generation's writer says it.
    QString systemCode;
    QString schemaVersion;
};

/// The Ministry documents of a form.
class MinistryXml {
public:
    MinistryXml& generation(Generation generation);
    const std::vector<Generation>& generations() const { return generations_; }

    /// The generation that the declared period calls for; null when the form writes none.
    const Generation* writerFor(const Declaration& declaration) const;
    /// The generation whose reader takes documents with this root namespace; null when none does.
    const Generation* readerFor(const QString& nameSpace) const;

private:
    std::vector<Generation> generations_;
};

/// The document of the generation that the period calls for, or empty text when the form writes none; the document
/// is left in the XML object, as export saves it.
QString write(const Declaration& declaration, QsXml& xml);
/// The document of this generation, whatever the period: for checks that go through every generation a form writes.
QString write(const Declaration& declaration, const Generation& generation, QsXml& xml);
/// Reads the loaded document into the declaration by the generation that its root namespace names. A document that no
/// generation reads, or whose root is not the generation's, raises an Error and changes nothing.
void read(Declaration& declaration, QsXml& xml, bool identificationOnly);
/// An import: the file's sheets replace those the declaration had, and all of it is read or nothing.
void import(Declaration& declaration, QsXml& xml);

/// Checks every field, cursor and kind that the generations name; raises an Error naming the first unknown one.
void check(const MinistryXml& ministry, const Resolver& resolver);
void check(const std::vector<Read>& steps, const Resolver& resolver, int cursor);

} // namespace ministry
} // namespace tarvo::declaration
