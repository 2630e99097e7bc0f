// The pages of the attachments of the CIT returns, each kind's in a file of its own.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::attachments {

/// The page of the name the window registers for a kind ("pagCitd"); an unknown name raises an Error.
declaration::Page pageNamed(const QString& name);

declaration::Page cit8oPage();
declaration::Page citdPage();
declaration::Page citstPage();
declaration::Page citstaPage();
declaration::Page sseaPage();
declaration::Page sseraPage();
declaration::Page sser2Page();
declaration::Page sser4Page();
declaration::Page sprmtPage();

} // namespace tarvo::forms::attachments
