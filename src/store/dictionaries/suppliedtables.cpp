// The columns of the supplied dictionary tables.
#include "store/dictionaries/suppliedtables.h"

#include "core/error.h"

namespace tarvo::dictionaries {
namespace {

constexpr auto fixed = ColumnType::Character;
constexpr auto variable = ColumnType::VariableCharacter;

} // namespace

const QList<SuppliedTableLayout>& suppliedTableLayouts()
{
    // Widths hold the longest value with room to spare where the forms leave it; the codes fill theirs exactly.
    static const QList<SuppliedTableLayout> layouts = {
        {"cur", {{"kod", fixed, 3}, {"kraj", fixed, 50}, {"nazwa", fixed, 60}, {"ue", ColumnType::Logical, 1}}},
        {"dpr", {{"kod", fixed, 2}, {"nazwa", variable, 240}}},
        // The municipality pick list shows the name, ", " and the code as stored: the name must carry no padding.
        // The declaration windows copy it into name fields of 36 characters.
        {"gmi", {{"kod", fixed, 7}, {"nazwa", variable, 36}}},
        {"kra", {{"kod", fixed, 2}, {"nazwa", variable, 50}, {"kod_ue", fixed, 2}}},
        {"lan", {{"kod", fixed, 2}, {"nazwa", fixed, 20}}},
        // A class code has four characters, a subclass code five: the pick lists join them untrimmed.
        {"pkd", {{"typ", fixed, 1}, {"kod", variable, 5}, {"nazwa", variable, 200}}},
        {"tow", {{"typ", fixed, 1}, {"kod", variable, 8}, {"nazwa", variable, 254}}},
        {"usk", {{"kod", fixed, 4}, {"nazwa", fixed, 50}, {"miasto", fixed, 50}, {"naczelnik", fixed, 100}}},
    };
    return layouts;
}

const SuppliedTableLayout& suppliedTableLayout(const QString& name)
{
    for (const SuppliedTableLayout& layout : suppliedTableLayouts()) {
        if (layout.name == name)
            return layout;
    }
    throw Error(QStringLiteral("SuppliedTableLayout(): Brak opisu tabeli %1.").arg(name));
}

} // namespace tarvo::dictionaries
