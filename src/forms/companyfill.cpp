/*
 * Writes the register's names and then the company's own data into a declaration as one atomic
 * step.
 */
#include "forms/companyfill.h"

#include "declaration/storedxml.h"

namespace tarvo::forms {

void fillForCompany(declaration::Declaration& declaration, const RegisterCompany& company)
{
    // Read before the fill, because the writes below can themselves mark the declaration as
    // changed.
    const bool changedBefore = declaration.changed();
    declaration.atomically([&] {
        declaration::Row& main = declaration.main();
        // A field missing from the form's layout is skipped, so forms without a short name can use
        // this too.
        for (const auto& [field, name] : {std::pair{"dane_nazwa", company.nazwa}, {"dane_nazwaskr", company.firma}})
            if (main.layout().indexOf(field))
                main.set(field, name.trimmed());
        declaration::fillFromCompany(declaration, company.info);
    });
    if (!changedBefore)
        declaration.resetMarks();
}

} // namespace tarvo::forms
