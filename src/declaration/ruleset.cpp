/*
 * Compiles a form's rules into one numbered list and records, for each field and each cursor's
 * sheets, which rules follow from a change there. The constructor feeds the implied sheet counts
 * and numbers, the form's rules and the header copies, in that order, through one lambda. An index
 * in the dependant lists is a position in the rule list, so dependants come out in the order of
 * adding. Nothing changes after construction, which keeps the returned spans valid as long as the
 * set stays in place.
 */
#include "declaration/ruleset.h"

#include "core/error.h"
#include "declaration/document.h"
#include "declaration/form.h"
#include "declaration/resolver.h"

#include <algorithm>
#include <map>

namespace tarvo::declaration {
RuleSet::RuleSet(const Form& form)
    : sheetDependants_(form.layouts().size())
    , copies_(form.layouts().size())
{
    const FormResolver resolver(form);
    QString current;

    const auto add = [&](CompiledRule::Origin origin, const FieldExpr& target, const Expr& value,
                         const std::vector<Input>& triggers, const Rule* rule) {
        // Set before anything is resolved, so that the handler at the end can name the rule that
        // failed.
        current = target.cursor() + u'.' + target.name();
        // The field index starts as 0 and is filled in next, because looking it up needs the
        // resolved cursor.
        CompiledRule compiled{origin, resolver.cursor(target.cursor()), 0, current, value.compile(resolver), {}, {}};
        compiled.field = resolver.field(compiled.cursor, target.name());
        compiled.key = resolver.layout(compiled.cursor).cursor() + u'.' + target.name().toLower();
        if (rule && rule->condition())
            compiled.condition = rule->condition()->compile(resolver);
        if (rule && rule->keepCondition())
            compiled.keep = rule->keepCondition()->compile(resolver);

        // The position this rule will have once it is pushed at the end of the lambda; nothing
        // else may be added to the list in between.
        const int index = int(rules_.size());
        // Rules arrive with rising indexes, so a repeat can only be the last entry. If rule 4
        // reads p27 twice, the list for p27 ends in a single 4.
        const auto depend = [index](std::vector<int>& dependants) {
            if (dependants.empty() || dependants.back() != index)
                dependants.push_back(index);
        };
        for (const Input& input : triggers)
            switch (input.kind) {
            case Input::Kind::Field:
            case Input::Kind::FieldOfEverySheet: {
                const int cursor = resolver.cursor(input.cursor);
                depend(fieldDependants_[key(cursor, resolver.field(cursor, input.field))]);
                // Another attachment's field is read from its first sheet, which comes and goes with the sheets.
                if (cursor != Document::mainCursor && cursor != compiled.cursor)
                    depend(sheetDependants_[size_t(cursor)]);
                break;
            }
            case Input::Kind::Sheets:
                // An empty cursor means the sheets of the cursor the rule writes to.
                depend(
                    sheetDependants_[size_t(input.cursor.isEmpty() ? compiled.cursor : resolver.cursor(input.cursor))]);
                break;
            case Input::Kind::SheetsOfKind:
                depend(sheetDependants_[size_t(resolver.cursorOfKind(input.cursor))]);
                break;
            }
        // A copy is listed here as well as under its inputs: a changed header field reaches it
        // through dependantsOf, a new sheet through copiesInto.
        if (origin == CompiledRule::Origin::Copy)
            copies_[size_t(compiled.cursor)].push_back(index);
        rules_.push_back(std::move(compiled));
    };

    try {
        const auto& attachments = form.attachments();

        // Counts, numbers and totals of sheets come first, so that the rules of a kind's sheets see them.
        std::map<QString, std::vector<const Attachment*>> counted;
        // Kinds that name the same count field, whatever its case, share one rule. With 2 sheets
        // of one kind, 3 of another and 1 counted beside the second, the field gets 2 + (3 + 1) =
        // 6.
        for (const Attachment& attachment : attachments)
            if (!attachment.countField().isEmpty())
                counted[attachment.countField().toLower()].push_back(&attachment);
        for (const auto& [field, kinds] : counted) {
            std::optional<Expr> total;
            for (const Attachment* attachment : kinds) {
                Expr counted = count(attachment->key());
                if (attachment->countedBeside() != 0)
                    counted = counted + Expr(attachment->countedBeside());
                total = total ? *total + counted : counted;
            }
            add(CompiledRule::Origin::Sheets, f(field), *total, total->inputs(), nullptr);
        }
        for (const Attachment& attachment : attachments) {
            const Cursor sheet(attachment.kind().layout().cursor());
            if (!attachment.numberField().isEmpty()) {
                const Expr number = Expr::sheetNumber(attachment.firstNumber());
                add(CompiledRule::Origin::Sheets, sheet[attachment.numberField()], number, number.inputs(), nullptr);
            }
            if (!attachment.totalField().isEmpty()) {
                const Expr total = count(attachment.key());
                add(CompiledRule::Origin::Sheets, sheet[attachment.totalField()], total, total.inputs(), nullptr);
            }
        }

        for (const Rule& rule : form.rules()) {
            std::vector<Input> triggers;
            if (rule.triggers())
                for (const Expr& trigger : *rule.triggers())
                    for (Input& input : trigger.inputs())
                        triggers.push_back(std::move(input));
            // Triggers named by hand replace the inputs entirely, even when the list is empty;
            // such a rule follows from no field or sheet. A trigger that is a formula counts as
            // each of its inputs.
            add(CompiledRule::Origin::Form, rule.target(), rule.value(), rule.triggers() ? triggers : rule.inputs(),
                &rule);
        }

        for (const Attachment& attachment : attachments) {
            const Cursor sheet(attachment.kind().layout().cursor());
            for (const HeaderCopy& copy : attachment.copies())
                add(CompiledRule::Origin::Copy, sheet[copy.field], copy.value, copy.value.inputs(), nullptr);
        }
    } catch (const Error& error) {
        throw Error(QStringLiteral("Rules(): %1 (%2), %3: %4")
                        .arg(form.info().type)
                        .arg(form.info().version)
                        .arg(current, error.message()));
    }
}

// A field that no rule follows from has no entry, and gives an empty span.
std::span<const int> RuleSet::dependantsOf(int cursor, int field) const
{
    const auto found = fieldDependants_.constFind(key(cursor, field));
    return found == fieldDependants_.constEnd() ? std::span<const int>() : std::span<const int>(*found);
}

// The cursor indexes the vector directly, so it must be one the form has, from 0 up to the number
// of layouts less one.
std::span<const int> RuleSet::dependantsOfSheets(int cursor) const
{
    return sheetDependants_[size_t(cursor)];
}

std::span<const int> RuleSet::copiesInto(int cursor) const
{
    return copies_[size_t(cursor)];
}

} // namespace tarvo::declaration
