// Finding a recognised form in the registry and the schema table.
#include "declaration/recogniser/lookup.h"

#include "core/error.h"
#include "declaration/recogniser/namespaces.h"
#include "xml/qsxml.h"

#include <algorithm>

namespace tarvo::declaration {
namespace {

template <typename Table>
void openTable(Table& table, const char* alias)
{
    // The alias tells which table failed: a reason "X" from the schema table becomes
    // "xmlValidator.dataCheck: SCH: X". Exceptions other than Error pass through unchanged.
    try {
        table.open();
    } catch (const Error& error) {
        throw Error(QString("xmlValidator.dataCheck: %1: %2").arg(alias, error.message()));
    }
}

} // namespace

void openTables(FormTypeRegistry& frt, SchemaTable& sch)
{
    // When the registry fails to open, the exception leaves here and the schema table is not
    // tried.
    openTable(frt, "FRT");
    openTable(sch, "SCH");
}

QString bindSelectionNamespaces(QsXml& document)
{
    // The root has to be current before its namespace is read below, and old bindings are cleared
    // before the new ones are added, or the clearing would drop those too.
    document.selectRoot();
    document.clearSelectionNamespaces();
    const QString formNamespace = document.nodeNamespace();
    if (!formNamespace.isEmpty())
        document.addDefaultSelectionNamespace(formNamespace);
    document.addSelectionNamespace("etd", ns::etd());
    document.addSelectionNamespace("da", ns::podpis());
    document.addSelectionNamespace("adr", ns::adr());
    document.addSelectionNamespace("oso", ns::oso());
    document.addSelectionNamespace("inst", ns::inst());
    document.addSelectionNamespace("meta", ns::meta());
    return formNamespace;
}

store::FormType findFormType(const FormTypeRegistry& frt, const QString& typ, const QString& wersja)
{
    // The rows are kept in a local vector because begin and end must come from the same one; the
    // match is returned as a copy, since the vector ends with the function.
    const std::vector<store::FormType> formTypes = frt.formTypes();
    const auto registered = std::find_if(formTypes.begin(), formTypes.end(), [&](const store::FormType& row) {
        // Both sides are unpadded because a registry may hold its keys filled up to 10 characters.
        return unpadded(row.typ) == unpadded(typ) && unpadded(row.wer) == unpadded(wersja);
    });
    if (registered == formTypes.end())
        throw Error(QString("Nieznany formularz: %1 (%2)").arg(typ, wersja));
    return *registered;
}

store::SchemaEntry findRootSchema(const SchemaTable& sch, const QString& typ, const QString& wersja,
    const QString& kodSystemowy, const QString& wersjaSchemy)
{
    const std::vector<store::SchemaEntry> schemas = sch.schemas();
    const auto schema = std::find_if(schemas.begin(), schemas.end(), [&](const store::SchemaEntry& row) {
        // The schema version is compared without unpadding. An empty one, as the header of CEIDG-1
        // gives, therefore matches only a root row whose own version is empty.
        return row.root && unpadded(row.typ) == unpadded(typ) && unpadded(row.wer) == unpadded(wersja)
            && (kodSystemowy.isEmpty() || unpadded(row.kod) == unpadded(kodSystemowy)) && row.wers == wersjaSchemy;
    });
    if (schema == schemas.end())
        throw Error(QString("Schema nieznaleziona: %1\\%2\\%3\\%4").arg(typ, wersja, kodSystemowy, wersjaSchemy));
    return *schema;
}

} // namespace tarvo::declaration
