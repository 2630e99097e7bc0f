/*
 * Builds the field lists of an address in layers, so that the ten named lines are spelled in one
 * place and both variants keep the same order and widths.
 */
#include "forms/blocks/address.h"

namespace tarvo::forms {

using declaration::Default;
using declaration::Field;
using Type = declaration::FieldType;

namespace {

std::vector<Field> withCountry(const Default& country)
{
    return {Field("kraj", Type::text(50), country), Field("wojewodztwo", Type::text(36)),
        Field("powiat", Type::text(36)), Field("gmina", Type::text(36)), Field("ulica", Type::text(65)),
        Field("nrdomu", Type::text(9)), Field("nrlokalu", Type::text(10)), Field("miejscowosc", Type::text(56)),
        Field("kod", Type::text(8)), Field("poczta", Type::text(56))};
}

} // namespace

std::vector<Field> address()
{
    return withCountry({});
}

std::vector<Field> addressWithCode(const Default& code, const Default& country)
{
    // The code goes in first and withCountry supplies the other ten, which makes eleven fields
    // with krajid ahead of kraj.
    std::vector<Field> fields{Field("krajid", Type::text(2), code)};
    for (Field& field : withCountry(country))
        fields.push_back(std::move(field));
    return fields;
}

std::vector<Field> addressInPoland()
{
    return addressWithCode("PL", "Polska");
}

} // namespace tarvo::forms
