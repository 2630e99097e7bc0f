#include "xml/schemasource.h"

#include "core/files.h"
#include "xml/qsxml.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo {
namespace {

constexpr auto catalogueNamespace = "urn:oasis:names:tc:entity:xmlns:xml:catalog";

} // namespace

void SchemaSet::add(const QString& address, const QByteArray& text)
{
    texts_.insert(address.toLower(), text);
}

std::optional<QByteArray> SchemaSet::schemaText(const QString& address) const
{
    const auto found = texts_.constFind(address.toLower());
    return found == texts_.cend() ? std::nullopt : std::optional(*found);
}

SchemaCatalogue::SchemaCatalogue(const QString& catalogueFile)
    : folder_(QFileInfo(catalogueFile).absolutePath())
{
    QsXml catalogue;
    catalogue.loadFile(catalogueFile);
    catalogue.addSelectionNamespace("c", catalogueNamespace);
    catalogue.selectRoot();
    while (catalogue.readNext("c:uri"))
        files_.insert(catalogue.getAttribute("name").text().toLower(), catalogue.getAttribute("uri").text());
    while (catalogue.readNext("c:rewriteURI"))
        rewrites_.push_back(
            {catalogue.getAttribute("uriStartString").text(), catalogue.getAttribute("rewritePrefix").text()});
}

QString SchemaCatalogue::fileFor(const QString& address) const
{
    QString file = files_.value(address.toLower());
    if (file.isEmpty()) {
        const Rewrite* best = nullptr;
        for (const Rewrite& rewrite : rewrites_)
            if (address.startsWith(rewrite.start, Qt::CaseInsensitive)
                && (!best || rewrite.start.size() > best->start.size()))
                best = &rewrite;
        if (!best)
            return {};
        file = best->prefix + address.mid(best->start.size());
    }
    const QString path = QDir::cleanPath(QDir(folder_).absoluteFilePath(file));
    return path.startsWith(folder_ + u'/') ? path : QString();
}

std::optional<QByteArray> SchemaCatalogue::schemaText(const QString& address) const
{
    const QString file = fileFor(address);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    return readFile(file);
}

} // namespace tarvo
