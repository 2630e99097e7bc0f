/*
 * Lists the field names under a prefix, in the order given and with duplicates kept.
 */
#include "forms/blocks/fields.h"

namespace tarvo::forms {

QStringList prefixed(const QString& prefix, const std::vector<declaration::Field>& fields)
{
    QStringList names;
    for (const declaration::Field& field : fields)
        names << prefix + field.name();
    return names;
}

} // namespace tarvo::forms
