/*
 * Supplies the identification fields of a taxpayer or submitter under bare names, to which a
 * layout adds its own prefix.
 */
#include "forms/blocks/subject.h"

namespace tarvo::forms {

using declaration::Field;
using Type = declaration::FieldType;

std::vector<Field> taxpayer()
{
    return {Field("nip", Type::text(13)), Field("nazwa", Type::text(240)), Field("regon", Type::text(14))};
}

std::vector<Field> submitter(Regon regon)
{
    std::vector<Field> fields{
        Field("nip", Type::text(13)), Field("rodzaj", Type::integer(), 1), Field("nazwa", Type::text(240))};
    // REGON belongs between the name and the surname, so the remaining fields are appended only
    // after this choice.
    if (regon == Regon::With)
        fields.emplace_back("regon", Type::text(14));
    fields.emplace_back("nazwisko", Type::text(81));
    fields.emplace_back("imie", Type::text(30));
    fields.emplace_back("dataur", Type::date());
    return fields;
}

} // namespace tarvo::forms
