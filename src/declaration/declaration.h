// One declaration being worked on: its document, the rules that keep its boxes, and its attachment sheets.
#pragma once

#include "declaration/document.h"
#include "declaration/form.h"
#include "declaration/ruleset.h"

namespace tarvo::declaration {

class Dictionaries;

/// A field of one of the form's cursors.
struct FieldRef {
    int cursor;
    int field;
    friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

/// A sheet present, as the attachment lists show it.
struct SheetInfo {
    QString kind;
    QString name;
    QString dokid;
};

/// Rules are events: an edit runs only what follows from the field edited, rippling through what follows from each
/// box computed; a sheet added or removed runs what follows from the kind's sheets; opening and reading a document
/// compute nothing but the counts, numbers and header copies of the sheets they add. Each event is all or nothing:
/// when a rule fails, the document is as it was before the event.
class Declaration {
public:
    Declaration(const Form& form, const RuleSet& rules, const Dictionaries* dictionaries = nullptr);

    const Form& form() const { return *form_; }
    const Document& document() const { return document_; }
    /// "c_form.p27", "c_citd.dar1_kraj": matched without regard to case; an unknown key raises an Error.
    FieldRef field(const QString& key) const;

    /// The value of a field in the document with this key (empty for the main document).
    const Value& value(const QString& dokid, FieldRef field) const;
    const Value& value(const QString& key) const { return value({}, field(key)); }

    /// What a person does: types a value into a box and leaves it. The value is stored and the box reported.
    void enter(const QString& dokid, FieldRef field, const Value& value);
    void enter(const QString& key, const Value& value) { enter({}, field(key), value); }
    /// A value stored as a bound control stores it, reporting nothing: a handler putting a box back.
    void store(const QString& dokid, FieldRef field, const Value& value);
    /// A box left after its value changed, also when the old value was typed back.
    void report(const QString& dokid, FieldRef field);
    /// Adds a sheet of the kind, fills its header and reports the kind's sheets; returns its key. A kind of one sheet
    /// that has it refuses a second.
    QString addSheet(const QString& kind);
    void deleteSheet(const QString& dokid);
    /// What a new, filled or copied declaration runs: every field of the main document reported, in field order. An
    /// older-style form computes nothing then.
    void recalculate();
    /// The main document back to its defaults, key kept, then recalculated; the sheets stay, and the main document's
    /// counts, numbers and totals of them are taken again.
    void clear();

    /// Read-only is final: nothing is stored, added, deleted or computed any more.
    void makeReadOnly() { readOnly_ = true; }
    bool readOnly() const { return readOnly_; }

    /// For readers of stored and imported documents: the main row, written without any rule running.
    Row& main() { return document_.main(); }
    /// For readers: a new sheet with its counts, numbers and header copies, whose other fields the reader fills.
    Row& readSheet(const QString& kind);
    /// For readers: a row of a cursor by its place.
    Row& row(int cursor, int place) { return document_.rows(cursor)[size_t(place)]; }
    /// For an import, whose file's sheets replace the declaration's: the counts of the kinds follow, nothing else.
    void removeAllSheets();
    const Dictionaries* dictionaries() const { return dictionaries_; }
    /// Runs a reading or filling as one step: when it raises, the document is as it was before.
    void atomically(const std::function<void()>& step);

    /// Changed since the marks were reset: a field, or a sheet added or deleted.
    bool changed() const { return document_.changed(); }
    void resetMarks() { document_.resetMarks(); }

    int sheetCount(const QString& kind) const;
    /// The keys of the kind's sheets, in the order they were added.
    QStringList sheetsOf(const QString& kind) const;
    /// Ordered by the kind's name, then by key.
    std::vector<SheetInfo> sheets() const;

private:
    int cursorOfKind(const QString& kind) const;
    const Attachment& attachmentOf(int cursor) const { return form_->attachments()[size_t(cursor - 1)]; }
    int rowOf(int cursor, const QString& dokid) const;
    void refuseWhenReadOnly(const char* operation) const;
    Row& appendSheet(int cursor, const char* operation);

    void fieldChanged(int cursor, int field, std::optional<int> row);
    void sheetsChanged(int cursor, bool countsOnly);
    void compute(int rule, std::optional<int> row);

    const Form* form_;
    const RuleSet* rules_;
    const Dictionaries* dictionaries_;
    Document document_;
    bool readOnly_ = false;
    std::vector<int> computing_;
};

} // namespace tarvo::declaration
