// A person's first name and surname, taken from the one field in which the main record holds both.
#pragma once

#include "declaration/expr.h"

namespace tarvo::forms {

/// The text before the first blank of the person as stored, filled with blanks to the field's width: a single name
/// is a first name, and a name that fills the whole width without a blank has none.
declaration::Expr firstNameOf(const declaration::Expr& person, int width);

/// The text after that blank, without the blanks around it; the whole text when the field has no blank.
declaration::Expr surnameOf(const declaration::Expr& person, int width);

} // namespace tarvo::forms
