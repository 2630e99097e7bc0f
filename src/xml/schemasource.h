// Where schemas come from when a document is checked: never the network, only texts that the application holds.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace tarvo {

/// The schema texts by address. Addresses compare whole and without regard to case: "…/Typy_v3.xsd" is neither
/// "…/Typy_v3.xsd.bak" nor "…/Typy_v3".
class SchemaSource {
public:
    virtual ~SchemaSource() = default;
    virtual std::optional<QByteArray> schemaText(const QString& address) const = 0;
};

/// Schemas held in memory.
class SchemaSet : public SchemaSource {
public:
    void add(const QString& address, const QByteArray& text);
    std::optional<QByteArray> schemaText(const QString& address) const override;

private:
    QHash<QString, QByteArray> texts_;
};

/// Schema files in a folder, found through a catalogue in the OASIS XML catalogue form: its "uri" entries map one
/// address to a file, its "rewriteURI" entries the addresses under a start to the files under a prefix (the longest
/// start wins). Relative files are in the catalogue's folder, and no address reaches a file outside it.
class SchemaCatalogue : public SchemaSource {
public:
    /// Raises when the catalogue cannot be read.
    explicit SchemaCatalogue(const QString& catalogueFile);
    std::optional<QByteArray> schemaText(const QString& address) const override;
    /// The file for the address, empty when the catalogue has none.
    QString fileFor(const QString& address) const;

private:
    struct Rewrite {
        QString start;
        QString prefix;
    };

    QString folder_;
    QHash<QString, QString> files_;
    std::vector<Rewrite> rewrites_;
};

} // namespace tarvo
