// Writes frt.dbf and sch.dbf into the folder named by the first argument; a second names the catalogue of a folder
// of official schemas, which replace the derived ones of the same address.
#include "core/error.h"
#include "declaration/schema/suppliedtables.h"
#include "forms/registry.h"
#include "xml/schemasource.h"

#include <QDir>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [OFFICIAL-CATALOGUE]\n", argv[0]);
        return 2;
    }
    namespace schema = tarvo::declaration::schema;
    try {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        if (!QDir().mkpath(folder))
            throw tarvo::Error(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
        std::unique_ptr<tarvo::SchemaCatalogue> official;
        if (argc == 3)
            official = std::make_unique<tarvo::SchemaCatalogue>(QString::fromLocal8Bit(argv[2]));
        const auto& registry = tarvo::forms::registry();
        schema::writeRegistryTables(
            folder, schema::formTypeRows(registry), schema::suppliedSchemas(registry, official.get()));
    } catch (const tarvo::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
