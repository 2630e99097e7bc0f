// What the tests of the pages look up: a form's pages as the registry built them, their tabs and their boxes.
#pragma once

#include "declaration/declaration.h"
#include "declaration/form.h"

namespace tarvo::forms::test {

/// The CIT-8 (21) return as the registry holds it.
const declaration::Form& cit8();
/// The page of an attachment kind of the return, by its key.
const declaration::Page& pageOf(const declaration::Form& form, const QString& kind);

QStringList tabCaptions(const declaration::Page& page);
/// The boxes of one tab, as the page shows them.
std::vector<const declaration::Box*> boxesOf(const declaration::Tab& tab);
/// The box bound to "c_form.p27", matched without regard to case; fails the test when there is none.
const declaration::Box& boxOf(const declaration::Page& page, const QString& key);
/// Whether a box's condition holds on the first sheet of the cursor, as the window evaluates it when it refreshes.
bool holds(const declaration::Declaration& declaration, const declaration::Expr& condition, const QString& cursor);
/// The headings of the sections of a tab, in order.
QStringList headingsOf(const declaration::Tab& tab);

} // namespace tarvo::forms::test
