// The pages of the attachments of the CIT returns, each kind's in a file of its own.
#pragma once

#include "declaration/page.h"
#include "forms/attachments/citdhost.h"

namespace tarvo::forms::attachments {

/// The page of the name the window registers for a kind ("pagCitd"); an unknown name raises an Error.
declaration::Page pageNamed(const QString& name);

declaration::Page cit8oPage();
/// The tabs "A" to "D.3"; the CIT-8 return adds the statement "E" and shows the office and purpose on "A".
declaration::Page citdPage(CitdHost host = CitdHost::Return);
declaration::Page citstPage();
declaration::Page citstaPage();
declaration::Page sseaPage();
declaration::Page sseraPage();
declaration::Page sser2Page();
declaration::Page sser4Page();
declaration::Page sprmtPage();

} // namespace tarvo::forms::attachments
