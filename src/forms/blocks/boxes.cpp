/*
 * Gives the pages one way of spelling box numbers, captions and help. The text, dictionary and
 * option boxes go through ofKind, which sets the label and the help together, and then add what
 * their kind needs. Check boxes build their own label, because there the number leads. Two
 * functions work on item lists: eachBox changes boxes already placed, and series makes a run of
 * new ones.
 */
#include "forms/blocks/boxes.h"

namespace tarvo::forms {

using namespace declaration;

namespace {

QString captionOf(const BoxNumber& number, const QString& caption)
{
    // Both arguments go in at one pass, so a caption that itself contains %2 stays as written.
    return QStringLiteral("%1 (%2):").arg(caption, number.text());
}

Box ofKind(Box::Kind kind, const FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& help)
{
    const QString label = captionOf(number, caption);
    // Chopping one character drops the colon that captionOf puts last: "Przychody (27):" gives the
    // help title "Przychody (27)".
    return described(Box(kind, field).labelled(label), label.chopped(1), help);
}

} // namespace

Box described(Box box, const QString& title, const QString& help)
{
    box.help(title, help);
    return box;
}

Box numbered(const FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& help)
{
    return ofKind(Box::Kind::Text, field, number, caption, help);
}

Box textBox(const FieldExpr& field, const BoxNumber& number, const QString& caption, int width, const QString& title,
    const QString& help)
{
    // The order matters: numbered titles the help by the caption, and the later call puts the
    // given title in its place.
    return described(numbered(field, number, caption).maxLength(width), title, help);
}

Box dateBox(const FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& help)
{
    return numbered(field, number, caption, help);
}

Box dictionaryBox(const FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& dictionary,
    const QString& help)
{
    return ofKind(Box::Kind::Dictionary, field, number, caption, help).from(dictionary);
}

Box optionBox(const FieldExpr& field, const BoxNumber& number, const QString& caption, const QStringList& buttons,
    const QString& help)
{
    return ofKind(Box::Kind::Options, field, number, caption, help).buttons(buttons).silent();
}

Box checkBox(
    const FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& title, const QString& help)
{
    const QString label = QStringLiteral("(%1): %2").arg(number.text(), caption);
    return described(Box(Box::Kind::Check, field).labelled(label).silent(), title, help);
}

std::vector<Item> eachBox(const std::vector<Item>& items, const std::function<void(Box&)>& change)
{
    // The visitor takes each content by value, so the changes land in copies and the caller's
    // items stay as they were.
    std::vector<Item> changed;
    for (const Item& item : items)
        changed.push_back(std::visit(
            [&](auto content) -> Item {
                using Kind = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Kind, Box>) {
                    change(content);
                } else if constexpr (std::is_same_v<Kind, Section>) {
                    // A section holds items of its own, further sections included, hence the
                    // recursion.
                    content.items = eachBox(content.items, change);
                } else if constexpr (std::is_same_v<Kind, Pair>) {
                    change(content.first);
                    change(content.second);
                } else if constexpr (std::is_same_v<Kind, Grid>) {
                    for (Grid::Row& row : content.rows)
                        for (std::optional<Box>& cell : row.cells)
                            if (cell)
                                change(*cell);
                }
                // Content of other kinds arrives here unchanged, and so do grid cells without a
                // box.
                return content;
            },
            item.content()));
    return changed;
}

std::vector<Item> series(
    const Cursor& cursor, int firstBox, int count, const QString& stem, const QString& mask, const QString& help)
{
    std::vector<Item> boxes;
    // Boxes count from firstBox and captions from 1: with firstBox 59 and count 23, the last is
    // box 59 + 23 - 1 = 81. A count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n)
        boxes.emplace_back(
            numbered(cursor.p(firstBox + n - 1), firstBox + n - 1, stem + u' ' + QString::number(n), help).mask(mask));
    return boxes;
}

} // namespace tarvo::forms
