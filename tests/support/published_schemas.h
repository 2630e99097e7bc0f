// Schemas of a test's own, found before the published ones of the reference folder's catalogue.
#pragma once

#include "support/folders.h"
#include "xml/schemasource.h"

namespace tarvo::test {

class OwnBeforePublished : public SchemaSource {
public:
    /// Raises when the reference folder holds no catalogue.
    OwnBeforePublished()
        : published_(referenceFile("schemas/catalog.xml"))
    {
    }

    void add(const QString& address, const QByteArray& text) { own_.add(address, text); }

    std::optional<QByteArray> schemaText(const QString& address) const override
    {
        const std::optional<QByteArray> own = own_.schemaText(address);
        return own ? own : published_.schemaText(address);
    }

private:
    SchemaSet own_;
    SchemaCatalogue published_;
};

} // namespace tarvo::test
