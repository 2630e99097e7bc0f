// Stored own documents of a CIT-8 return, read back as opening a stored declaration reads them.
#pragma once

#include "declaration/declaration.h"
#include "xml/qsxml.h"

namespace tarvo::forms::test {

/// A new return that has read the stored own text, as opening it for editing does.
declaration::Declaration reopened(const QString& own, bool identificationOnly = false);

/// The text of the node at the path of a stored document, which must be there.
QString nodeText(const QString& document, const QString& path);
/// Whether the stored document has a node at the path.
bool hasNode(const QString& document, const QString& path);

/// A `FORM` of the return's variant around the sections and `ZALACZNIK` elements given.
QString formWith(const QString& sections, const QString& sheets = {});

/// The row of the n-th sheet of the kind, from 0.
const declaration::Row& sheet(const declaration::Declaration& declaration, const QString& kind, int n = 0);

} // namespace tarvo::forms::test
