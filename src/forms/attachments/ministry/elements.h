// What the Ministry elements of the forms share: the hosts of their namespaces, the form's code, the boxes read from
// a row, and the subject with its address in the types namespace.
#pragma once

#include "declaration/ministry.h"

namespace tarvo::forms::ministry {

using declaration::Cursor;
using declaration::Expr;
using declaration::ministry::Boxes;
using declaration::ministry::Format;
using declaration::ministry::Node;
using declaration::ministry::Read;

/// A namespace or schema of the state registry of form templates, by its path: "wzor/2014/01/02/1446/".
QString templates(const QString& path);
/// A schema kept on the Ministry's e-filing portal, by its path.
QString eFilingPortal(const QString& path);
/// The types namespace of 2011 that holds the identification and address elements, written with the prefix etd.
QString types();

/// How an element is written: without any namespace, as the oldest generation of a form has it, or in the
/// namespaces of the registry of templates.
enum class Schema { Plain, Template };

/// A name of the types namespace: "etd:NIP" in a template, "NIP" without namespace.
QString typed(Schema schema, const QString& name);
/// An element of the types namespace; its children inherit the namespace.
Node typedElement(Schema schema, const QString& name, std::vector<Node> children);
Node typedElement(Schema schema, const QString& name, const Expr& content);

/// What `KodFormularza` and `WariantFormularza` say of an element; the schema's version only in a template.
struct FormCode {
    QString text;
    QString system;
    QString variant;
    QString schemaVersion;
    /// Attributes standing between kodSystemowy and wersjaSchemy, as the return's kodPodatku.
    std::vector<std::pair<QString, QString>> more = {};
};

/// `Naglowek` with the form's code and variant, then the elements given.
Node header(Schema schema, const FormCode& code, std::vector<Node> after = {});
/// `OkresOd` and `OkresDo` of a row, as boxes 4 and 5.
Node period(const Cursor& cursor);

/// The NIP without its hyphens, as the Ministry takes it.
Expr nipDigits(const Expr& nip);

/// The element that stands for a kind that the generation cannot carry, in no namespace in every generation.
Node placeholder(const QString& element);

/// Whether any of the fields is set.
Expr anySet(const Cursor& cursor, const QStringList& fields);

/// The children when the condition holds.
Node groupWhen(const Expr& condition, std::vector<Node> children);

/// Reads P_{n} into p{n} for each box, as each field's type reads.
std::vector<Read> readBoxes(int first, int last, const QString& under = QStringLiteral("PozycjeSzczegolowe"));

/// `OsobaNiefizyczna` of the types namespace from the fields nip, nazwa and, when set, regon under the prefix.
Node legalPerson(Schema schema, const Cursor& cursor, const QString& prefix, bool withRegon = true);
/// A subject of a declaration, as `Podmiot1` with `rola` "Podatnik": a legal person from the fields under the prefix,
/// and its seat in `AdresSiedziby`, Polish or foreign by its country's code.
Node seatedLegalPerson(
    Schema schema, const QString& element, const QString& role, const Cursor& cursor, const QString& prefix);
/// What a reader takes of that subject: NIP, name, REGON and the seat, also when only the identification is read.
std::vector<Read> readSeatedLegalPerson(
    Schema schema, const QString& element, const Cursor& cursor, const QString& prefix);

/// `KodKraju` to `Poczta` standing directly in `AdresSiedziby`: the country's code as stored, whatever it is.
Node flatAddress(const Cursor& cursor, const QString& prefix);
/// Reading it back: the country's code from `KodKraju`, "PL" where the document has none, and the country's name.
std::vector<Read> readFlatAddress(const Cursor& cursor, const QString& prefix);

/// The statement of the person signing that the penalties for false data are known to them.
QString statementOfFalseData();
/// A payer's statement that the penalties for failing its duties are known to it.
QString statementOfPayer();

/// `AdresPol` when the country's code krajid is "PL", otherwise `AdresZagr`, from the address under the prefix.
Node address(Schema schema, const Cursor& cursor, const QString& prefix);
/// What a reader takes of either address: a Polish one sets the code "PL" and the name "Polska", a foreign one its
/// code and the country's name; the fields that the element lacks are emptied.
std::vector<Read> readAddress(Schema schema, const Cursor& cursor, const QString& prefix);

/// Appends the steps of the second list to the first.
void append(std::vector<Read>& steps, std::vector<Read> more);
void append(std::vector<Node>& nodes, std::vector<Node> more);

} // namespace tarvo::forms::ministry
