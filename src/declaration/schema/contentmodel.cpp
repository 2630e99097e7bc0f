/*
 * Joins models of XML content into one that takes what each of them took, while keeping to what an
 * XSD sequence can express. Merging works down through the children: merged combines two contents
 * and calls normalise on an aligned sequence, and normalise calls merged for repeated elements.
 * Where no order can be kept, both fall back to a repeating choice, marked by anyOrder; where the
 * kinds differ, merged falls back to open content. Merging leaves its inputs alone, since contents
 * are shared through pointers to const, but normalise rewrites its argument.
 */
#include "declaration/schema/contentmodel.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <map>

namespace tarvo::declaration::schema {
namespace {

// Unbounded is a marker and not a quantity, so it must absorb the sum instead of being added.
int addOccurs(int a, int b)
{
    return a == unbounded || b == unbounded ? unbounded : a + b;
}

QSet<QString> namesOf(const Particle& particle)
{
    if (!particle.sequence)
        return {particle.key()};
    QSet<QString> names;
    for (const Particle& child : particle.children)
        names.unite(namesOf(child));
    return names;
}

} // namespace

Simple withoutFixed(const Simple& simple)
{
    Simple plain = simple;
    plain.fixed.reset();
    return plain;
}

// Compares contents by pointer first, then by value, which recurses through the Content comparison
// below. Two absent contents are equal; an absent and a present one are not.
bool operator==(const Particle& a, const Particle& b)
{
    return a.sequence == b.sequence && a.name == b.name && a.nameSpace == b.nameSpace && a.min == b.min
        && a.max == b.max && a.children == b.children
        && (a.content == b.content || (a.content && b.content && *a.content == *b.content));
}

bool operator==(const Content& a, const Content& b)
{
    return a.kind == b.kind && a.simple == b.simple && a.children == b.children && a.anyOrder == b.anyOrder
        && a.attributes == b.attributes;
}

std::shared_ptr<const Content> openContent()
{
    auto content = std::make_shared<Content>();
    content->kind = Content::Kind::Open;
    return content;
}

// Flattens nested sequences depth first, in document order, leaving out the sequences themselves.
// The pointers lead into the list, which must not be resized or destroyed while they are in use.
void elementsOf(const std::vector<Particle>& list, std::vector<const Particle*>& elements)
{
    for (const Particle& particle : list) {
        if (particle.sequence)
            elementsOf(particle.children, elements);
        else
            elements.push_back(&particle);
    }
}

namespace {

/// Each element once, its uses merged, for a choice that repeats: any order, any number.
std::vector<Particle> inAnyOrder(const std::vector<Particle>& list)
{
    std::vector<const Particle*> elements;
    elementsOf(list, elements);
    std::vector<Particle> result;
    for (const Particle* element : elements) {
        const auto same = std::ranges::find(result, element->key(), &Particle::key);
        if (same == result.end()) {
            Particle one = *element;
            // The repetition belongs to the choice around the elements, so each one counts once:
            // an optional A, a repeated (B, C) and another A become A, B, C.
            one.min = 1;
            one.max = 1;
            result.push_back(std::move(one));
        } else {
            same->content = merged(same->content, element->content);
        }
    }
    return result;
}

Simple mergedSimple(const Simple& a, const Simple& b)
{
    if (a == b)
        return a;
    // Types with different bases share no limits to keep, so the result is a default Simple.
    if (a.base != b.base)
        return {};
    Simple result{.base = a.base};
    // Zero means no maximum length, and a negative number no limit on decimals, so one unlimited
    // side lifts the limit: lengths 20 and 40 give 40, but 20 and 0 give 0.
    result.maxLength = a.maxLength && b.maxLength ? std::max(a.maxLength, b.maxLength) : 0;
    result.fractionDigits =
        a.fractionDigits >= 0 && b.fractionDigits >= 0 ? std::max(a.fractionDigits, b.fractionDigits) : -1;
    // If either side lists no codes, it takes more than the other's list, and the result lists
    // none.
    if (!a.enumeration.isEmpty() && !b.enumeration.isEmpty()) {
        result.enumeration = a.enumeration;
        for (const QString& code : b.enumeration)
            if (!result.enumeration.contains(code))
                result.enumeration.append(code);
    }
    if (a.fixed == b.fixed)
        result.fixed = a.fixed;
    return result;
}

// An attribute stays required only if both sides have it and require it; one found on a single
// side becomes optional.
std::vector<Attribute> mergedAttributes(const std::vector<Attribute>& a, const std::vector<Attribute>& b)
{
    std::vector<Attribute> result = a;
    for (Attribute& attribute : result)
        attribute.required = attribute.required && std::ranges::find(b, attribute.name, &Attribute::name) != b.end();
    for (const Attribute& other : b) {
        const auto same = std::ranges::find(result, other.name, &Attribute::name);
        if (same == result.end()) {
            result.push_back(other);
            result.back().required = false;
        } else {
            same->type = mergedSimple(same->type, other.type);
            same->required = same->required && other.required;
        }
    }
    return result;
}

qsizetype positionOf(const std::vector<Particle>& list, const QString& key)
{
    const auto found = std::ranges::find(list, key, &Particle::key);
    return found == list.end() ? -1 : found - list.begin();
}

/// Two sequences as one that takes what either does, when both name each element once and those they share stand in
/// the same order: an element that only one has becomes optional.
std::optional<std::vector<Particle>> mergedSequences(const std::vector<Particle>& a, const std::vector<Particle>& b)
{
    const auto plain = [](const std::vector<Particle>& list) {
        QSet<QString> names;
        for (const Particle& particle : list) {
            if (particle.sequence || names.contains(particle.key()))
                return false;
            names.insert(particle.key());
        }
        return true;
    };
    if (!plain(a) || !plain(b))
        return std::nullopt;
    const auto optional = [](Particle particle) {
        particle.min = 0;
        return particle;
    };
    std::vector<Particle> result;
    // The first element of b not yet placed. With a = A, C and b = A, B, C, reaching C first
    // places B as optional, then joins the two C.
    size_t next = 0;
    for (const Particle& particle : a) {
        const qsizetype at = positionOf(b, particle.key());
        if (at < 0) {
            result.push_back(optional(particle));
            continue;
        }
        if (size_t(at) < next)
            return std::nullopt;
        for (; next < size_t(at); ++next) {
            // An element of b passed over here but also present in a would come later in a, so the
            // orders conflict: A, B against B, A ends here.
            if (positionOf(a, b[next].key()) >= 0)
                return std::nullopt;
            result.push_back(optional(b[next]));
        }
        Particle both = particle;
        both.min = std::min(particle.min, b[next].min);
        both.max =
            particle.max == unbounded || b[next].max == unbounded ? unbounded : std::max(particle.max, b[next].max);
        both.content = merged(particle.content, b[next].content);
        result.push_back(std::move(both));
        ++next;
    }
    // What remains of b follows the last shared element, and a does not have it.
    for (; next < b.size(); ++next)
        result.push_back(optional(b[next]));
    return result;
}

/// Whether a name that one particle may still take could also begin a later one: a sequence of XSD must know at
/// each element which particle takes it.
bool ambiguous(const std::vector<Particle>& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const Particle& particle = list[i];
        if (particle.sequence) {
            std::vector<const Particle*> inner;
            elementsOf(particle.children, inner);
            // A repeated sequence that names an element twice may begin its next round where it ended the last.
            if (namesOf(particle).size() != qsizetype(inner.size()) || ambiguous(particle.children))
                return true;
        } else if (particle.min == particle.max) {
            continue;
        }
        const QSet<QString> names = namesOf(particle);
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (names.intersects(namesOf(list[j])))
                return true;
            // A required element must come before anything after it, so the search stops there. An
            // optional A, a required B and another A are clear; with B optional too, the next A
            // could belong to either. A required sequence does not stop the search.
            if (list[j].min > 0 && !list[j].sequence)
                break;
        }
    }
    return false;
}

} // namespace

