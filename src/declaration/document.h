// The working data of one declaration: its main row, the rows of its attachment sheets and the sheets present.
#pragma once

#include "declaration/layout.h"

#include <QStringList>

#include <vector>

namespace tarvo::declaration {

/// One row of a cursor, which remembers the fields changed since its marks were last reset.
class Row {
public:
    Row(const Layout& layout, const QString& dokid);

    const Layout& layout() const { return *layout_; }
    const QString& dokid() const { return values_.front().text(); }
    const Value& at(int field) const { return values_[size_t(field)]; }
    /// Matched without regard to case; an unknown name raises an Error.
    const Value& operator[](const QString& name) const { return at(layout_->require(name)); }

    /// Stores the value as the field's type fits it; a field whose value differs counts as changed.
    void set(int field, const Value& value);
    void set(const QString& name, const Value& value) { set(layout_->require(name), value); }
    /// Every field but the key back to its default.
    void blank();

    bool changed() const;
    void resetMarks();

private:
    const Layout* layout_;
    std::vector<Value> values_;
    std::vector<bool> changed_;
};

/// Cursor 0 is the main cursor `c_form`, with exactly one row; cursors 1 to n hold the sheets of the attachment kinds,
/// one row a sheet, in the order they were added. The document copies as a value, so that a failed reading can be
/// dropped whole.
class Document {
public:
    static constexpr int mainCursor = 0;

    /// The main layout, then one layout an attachment kind; the layouts outlive the document.
    explicit Document(std::vector<const Layout*> layouts);

    int cursorCount() const { return int(rows_.size()); }
    const Layout& layout(int cursor) const { return *layouts_[size_t(cursor)]; }
    std::optional<int> cursorNamed(const QString& name) const;

    Row& main() { return rows_.front().front(); }
    const Row& main() const { return rows_.front().front(); }
    std::vector<Row>& rows(int cursor) { return rows_[size_t(cursor)]; }
    const std::vector<Row>& rows(int cursor) const { return rows_[size_t(cursor)]; }
    int count(int cursor) const { return cursor == mainCursor ? 1 : int(rows(cursor).size()); }

    /// Appends a blank row with a new key; nothing else.
    Row& addRow(int cursor);
    /// Removes the sheet with this key; false when no sheet has it.
    bool removeRow(const QString& dokid);
    /// Every sheet removed, as an import does before it reads its file.
    void removeAllSheets();
    /// The cursor and the place within it of the sheet with this key.
    std::optional<std::pair<int, int>> find(const QString& dokid) const;

    /// Changed since the last reset: a field of any row, or a sheet added or removed.
    bool changed() const;
    void resetMarks();

    /// An underscore and nine letters or digits, never the same twice while the program runs.
    static QString newDokid();

private:
    std::vector<const Layout*> layouts_;
    std::vector<std::vector<Row>> rows_;
    bool sheetsChanged_ = false;
};

} // namespace tarvo::declaration
