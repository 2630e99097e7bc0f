// The annual corporate income tax return CIT-8, version 21, for the tax years 2007 to 2014, with its ten attachments.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::cit8 {

declaration::Form version21();

/// What the window's print job takes beyond the report templates, which the form's description has no place for.
struct Printing {
    QString title;
    /// 2: both sides, turned along the long edge.
    int duplex;
    /// The bands that the templates mark for it are turned.
    bool rotatesBands;
};
Printing printing();

} // namespace tarvo::forms::cit8
