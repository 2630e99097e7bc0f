// Texts made to fit the single-byte code page of the table files without losing a character.
#pragma once

#include "dbf/codepage.h"
#include "store/rules.h"

#include <QString>

namespace tarvo::store::folder {

/// An XML document in which every character that the code page lacks stands as a character reference where XML
/// allows one (text and attribute values), so that any XML reader reads the same document. A character that the
/// code page lacks in a name, a comment, a CDATA section or a processing instruction cannot be kept: the operation
/// fails with its error, naming the column.
QString fitXml(const QString& xml, const dbf::CodePage& codePage, rules::Operation operation, const char* column);

/// A plain text that the code page must hold as it is: otherwise the operation fails with its error, naming the
/// column and the character.
void checkPlainText(const QString& text, const dbf::CodePage& codePage, rules::Operation operation, const char* column);

} // namespace tarvo::store::folder
