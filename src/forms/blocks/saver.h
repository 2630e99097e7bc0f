// The saver of an individual retirement account as the IKE returns hold and show it, under the prefix "oszc_".
#pragma once

#include "declaration/page.h"
#include "declaration/xmlmap.h"

namespace tarvo::forms::saver {

/// `nip`, `nazwisko` C(81), `imie` C(30), `dataur`, `pesel`, `dokrodz` and `doknr` C(40), then the residence in Poland.
std::vector<declaration::Field> fields();

/// NIP, NAZWISKO, IMIE, DATA_UR, PESEL, DOK_RODZ, DOK_NR, KRAJ with its code as `ID`, then the address lines.
std::vector<declaration::XmlEntry> xml();

/// The boxes of the saver from the NIP numbered first, each titled by its name and " oszczędzającego", then those of
/// the residence: the paper form's boxes are narrower than some fields, and none takes more than its field holds.
std::vector<declaration::Item> identification(int first);
std::vector<declaration::Item> residence(int first);

} // namespace tarvo::forms::saver
