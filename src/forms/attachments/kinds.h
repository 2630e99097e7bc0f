// The attachment kinds of the returns, each laid out once for every form that carries it.
#pragma once

#include "declaration/attachment.h"
#include "forms/attachments/citdhost.h"

#include <memory>

namespace tarvo::forms::attachments {

using Kind = std::shared_ptr<const declaration::AttachmentKind>;

/// "CIT-8/O", `c_cit8o`, one sheet: tax-free income, losses of past years, deductions from income and from the tax.
Kind cit8o();
/// The fields of CIT-8/O in version 8 of its form: the period, the taxpayer and the boxes 8 to 72, for the sheet and
/// for the information filed on its own alike.
declaration::Layout cit8oLayout(const QString& cursor);
/// The six totals of CIT-8/O in version 8, plain sums that are neither rounded nor floored.
std::vector<declaration::Rule> cit8oTotals(const declaration::Cursor& form);
/// "CIT-D", `c_citd`, many sheets: donations received and given, three donors and three donees a sheet.
Kind citd(CitdHost host = CitdHost::Return);
/// The fields of one CIT-D donor, `dar{}_`: the amount, the name and the address with its country's code.
std::vector<declaration::Field> citdDonor(CitdHost host = CitdHost::Return);
/// The fields of one CIT-D donee, `obd{}_`: both amounts, the tax number and its country, the name and the seat.
std::vector<declaration::Field> citdDonee(CitdHost host = CitdHost::Return);
/// "CIT-ST", `c_citst`, many sheets: employees by establishment, eighteen establishments a sheet.
Kind citst();
/// The fields of one CIT-ST establishment, `zak{}_`: where it lies, with the municipality's name and code, its name,
/// NIP, REGON and number of employees.
std::vector<declaration::Field> citstEstablishment();
/// "CIT-ST" of the information filed on its own: its further copies, each holding the fields of the layout given,
/// of which only the establishments are stored; the rest is the copy of the first.
Kind citstCopy(declaration::Layout layout);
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
/// "IFT/A", `c_ifta`, many sheets: two further accounts of the recipient of an IFT-3.
Kind ifta();

} // namespace tarvo::forms::attachments
