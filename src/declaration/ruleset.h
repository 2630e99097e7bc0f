// A form's rules with every name resolved, and who depends on what: built once, when the registry is.
#pragma once

#include "declaration/expr.h"

#include <QHash>

#include <span>

namespace tarvo::declaration {

class Form;

/// A rule of the form, or one that the form's attachments imply: a header copy, a count or a number of sheets.
struct CompiledRule {
    enum class Origin {
        /// Written in the form's rules.
        Form,
        /// The copy of a header field into the sheets of a kind.
        Copy,
        /// A count or number of sheets, which stays right while a document is read.
        Sheets,
    };

    Origin origin;
    int cursor;
    int field;
    /// "c_form.p30", for messages.
    QString key;
    Evaluator value;
    Evaluator condition;
    Evaluator keep;
};

class RuleSet {
public:
    /// Raises an Error naming the first field, cursor or kind of the form's rules that the form does not have.
    explicit RuleSet(const Form& form);

    const CompiledRule& rule(int index) const { return rules_[size_t(index)]; }
    /// The rules that follow from a field of a cursor (of its own row, or summed over every sheet), in order.
    std::span<const int> dependantsOf(int cursor, int field) const;
    /// The rules that follow from adding or removing a sheet of the cursor.
    std::span<const int> dependantsOfSheets(int cursor) const;
    /// The header copies of a kind, for a sheet just added.
    std::span<const int> copiesInto(int cursor) const;

private:
    static qint64 key(int cursor, int field) { return (qint64(cursor) << 32) | quint32(field); }

    std::vector<CompiledRule> rules_;
    QHash<qint64, std::vector<int>> fieldDependants_;
    std::vector<std::vector<int>> sheetDependants_;
    std::vector<std::vector<int>> copies_;
};

} // namespace tarvo::declaration
