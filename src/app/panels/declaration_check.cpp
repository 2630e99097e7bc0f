// The check reads the document through the recogniser, which finds its schema by the form's registry row.
#include "app/panels/declaration_check.h"

#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"

namespace tarvo::app {

bool validateDeclarationXml(
    const store::SuppliedTables& supplied, const store::Declaration& stored, int& errorCount, QString& errors)
{
    try {
        declaration::SuppliedFormTypes frt(supplied);
        declaration::SuppliedSchemas sch(supplied);
        declaration::QsFormFactory factory(frt, sch);
        factory.loadXml(stored.formmf.value_or(QString()));
        factory.validateXml(errorCount, errors);
    } catch (const Error& error) {
        throw Error("xmlValidate(): " + error.message());
    }
    return errorCount == 0;
}

} // namespace tarvo::app
