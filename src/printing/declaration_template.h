// The print template of each document of a form, laid out from the pages that its window shows.
#pragma once

#include "declaration/form.h"
#include "printing/template.h"

namespace tarvo::printing {

/// The main document's template, named as the form names it, with every box of its pages on paper in their
/// order: sections as grey bands, boxes with their numbers and captions, option groups as tick squares, grids as
/// tables, and room to sign.
Template formTemplate(const declaration::Form& form);
/// The template of an attachment kind as the form carries it, named by its report.
Template attachmentTemplate(const declaration::Form& form, const declaration::Attachment& attachment);
/// The field that a box's print shows: its own, but for a dictionary's code the name kept beside it
/// ("dane_krajid" shows "dane_kraj", "info_uskid" shows "info_us").
QString printedField(const declaration::Form& form, const declaration::Box& box);
/// The main document's, then one an attachment kind.
QList<Template> formTemplates(const declaration::Form& form);

} // namespace tarvo::printing
