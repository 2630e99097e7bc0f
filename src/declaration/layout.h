// The layout of one cursor: its name and its fields in order, `dokid` first, with the families that forms repeat.
#pragma once

#include "declaration/field.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace tarvo::declaration {

/// Box or slot numbers: a range with holes, or numbers made by a formula.
class Numbers {
public:
    /// first to last; {27, 100} is a range, not two numbers.
    Numbers(int first, int last);
    static Numbers of(std::initializer_list<int> numbers);
    /// The numbers that a formula gives for first to last, as month m to its box number.
    static Numbers mapped(int first, int last, const std::function<int(int)>& number);

    Numbers without(std::initializer_list<int> holes) const;
    const std::vector<int>& list() const { return numbers_; }
    auto begin() const { return numbers_.begin(); }
    auto end() const { return numbers_.end(); }

private:
    Numbers() = default;
    std::vector<int> numbers_;
};

/// A name with "{}" where its number goes: "p{}", "zak{}_gmina".
QString numbered(const QString& pattern, int number);

class Layout {
public:
    /// The key of a row, empty in the main cursor.
    static constexpr int dokidWidth = 10;

    explicit Layout(const QString& cursor);

    /// Lower case, as "c_form".
    const QString& cursor() const { return cursor_; }
    const std::vector<Field>& fields() const { return fields_; }
    const Field& field(int index) const { return fields_[size_t(index)]; }
    int size() const { return int(fields_.size()); }
    /// Matched without regard to case.
    std::optional<int> indexOf(const QString& name) const;
    /// As indexOf, but an unknown name raises an Error naming the cursor and the field, for its caller to prefix.
    int require(const QString& name) const;

    Layout& add(const QString& name, FieldType type, Default initial = {});
    Layout& text(const QString& name, int width, Default initial = {});
    Layout& memo(const QString& name);
    Layout& integer(const QString& name, Default initial = {});
    Layout& date(const QString& name, Default initial = {});
    Layout& currency(const QString& name, Default initial = {});
    Layout& number(const QString& name, int width, int places, Default initial = {});
    Layout& logical(const QString& name, Default initial = {});

    /// One field a number: family("p{}", {27, 100}, currency) makes p27 to p100.
    Layout& family(const QString& pattern, const Numbers& numbers, FieldType type, Default initial = {});
    /// The amount boxes p{n}.
    Layout& amounts(const Numbers& numbers) { return family(QStringLiteral("p{}"), numbers, FieldType::currency()); }
    Layout& amounts(int first, int last) { return amounts(Numbers(first, last)); }
    /// Every field of the slot, number by number: slotFamily("zak{}_", {1, 18}, {...}) makes zak1_nazwa, zak1_nip,
    /// zak2_…
    Layout& slotFamily(const QString& prefix, const Numbers& numbers, const std::vector<Field>& slot);
    /// Every field of a group under one prefix: fields("dane_", {...}) makes dane_nip, dane_nazwa, …
    Layout& fields(const QString& prefix, const std::vector<Field>& group);

    /// Gives the box p{box} of a family another type: amounts(27, 100).except(53, number(6, 2)).
    Layout& except(int box, FieldType type, Default initial = {});
    Layout& retype(const QString& name, FieldType type, Default initial = {});
    Layout& choices(const QString& name, std::vector<Choice> choices);

private:
    Layout& insert(Field field);
    Field& existing(const QString& name);

    QString cursor_;
    std::vector<Field> fields_;
    QHash<QString, int> index_;
};

} // namespace tarvo::declaration