// Unless both are the same pointer, neither may be null. Equal contents return a itself, so no
// copy is made.
std::shared_ptr<const Content> merged(const std::shared_ptr<const Content>& a, const std::shared_ptr<const Content>& b)
{
    if (a == b || *a == *b)
        return a;
    if (a->kind != b->kind || a->kind == Content::Kind::Open)
        return openContent();
    auto result = std::make_shared<Content>();
    result->kind = a->kind;
    result->attributes = mergedAttributes(a->attributes, b->attributes);
    if (a->kind == Content::Kind::Simple) {
        result->simple = mergedSimple(a->simple, b->simple);
    } else if (a->children == b->children && a->anyOrder == b->anyOrder) {
        result->children = a->children;
        result->anyOrder = a->anyOrder;
    } else if (auto aligned = !a->anyOrder && !b->anyOrder ? mergedSequences(a->children, b->children) : std::nullopt) {
        result->children = std::move(*aligned);
        normalise(*result);
    } else {
        // Reached when a side already has any order, or when the sequences nest, repeat a name or
        // disagree on order. The exact counts are given up here.
        std::vector<Particle> both = a->children;
        both.insert(both.end(), b->children.begin(), b->children.end());
        result->children = inAnyOrder(both);
        result->anyOrder = true;
    }
    return result;
}

void normalise(Content& content)
{
    std::vector<Particle> list;
    for (Particle& particle : content.children) {
        // Neighbours of the same name become one particle with their counts added: a required A
        // followed by any number of A is A from 1 to unbounded.
        if (!list.empty() && !particle.sequence && !list.back().sequence && list.back().key() == particle.key()) {
            Particle& previous = list.back();
            previous.min += particle.min;
            previous.max = addOccurs(previous.max, particle.max);
            previous.content = merged(previous.content, particle.content);
        } else {
            list.push_back(std::move(particle));
        }
    }
    std::vector<const Particle*> elements;
    elementsOf(list, elements);
    // XSD requires elements of one name within a content model to have the same type, so the uses
    // are merged by key first and the result is then given to each use, nested ones included.
    std::map<QString, std::shared_ptr<const Content>> types;
    for (const Particle* element : elements) {
        auto& type = types[element->key()];
        type = type ? merged(type, element->content) : element->content;
    }
    const std::function<void(std::vector<Particle>&)> unify = [&](std::vector<Particle>& particles) {
        for (Particle& particle : particles) {
            if (particle.sequence)
                unify(particle.children);
            else
                particle.content = types[particle.key()];
        }
    };
    unify(list);
    // Checked last, because joining neighbours can remove an ambiguity: an optional A next to a
    // required A would otherwise count as one.
    if (ambiguous(list)) {
        content.children = inAnyOrder(list);
        content.anyOrder = true;
    } else {
        content.children = std::move(list);
    }
}

} // namespace tarvo::declaration::schema
