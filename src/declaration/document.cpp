#include "declaration/document.h"

#include "core/clock.h"
#include "core/error.h"

#include <algorithm>
#include <atomic>

namespace tarvo::declaration {

Row::Row(const Layout& layout, const QString& dokid)
    : layout_(&layout)
    , changed_(size_t(layout.size()), false)
{
    values_.reserve(size_t(layout.size()));
    for (const Field& field : layout.fields())
        values_.push_back(field.initial());
    values_.front() = dokid;
}

void Row::set(int field, const Value& value)
{
    Value fitted = layout_->field(field).fit(value);
    if (fitted == values_[size_t(field)])
        return;
    values_[size_t(field)] = std::move(fitted);
    changed_[size_t(field)] = true;
}

void Row::blank()
{
    for (int field = 1; field < layout_->size(); ++field)
        set(field, layout_->field(field).initial());
}

bool Row::changed() const
{
    return std::ranges::find(changed_, true) != changed_.end();
}

void Row::resetMarks()
{
    changed_.assign(changed_.size(), false);
}

Document::Document(std::vector<const Layout*> layouts)
    : layouts_(std::move(layouts))
    , rows_(layouts_.size())
{
    rows_.front().emplace_back(*layouts_.front(), QString());
}

std::optional<int> Document::cursorNamed(const QString& name) const
{
    const QString lower = name.toLower();
    const auto found = std::ranges::find(layouts_, lower, &Layout::cursor);
    return found == layouts_.end() ? std::nullopt : std::optional(int(found - layouts_.begin()));
}

Row& Document::addRow(int cursor)
{
    if (cursor == mainCursor)
        throw Error(QStringLiteral("dataAddZal(): Dokument główny nie jest załącznikiem."));
    sheetsChanged_ = true;
    return rows(cursor).emplace_back(layout(cursor), newDokid());
}

bool Document::removeRow(const QString& dokid)
{
    const auto place = find(dokid);
    if (!place)
        return false;
    auto& sheets = rows(place->first);
    sheets.erase(sheets.begin() + place->second);
    sheetsChanged_ = true;
    return true;
}

void Document::removeAllSheets()
{
    for (int cursor = 1; cursor < cursorCount(); ++cursor) {
        sheetsChanged_ = sheetsChanged_ || !rows(cursor).empty();
        rows(cursor).clear();
    }
}

std::optional<std::pair<int, int>> Document::find(const QString& dokid) const
{
    if (dokid.isEmpty())
        return std::nullopt;
    for (int cursor = 1; cursor < cursorCount(); ++cursor) {
        const auto& sheets = rows(cursor);
        const auto found = std::ranges::find(sheets, dokid, &Row::dokid);
        if (found != sheets.end())
            return std::pair(cursor, int(found - sheets.begin()));
    }
    return std::nullopt;
}

bool Document::changed() const
{
    return sheetsChanged_
        || std::ranges::any_of(rows_, [](const auto& rows) { return std::ranges::any_of(rows, &Row::changed); });
}

void Document::resetMarks()
{
    sheetsChanged_ = false;
    for (auto& rows : rows_)
        std::ranges::for_each(rows, &Row::resetMarks);
}

QString Document::newDokid()
{
    // Seeded from the clock, so that keys of one run do not repeat those that an earlier run stored.
    static std::atomic<quint64> next = quint64(now().toMSecsSinceEpoch()) * 1000;
    QString digits = QString::number(next++, 36).toUpper().right(9);
    return u'_' + digits.rightJustified(9, u'0');
}

} // namespace tarvo::declaration
