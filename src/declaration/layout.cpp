/*
 * Builds the ordered field list of a cursor together with an index from name to position. The
 * adding methods, families and groups included, all end in insert, which refuses a duplicate name
 * and keeps list and index in step. Changes to a field already there go through existing, so the
 * field must be added first. Lookups rely on both Field and indexOf lowering the case of names.
 */
#include "declaration/layout.h"

#include "core/error.h"

#include <algorithm>

namespace tarvo::declaration {

Numbers::Numbers(int first, int last)
{
    // Both ends are included; a first above last gives an empty list.
    for (int number = first; number <= last; ++number)
        numbers_.push_back(number);
}

Numbers Numbers::of(std::initializer_list<int> numbers)
{
    Numbers list;
    // Assigned directly, because the two-number constructor would read a pair as a range: of({27,
    // 100}) holds just 27 and 100.
    list.numbers_ = numbers;
    return list;
}

Numbers Numbers::mapped(int first, int last, const std::function<int(int)>& number)
{
    Numbers numbers;
    for (int index = first; index <= last; ++index)
        numbers.numbers_.push_back(number(index));
    return numbers;
}

Numbers Numbers::without(std::initializer_list<int> holes) const
{
    Numbers rest;
    // The remaining numbers keep their order, and a hole that is not in the list has no effect: 1
    // to 5 without 2 and 9 gives 1, 3, 4, 5.
    std::ranges::copy_if(numbers_, std::back_inserter(rest.numbers_),
        [&](int number) { return std::ranges::find(holes, number) == holes.end(); });
    return rest;
}

QString numbered(const QString& pattern, int number)
{
    QString name = pattern;
    // Every "{}" is replaced, and a pattern without one comes back unchanged, so a family of
    // several numbers needs it or its second field is refused as a duplicate.
    return name.replace(QStringLiteral("{}"), QString::number(number));
}

Layout::Layout(const QString& cursor)
    : cursor_(cursor.toLower())
{
    // Added before other fields can be, which fixes dokid at index 0.
    text(QStringLiteral("dokid"), dokidWidth);
}

std::optional<int> Layout::indexOf(const QString& name) const
{
    const auto found = index_.constFind(name.toLower());
    return found == index_.constEnd() ? std::nullopt : std::optional(*found);
}

int Layout::require(const QString& name) const
{
    if (const auto index = indexOf(name))
        return *index;
    throw Error(QStringLiteral("Kursor %1 nie ma pola %2.").arg(cursor_, name));
}

Layout& Layout::add(const QString& name, FieldType type, Default initial)
{
    return insert(Field(name, type, std::move(initial)));
}

Layout& Layout::insert(Field field)
{
    // Checked before anything is changed, so a refused field leaves both the list and the index as
    // they were.
    if (index_.contains(field.name()))
        throw Error(QStringLiteral("Layout(): Pole %1 kursora %2 jest już zdefiniowane.").arg(field.name(), cursor_));
    // Must come before the push: the size is still the position the new field will get, and the
    // name is read before the field is moved away.
    index_.insert(field.name(), size());
    fields_.push_back(std::move(field));
    return *this;
}

Layout& Layout::text(const QString& name, int width, Default initial)
{
    return add(name, FieldType::text(width), std::move(initial));
}

Layout& Layout::memo(const QString& name)
{
    return add(name, FieldType::memo());
}

Layout& Layout::integer(const QString& name, Default initial)
{
    return add(name, FieldType::integer(), std::move(initial));
}

Layout& Layout::date(const QString& name, Default initial)
{
    return add(name, FieldType::date(), std::move(initial));
}

Layout& Layout::currency(const QString& name, Default initial)
{
    return add(name, FieldType::currency(), std::move(initial));
}

Layout& Layout::number(const QString& name, int width, int places, Default initial)
{
    return add(name, FieldType::number(width, places), std::move(initial));
}

Layout& Layout::logical(const QString& name, Default initial)
{
    return add(name, FieldType::logical(), std::move(initial));
}

Layout& Layout::family(const QString& pattern, const Numbers& numbers, FieldType type, Default initial)
{
    for (const int number : numbers)
        add(numbered(pattern, number), type, initial);
    return *this;
}

Layout& Layout::slotFamily(const QString& prefix, const Numbers& numbers, const std::vector<Field>& slot)
{
    for (const int number : numbers)
        for (const Field& field : slot)
            insert(field.renamed(numbered(prefix, number) + field.name()));
    return *this;
}

Layout& Layout::fields(const QString& prefix, const std::vector<Field>& group)
{
    for (const Field& field : group)
        insert(field.renamed(prefix + field.name()));
    return *this;
}

Layout& Layout::except(int box, FieldType type, Default initial)
{
    return retype(numbered(QStringLiteral("p{}"), box), type, std::move(initial));
}

Layout& Layout::retype(const QString& name, FieldType type, Default initial)
{
    // The field keeps its name and position, so the index stays right; its former default is lost
    // unless passed again.
    existing(name).withType(type, std::move(initial));
    return *this;
}

Layout& Layout::choices(const QString& name, std::vector<Choice> choices)
{
    existing(name).withChoices(std::move(choices));
    return *this;
}

Field& Layout::existing(const QString& name)
{
    // The reference holds only until the next field is added, which may move the list in memory.
    return fields_[size_t(require(name))];
}

} // namespace tarvo::declaration
