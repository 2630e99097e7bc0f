#include "declaration/declaration.h"

#include "core/error.h"

#include <algorithm>

namespace tarvo::declaration {

Declaration::Declaration(const Form& form, const RuleSet& rules, const Dictionaries* dictionaries)
    : form_(&form)
    , rules_(&rules)
    , dictionaries_(dictionaries)
    , document_(form.layouts())
{
}

FieldRef Declaration::field(const QString& key) const
{
    const qsizetype dot = key.indexOf(u'.');
    const auto cursor = document_.cursorNamed(key.left(dot));
    if (dot < 0 || !cursor)
        throw Error(QStringLiteral("Nieznane pole: %1.").arg(key));
    return {*cursor, document_.layout(*cursor).require(key.mid(dot + 1))};
}

const Value& Declaration::value(const QString& dokid, FieldRef field) const
{
    return document_.rows(field.cursor)[size_t(rowOf(field.cursor, dokid))].at(field.field);
}

int Declaration::rowOf(int cursor, const QString& dokid) const
{
    if (cursor == Document::mainCursor)
        return 0;
    const auto place = document_.find(dokid);
    if (!place || place->first != cursor)
        throw Error(QStringLiteral("Brak dokumentu %1 w kursorze %2.").arg(dokid, document_.layout(cursor).cursor()));
    return place->second;
}

int Declaration::cursorOfKind(const QString& kind) const
{
    const auto& attachments = form_->attachments();
    const auto found = std::ranges::find(attachments, kind, &Attachment::key);
    if (found == attachments.end())
        throw Error(QStringLiteral("Nie znaleziono typu."));
    return int(found - attachments.begin()) + 1;
}

void Declaration::refuseWhenReadOnly(const char* operation) const
{
    if (readOnly_)
        throw Error(QStringLiteral("%1(): Deklaracja jest otwarta tylko do odczytu.").arg(QLatin1String(operation)));
}

void Declaration::atomically(const std::function<void()>& step)
{
    Document before = document_;
    try {
        step();
    } catch (...) {
        document_ = std::move(before);
        computing_.clear();
        throw;
    }
}

void Declaration::enter(const QString& dokid, FieldRef field, const Value& value)
{
    refuseWhenReadOnly("setValue");
    atomically([&] {
        const int row = rowOf(field.cursor, dokid);
        document_.rows(field.cursor)[size_t(row)].set(field.field, value);
        fieldChanged(field.cursor, field.field, row);
    });
}

void Declaration::store(const QString& dokid, FieldRef field, const Value& value)
{
    refuseWhenReadOnly("setValue");
    document_.rows(field.cursor)[size_t(rowOf(field.cursor, dokid))].set(field.field, value);
}

void Declaration::report(const QString& dokid, FieldRef field)
{
    if (readOnly_)
        return;
    atomically([&] { fieldChanged(field.cursor, field.field, rowOf(field.cursor, dokid)); });
}

Row& Declaration::appendSheet(int cursor, const char* operation)
{
    const Attachment& attachment = attachmentOf(cursor);
    if (!attachment.kind().many() && !document_.rows(cursor).empty())
        throw Error(QStringLiteral("%1(): Deklaracja może mieć tylko jeden załącznik \"%2\".")
                        .arg(QLatin1String(operation), attachment.name()));
    return document_.addRow(cursor);
}

QString Declaration::addSheet(const QString& kind)
{
    refuseWhenReadOnly("addZal");
    QString dokid;
    atomically([&] {
        const int cursor = cursorOfKind(kind);
        dokid = appendSheet(cursor, "addZal").dokid();
        for (const int copy : rules_->copiesInto(cursor))
            compute(copy, int(document_.rows(cursor).size()) - 1);
        sheetsChanged(cursor, false);
    });
    return dokid;
}

Row& Declaration::readSheet(const QString& kind)
{
    const int cursor = cursorOfKind(kind);
    appendSheet(cursor, "dataAddZal");
    const int row = int(document_.rows(cursor).size()) - 1;
    sheetsChanged(cursor, true);
    for (const int copy : rules_->copiesInto(cursor))
        compute(copy, row);
    return document_.rows(cursor)[size_t(row)];
}

void Declaration::removeAllSheets()
{
    document_.removeAllSheets();
    for (int cursor = 1; cursor < document_.cursorCount(); ++cursor)
        sheetsChanged(cursor, true);
}

void Declaration::deleteSheet(const QString& dokid)
{
    refuseWhenReadOnly("deleteZal");
    atomically([&] {
        const auto place = document_.find(dokid);
        if (!place)
            throw Error(QStringLiteral("Nie znaleziono dokumentu"));
        document_.removeRow(dokid);
        sheetsChanged(place->first, false);
    });
}

void Declaration::recalculate()
{
    if (readOnly_ || form_->info().olderStyle)
        return;
    atomically([&] {
        for (int field = 0; field < form_->main().size(); ++field)
            fieldChanged(Document::mainCursor, field, 0);
    });
}

void Declaration::clear()
{
    refuseWhenReadOnly("fillClear");
    atomically([&] {
        document_.main().blank();
        // The sheets stay, and so must what the main document counts and totals of them.
        for (int cursor = 1; cursor < document_.cursorCount(); ++cursor)
            sheetsChanged(cursor, false);
        recalculate();
    });
}

int Declaration::sheetCount(const QString& kind) const
{
    return document_.count(cursorOfKind(kind));
}

QStringList Declaration::sheetsOf(const QString& kind) const
{
    QStringList keys;
    for (const Row& row : document_.rows(cursorOfKind(kind)))
        keys << row.dokid();
    return keys;
}

std::vector<SheetInfo> Declaration::sheets() const
{
    std::vector<SheetInfo> sheets;
    for (int cursor = 1; cursor < document_.cursorCount(); ++cursor)
        for (const Row& row : document_.rows(cursor))
            sheets.push_back({attachmentOf(cursor).key(), attachmentOf(cursor).name(), row.dokid()});
    std::ranges::stable_sort(sheets,
        [](const SheetInfo& a, const SheetInfo& b) { return std::tie(a.name, a.dokid) < std::tie(b.name, b.dokid); });
    return sheets;
}

void Declaration::fieldChanged(int cursor, int field, std::optional<int> row)
{
    for (const int index : rules_->dependantsOf(cursor, field)) {
        const int target = rules_->rule(index).cursor;
        // A rule of the same cursor computes the same row; one of another attachment computes each of its sheets.
        compute(index, target == Document::mainCursor ? std::optional(0) : target == cursor ? row : std::nullopt);
    }
}

void Declaration::sheetsChanged(int cursor, bool countsOnly)
{
    for (const int index : rules_->dependantsOfSheets(cursor)) {
        const CompiledRule& rule = rules_->rule(index);
        if (countsOnly && rule.origin != CompiledRule::Origin::Sheets)
            continue;
        compute(index, rule.cursor == Document::mainCursor ? std::optional(0) : std::nullopt);
    }
}

void Declaration::compute(int index, std::optional<int> row)
{
    const CompiledRule& rule = rules_->rule(index);
    const bool reentered = std::ranges::find(computing_, index) != computing_.end();
    auto& rows = document_.rows(rule.cursor);
    const int first = row.value_or(0);
    const int last = row ? *row + 1 : int(rows.size());
    bool computed = false;
    for (int place = first; place < last; ++place) {
        const Scope scope{document_, rule.cursor, place, dictionaries_};
        try {
            if (rule.condition && !rule.condition(scope).logical())
                continue;
            if (reentered)
                throw Error(QStringLiteral("Pole zależy samo od siebie."));
            if (!rule.keep || !rule.keep(scope).logical())
                rows[size_t(place)].set(rule.field, rule.value(scope));
        } catch (const Error& error) {
            throw Error(QStringLiteral("dataCalculate(): %1: %2").arg(rule.key, error.message()));
        }
        computed = true;
    }
    if (!computed)
        return;
    computing_.push_back(index);
    fieldChanged(rule.cursor, rule.field, row);
    computing_.pop_back();
}

} // namespace tarvo::declaration
