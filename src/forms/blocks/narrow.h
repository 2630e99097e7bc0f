// The taxpayer of the older CIT windows: narrower fields than today's, and the boxes and documents that show them.
#pragma once

#include "declaration/page.h"
#include "declaration/xmlmap.h"

namespace tarvo::forms::narrow {

/// `nip` C(13), `nazwa` C(120), `krajid` C(2) "PL", `kraj` C(50) "Polska", then the address lines C(40), with the
/// house and flat numbers and the postal code C(6).
std::vector<declaration::Field> taxpayer();

/// NIP, NAZWA, KRAJ with its code as `ID`, then the address lines, from the fields under the prefix.
std::vector<declaration::XmlEntry> taxpayerXml(const QString& prefix);

/// What a new declaration takes from `FIRMA/DANE`: the taxpayer under "dane_" and the office `info_us`.
declaration::XmlMapping companyFill();

/// The first and the last day of the month before today's: a monthly declaration's period.
declaration::Default firstDayOfPreviousMonth();
declaration::Default lastDayOfPreviousMonth();

/// "Urząd (6):" over `info_uskid`, its help titled as given.
declaration::Box taxOffice(int number, const QString& title);

/// Boxes 1 and 8 of the taxpayer, numbered as given, and the seat from the country on.
std::vector<declaration::Item> identification(int nip, int name);
std::vector<declaration::Item> seat(int first);

/// A box numbered as the paper form numbers it, with its own help title and text.
declaration::Box box(const declaration::FieldExpr& field, int number, const QString& caption, const QString& title,
    const QString& text = {});

/// "Możesz odliczyć co najwyżej " and the limit in whole złoty right-aligned in ten characters, then " zł".
declaration::Expr limitText(const declaration::Expr& limit);

/// The warning of a deduction above its limit: shown on leaving, it never refuses the value.
declaration::Box& warnAbove(
    declaration::Box& box, const declaration::Expr& value, const declaration::Expr& limit, const QString& title);

} // namespace tarvo::forms::narrow
