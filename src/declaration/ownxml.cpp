/*
 * Writes a declaration to the form's own XML and reads it back: a FORM root for the main row, with
 * one ZALACZNIK per sheet under ZALACZNIKI. An OwnXml holds the main row's mapping, the order of
 * the attachments, the way TYP is matched and the mappings of older variants; its setters return
 * the object, so calls can be chained. Sheets go through the mapping of their attachment kind in
 * both directions. Writing and reading raise an Error for a form that has no OwnXml.
 */
#include "declaration/ownxml.h"

#include "core/error.h"
#include "declaration/declaration.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

const QString root = QStringLiteral("/FORM");
const QString sheets = QStringLiteral("/FORM/ZALACZNIKI/ZALACZNIK");

/// The attachment whose key TYP is, or, unless TYP is taken whole, the one with the longest key that TYP begins with.
const Attachment* attachmentFor(const Form& form, const QString& typ, bool whole)
{
    if (whole)
        return form.attachment(typ);
    const Attachment* best = nullptr;
    for (const Attachment& attachment : form.attachments())
        if (typ.startsWith(attachment.key()) && (!best || attachment.key().size() > best->key().size()))
            best = &attachment;
    return best;
}

const OwnXml& ownXmlOf(const Form& form)
{
    if (!form.ownXml())
        throw Error(QStringLiteral("curToXml(): Formularz %1 nie ma własnego dokumentu XML.").arg(form.info().type));
    return *form.ownXml();
}

} // namespace

OwnXml::OwnXml(std::vector<XmlEntry> entries)
    : mapping_(std::move(entries))
{
}

// The list replaces the form's order and also limits it: a kind left out is not written. Each
// entry must be the key of an attachment of the form, as the writer uses what it finds without a
// test.
OwnXml& OwnXml::attachmentOrder(const QStringList& kinds)
{
    order_ = kinds;
    return *this;
}

OwnXml& OwnXml::kindsByWholeType()
{
    byWholeType_ = true;
    return *this;
}

// A second call for the same variant replaces the first.
OwnXml& OwnXml::readsVariant(int variant, std::vector<XmlEntry> entries, bool withAttachments)
{
    older_.insert_or_assign(variant, Variant{XmlMapping(std::move(entries)), withAttachments});
    return *this;
}

QString writeOwnXml(const Declaration& declaration)
{
    const Form& form = declaration.form();
    const OwnXml& own = ownXmlOf(form);
    const Document& document = declaration.document();

    QsXml xml;
    xml.createDocument(QStringLiteral("FORM"));
    xml.addAttribute(QStringLiteral("TYP"), form.info().type);
    xml.addAttribute(QStringLiteral("WERSJA"), form.info().version);
    if (form.info().variant > 0)
        xml.addAttribute(QStringLiteral("WARIANT"), form.info().variant);
    own.mapping().write(xml, document.main());

    QStringList order = own.order();
    if (order.isEmpty())
        for (const Attachment& attachment : form.attachments())
            order << attachment.key();
    bool opened = false;
    for (const QString& key : order) {
        const int cursor = *document.cursorNamed(form.attachment(key)->kind().layout().cursor());
        const AttachmentKind& kind = form.attachment(key)->kind();
        const auto& rows = document.rows(cursor);
        const size_t written = kind.many() ? rows.size() : std::min<size_t>(rows.size(), 1);
        for (size_t sheet = 0; sheet < written; ++sheet) {
            // The wrapper opens with the first sheet written, so a declaration without sheets has
            // no empty ZALACZNIKI; the same flag decides whether it is closed.
            if (!std::exchange(opened, true))
                xml.addElement(QStringLiteral("ZALACZNIKI"));
            xml.addElement(QStringLiteral("ZALACZNIK"));
            xml.addAttribute(QStringLiteral("TYP"), key);
            xml.addAttribute(QStringLiteral("WERSJA"), kind.ownVersion());
            kind.ownMapping().write(xml, rows[sheet]);
            xml.closeElement();
        }
    }
    if (opened)
        xml.closeElement();
    return xml.getXml();
}

void readOwnXml(Declaration& declaration, const QsXml& xml, bool identificationOnly)
{
    const Form& form = declaration.form();
    const OwnXml& own = ownXmlOf(form);
    const int variant =
        int(xml.getNodeText(root + QStringLiteral("/@WARIANT"), QStringLiteral("N")).decimal().toUnits(0));

    // A variant not listed as older is read by the current mapping.
    const auto older = own.olderVariants().find(variant);
    const bool isOlder = older != own.olderVariants().end();
    (isOlder ? older->second.mapping : own.mapping()).read(xml, root, declaration.main(), identificationOnly);
    if (identificationOnly || (isOlder && !older->second.withAttachments))
        return;

    for (int place = 1; xml.nodeExists(QStringLiteral("%1[%2]").arg(sheets).arg(place)); ++place) {
        const QString path = QStringLiteral("%1[%2]").arg(sheets).arg(place);
        const Attachment* attachment =
            attachmentFor(form, xml.getNodeText(path + QStringLiteral("/@TYP")).text(), own.byWholeType());
        // A TYP that matches no attachment is passed over, and so is a further sheet of a kind
        // that allows one, counting sheets the declaration already had.
        if (!attachment || (!attachment->kind().many() && declaration.sheetCount(attachment->key()) > 0))
            continue;
        attachment->kind().ownMapping().read(xml, path, declaration.readSheet(attachment->key()), false);
    }
}

} // namespace tarvo::declaration
