// Noting a declaration's authorising data, and checking a loaded declaration and those data against their schemas.
#pragma once

#include "declaration/recogniser/tables.h"

#include <QString>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

struct AuthorisingMark {
    bool hasdaneautoryzujace = false;
    /// "A" authorising data, "V" those of the VAP kind, empty for none.
    QString sigtype;
};

/// Which authorising data the root of the document, bound as a load binds it, carries.
AuthorisingMark authorisingMark(const QsXml& document);

/// Checks the declaration text against its root schema, with its authorising data taken out and checked against
/// their own; the count and the summary of the errors found go to the two parameters. Raises "Brak schemy" without
/// a schema.
bool validateDeclaration(
    const SchemaSource& schemas, const QString& xml, const QString& schema, int& errCnt, QString& errDesc);

/// The same for the authorising data alone; false, with the parameters untouched, when the declaration carries none
/// apart from its own elements.
bool validateAuthorisingData(
    const SchemaSource& schemas, const QString& xml, bool hasdaneautoryzujace, int& errCnt, QString& errDesc);

} // namespace tarvo::declaration
