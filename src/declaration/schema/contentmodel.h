// The content model of the elements that a schema declares, and how the several uses of one element merge into a
// model that takes what each of them writes.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tarvo::declaration::schema {

/// The `maxOccurs` of a particle that may repeat without end.
constexpr int unbounded = -1;

/// A simple type: a named base, and the facets that one use of it adds.
struct Simple {
    QString base = QStringLiteral("xs:string");
    int maxLength = 0;
    int fractionDigits = -1;
    QStringList enumeration;
    std::optional<QString> fixed;

    bool hasFacets() const { return maxLength > 0 || fractionDigits >= 0 || !enumeration.isEmpty(); }
    friend bool operator==(const Simple&, const Simple&) = default;
};

/// The type with its base and facets alone: the fixed value is stated by each use.
Simple withoutFixed(const Simple& simple);

struct Attribute {
    QString name;
    Simple type;
    bool required = true;
    friend bool operator==(const Attribute&, const Attribute&) = default;
};

struct Particle;

struct Content {
    enum class Kind { Simple, Complex, Open };
    Kind kind = Kind::Complex;
    Simple simple;
    std::vector<Particle> children;
    /// The children in any order and number: no deterministic sequence could state what the writer allows.
    bool anyOrder = false;
    std::vector<Attribute> attributes;
};

/// An element, or a sequence of them that repeats as a whole, as the several elements that each sheet writes.
struct Particle {
    bool sequence = false;
    QString name;
    QString nameSpace;
    int min = 1;
    int max = 1;
    std::shared_ptr<const Content> content;
    std::vector<Particle> children;

    QString key() const { return u'{' + nameSpace + u'}' + name; }
};

bool operator==(const Particle& a, const Particle& b);
bool operator==(const Content& a, const Content& b);

/// The content of an element that takes anything: its children and attributes are not known.
std::shared_ptr<const Content> openContent();

/// The elements of a list, those of its sequences included, in the order they first appear.
void elementsOf(const std::vector<Particle>& list, std::vector<const Particle*>& elements);

/// What two uses of one element allow together: the same, or more.
std::shared_ptr<const Content> merged(const std::shared_ptr<const Content>& a, const std::shared_ptr<const Content>& b);

/// The children as one model: neighbours of one name taken together, the uses of one name given one type, and any
/// order where no sequence is deterministic.
void normalise(Content& content);

} // namespace tarvo::declaration::schema
