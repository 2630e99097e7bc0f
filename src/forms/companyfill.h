// A new declaration filled for a company of the register: the register's names first, then the company's `FIRMA`.
#pragma once

#include "declaration/declaration.h"

namespace tarvo::forms {

/// What the register holds of a company beside its key: `fir.firma`, `fir.nazwa` and the company XML `fir.info`.
struct RegisterCompany {
    QString firma;
    QString nazwa;
    QString info;
};

/// The full name `dane_nazwa` and, where the form has one, the short name `dane_nazwaskr` start from the register's
/// row, so that a company whose `info` is empty, as an older register may hold it, still names the taxpayer; then the
/// form's company fill reads `info` over them and the declaration is recomputed. Filling a declaration that nothing had
/// changed leaves it unchanged.
void fillForCompany(declaration::Declaration& declaration, const RegisterCompany& company);

} // namespace tarvo::forms
