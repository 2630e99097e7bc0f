/*
 * Builds the description of a page and walks it. Each setter of a box changes the box in place and
 * returns it, so a definition chains them in one expression; finished boxes, labels, sections,
 * grids and pairs are then wrapped in items that hold them as constant content. The two walks at
 * the end go through tabs and nested sections in page order and return pointers into that content,
 * not copies, so the pointers are good only while an item holding the content lives.
 */
#include "declaration/page.h"

#include <algorithm>

namespace tarvo::declaration {

Box::Box(Kind kind, FieldExpr field)
    : kind_(kind)
    , field_(std::move(field))
{
}

Box& Box::labelled(const QString& label)
{
    label_ = label;
    return *this;
}

Box& Box::besideTick(const QString& caption)
{
    tickCaption_ = caption;
    return *this;
}

Box& Box::help(const QString& title, const QString& text)
{
    help_ = {title, text};
    return *this;
}

Box& Box::labelHelp(const QString& title, const QString& text)
{
    // Once set, even with an empty text, this hides the box's own help from the label, because
    // labelHelp() falls back only when nothing is stored.
    labelHelp_ = Help{title, text};
    return *this;
}

Box& Box::mask(const QString& mask)
{
    mask_ = mask;
    return *this;
}

Box& Box::maxLength(int characters)
{
    maxLength_ = characters;
    return *this;
}

Box& Box::capitals()
{
    capitals_ = true;
    return *this;
}

bool Box::takesInput() const
{
    if (access_ != Access::Editable)
        return false;
    if (kind_ != Kind::Options)
        return true;
    // Buttons count from 1, as the stored value does. With three captions and buttons 1 and 3
    // disabled, button 2 is not found in the list and the group takes input; with all three
    // disabled, or with no captions at all, it does not.
    for (int button = 1; button <= captions_.size(); ++button)
        if (std::ranges::find(disabledButtons_, button) == disabledButtons_.end())
            return true;
    return false;
}

Box& Box::readOnly()
{
    // Reporting stays as it was: nothing sets reports_ back to true, so a box that was computed or
    // silent before remains silent.
    access_ = Access::ReadOnly;
    return *this;
}

Box& Box::computed()
{
    access_ = Access::Computed;
    reports_ = false;
    return *this;
}

Box& Box::silent()
{
    reports_ = false;
    return *this;
}

Box& Box::buttons(const QStringList& captions)
{
    captions_ = captions;
    return *this;
}

Box& Box::disable(int button)
{
    disabledButtons_.push_back(button);
    return *this;
}

Box& Box::from(const QString& dictionary)
{
    dictionary_ = dictionary;
    return *this;
}

Box& Box::visibleWhen(const Expr& condition)
{
    // A later call replaces the condition, whereas the calls of warnWhen add up.
    visible_ = condition;
    return *this;
}

Box& Box::enabledWhen(const Expr& condition)
{
    enabled_ = condition;
    return *this;
}

Box& Box::warnWhen(const Expr& condition, const QString& message)
{
    // Without a description the warning has a title only; nullopt keeps that apart from a
    // description that is computed.
    warnings_.push_back({condition, message, std::nullopt});
    return *this;
}

Box& Box::warnWhen(const Expr& condition, const QString& title, const Expr& description)
{
    warnings_.push_back({condition, title, description});
    return *this;
}

Box& Box::onLeave(LeaveHandler handler)
{
    onLeave_ = std::move(handler);
    return *this;
}

Item::Item(Box box)
    : content_(std::make_shared<const Content>(std::move(box)))
{
}

Item::Item(Label label)
    : content_(std::make_shared<const Content>(std::move(label)))
{
}

Item::Item(Section section)
    : content_(std::make_shared<const Content>(std::move(section)))
{
}

Item::Item(Grid grid)
    : content_(std::make_shared<const Content>(std::move(grid)))
{
}

Item::Item(Pair pair)
    : content_(std::make_shared<const Content>(std::move(pair)))
{
}

namespace {

// Appends the boxes in page order, going down into sections; a label matches no branch and adds
// nothing.
void collect(const std::vector<Item>& items, std::vector<const Box*>& boxes)
{
    for (const Item& item : items)
        std::visit(
            [&](const auto& content) {
                using Kind = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Kind, Box>) {
                    boxes.push_back(&content);
                } else if constexpr (std::is_same_v<Kind, Section>) {
                    collect(content.items, boxes);
                } else if constexpr (std::is_same_v<Kind, Grid>) {
                    // Rows first, then cells, and a hole is skipped, so a box's place in the
                    // result says nothing about its column.
                    for (const Grid::Row& row : content.rows)
                        for (const std::optional<Box>& cell : row.cells)
                            if (cell)
                                boxes.push_back(&*cell);
                } else if constexpr (std::is_same_v<Kind, Pair>) {
                    boxes.push_back(&content.first);
                    boxes.push_back(&content.second);
                }
            },
            item.content());
}

} // namespace

std::vector<const Box*> boxesOf(const Page& page)
{
    std::vector<const Box*> boxes;
    for (const Tab& tab : page.tabs)
        collect(tab.items, boxes);
    return boxes;
}

namespace {

void collectConditions(const std::vector<Item>& items, std::vector<const Expr*>& conditions)
{
    for (const Item& item : items)
        std::visit(
            [&](const auto& content) {
                using Kind = std::decay_t<decltype(content)>;
                // Boxes, grids and pairs match neither branch: a box's own conditions and warnings
                // are not gathered here and are reached through boxesOf.
                if constexpr (std::is_same_v<Kind, Section>) {
                    if (content.visibleWhen)
                        conditions.push_back(&*content.visibleWhen);
                    if (content.enabledWhen)
                        conditions.push_back(&*content.enabledWhen);
                    collectConditions(content.items, conditions);
                } else if constexpr (std::is_same_v<Kind, Label>) {
                    if (content.visibleWhen)
                        conditions.push_back(&*content.visibleWhen);
                    // The binding must be a reference, since the address of its condition is kept;
                    // a copy would be gone after each round of the loop.
                    for (const auto& [condition, caption] : content.captionsWhen)
                        conditions.push_back(&condition);
                }
            },
            item.content());
}

} // namespace

std::vector<const Expr*> conditionsOf(const Page& page)
{
    std::vector<const Expr*> conditions;
    for (const Tab& tab : page.tabs)
        collectConditions(tab.items, conditions);
    return conditions;
}

Box box(int number, const QString& label)
{
    // The number is filled into the suffix before the label is joined to it, so a "%1" inside a
    // label stays as written.
    return box(p(number), label + QStringLiteral(" (%1):").arg(number));
}

Box box(const FieldExpr& field, const QString& label)
{
    return Box(Box::Kind::Text, field).labelled(label);
}

Section section(const QString& heading, std::vector<Item> items)
{
    // Both conditions start empty, so a section depends on nothing until the definition sets
    // visibleWhen or enabledWhen on the result.
    return {heading, std::move(items), {}};
}

Tab tab(const QString& caption, std::vector<Item> items)
{
    return {caption, std::move(items)};
}

} // namespace tarvo::declaration
