// Checks and marks of a table file's header made before the table is opened.
#pragma once

#include <QString>

namespace tarvo::dbf {

/// Makes the header's record count and the file's length agree with the whole rows that the header counts and the
/// file holds: a trailing part of a row is cut, and a count above the rows present is lowered. Repairs only under
/// the table's write lock and only a header that is sane otherwise. Returns false when it repaired something; true
/// when nothing needed it, or when the file is missing, locked, read-only or damaged (then it is left alone).
bool dbfCheckFix(const QString& path);

/// Writes the mark of the code page named by the text's beginning ("620", "852", "1250"; any other: 0) into the
/// header. Raises "CPTable(): Nie można otworzyć pliku." or "CPTable(): Nie udało się wpisać strony kodowej.".
void cpTable(const QString& path, QStringView codePage);

} // namespace tarvo::dbf
