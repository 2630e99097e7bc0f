// The attachment kinds of the CIT returns, each laid out once for every form that carries it.
#pragma once

#include "declaration/attachment.h"
#include "forms/attachments/citdhost.h"

#include <memory>

namespace tarvo::forms::attachments {

using Kind = std::shared_ptr<const declaration::AttachmentKind>;

/// "CIT-8/O", `c_cit8o`, one sheet: tax-free income, losses of past years, deductions from income and from the tax.
Kind cit8o();
/// "CIT-D", `c_citd`, many sheets: donations received and given, three donors and three donees a sheet.
Kind citd(CitdHost host = CitdHost::Return);
/// "CIT-ST", `c_citst`, many sheets: employees by establishment, eighteen establishments a sheet.
Kind citst();
/// "CIT-ST/A", `c_citsta`, many sheets: the establishments' identification and address, five a sheet.
Kind citsta();
/// "SSE-R", `c_sser2`, one sheet: the settlement of aid in a special economic zone, version 2 of its form.
Kind sser2();
/// "SSE-R4", `c_sser`, one sheet: the same settlement, version 4.
Kind sser4();
/// "SSE/A", `c_ssea`, many sheets: the partnerships active in a zone, seven a sheet.
Kind ssea();
/// "SSE-R/A", `c_ssera`, many sheets: aid granted and qualifying costs, six and twenty-six a sheet.
Kind ssera();
/// "SPR/MT", `c_sprmt`, many sheets: a report on an agreed method of setting transfer prices.
Kind sprmt();

} // namespace tarvo::forms::attachments
