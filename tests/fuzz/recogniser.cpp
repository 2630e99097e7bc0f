// A declaration file as a person may open any file for one: recognised over the registry and schema table that the
// program is supplied with, validated, and turned into the company data of its taxpayer.
#include "fuzz/fuzz.h"

#include "declaration/recogniser/memorytables.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/schema/suppliedtables.h"
#include "forms/registry.h"

#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::declaration;

namespace {

struct SuppliedRows {
    MemoryFormTypeRegistry frt;
    MemorySchemaTable sch;

    SuppliedRows()
    {
        for (const store::FormType& row : schema::formTypeRows(forms::registry()))
            frt.add(row.typ, row.wer, row.form, row.grupa, row.mf);
        for (const schema::SchemaDocument& document : schema::suppliedSchemas(forms::registry())) {
            if (document.root)
                sch.addRoot(document.typ, document.wer, document.kod, document.wers, document.address, document.text);
            else
                sch.addIncluded(document.address, document.text);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    static SuppliedRows rows;
    const QTemporaryDir folder;
    const QString file = folder.filePath("deklaracja.xml");
    fuzz::writeFile(file, fuzz::bytes(data, size));

    fuzz::refused([&] {
        QsFormFactory factory(rows.frt, rows.sch);
        factory.loadFile(file);
        (void)factory.genFirInfo();
        int errors = 0;
        QString summary;
        (void)factory.validateXml(errors, summary);
        (void)factory.validateDaneAutoryzujace(errors, summary);
    });
    return 0;
}
