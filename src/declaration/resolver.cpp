/*
 * Turns the names in a form's definitions into indexes into its list of layouts, where the main
 * one is 0; the form must outlive the resolver.
 */
#include "declaration/resolver.h"

#include "core/error.h"
#include "declaration/form.h"

#include <algorithm>

namespace tarvo::declaration {

FormResolver::FormResolver(const Form& form)
    : form_(form)
    , layouts_(form.layouts())
{
}

int FormResolver::cursor(const QString& name) const
{
    // Only the name asked for is lowercased, so a layout's cursor must itself be lowercase to be
    // found.
    const QString lower = name.toLower();
    const auto found = std::ranges::find(layouts_, lower, &Layout::cursor);
    if (found == layouts_.end())
        throw Error(QStringLiteral("Formularz nie ma kursora %1.").arg(name));
    return int(found - layouts_.begin());
}

int FormResolver::cursorOfKind(const QString& kind) const
{
    const auto& attachments = form_.attachments();
    const auto found = std::ranges::find(attachments, kind, &Attachment::key);
    if (found == attachments.end())
        throw Error(QStringLiteral("Formularz nie ma załącznika %1.").arg(kind));
    // The main cursor takes 0, so the second attachment, at index 1, is cursor 2.
    return int(found - attachments.begin()) + 1;
}

int FormResolver::field(int cursor, const QString& name) const
{
    return layouts_[size_t(cursor)]->require(name);
}

} // namespace tarvo::declaration
