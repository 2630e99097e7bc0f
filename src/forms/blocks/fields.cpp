#include "forms/blocks/fields.h"

namespace tarvo::forms {

declaration::Layout& addFields(
    declaration::Layout& layout, const QString& prefix, const std::vector<declaration::Field>& fields)
{
    // A slot of one number whose prefix has no place for it: the prefix stays as it is.
    return layout.slotFamily(prefix, declaration::Numbers(1, 1), fields);
}

QStringList prefixed(const QString& prefix, const std::vector<declaration::Field>& fields)
{
    QStringList names;
    for (const declaration::Field& field : fields)
        names << prefix + field.name();
    return names;
}

} // namespace tarvo::forms
