// The application's own document of a declaration, `FORM`, written and read as the form's definition describes it.
#pragma once

#include "declaration/xmlmap.h"

#include <QStringList>

#include <map>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

class Declaration;

/// `FORM` with `TYP`, `WERSJA` and `WARIANT`, the main document's sections (INFO, DANE, the form's own, POLA) and
/// `ZALACZNIKI` with a `ZALACZNIK` a sheet. It is the master copy of a stored declaration, so everything is written.
class OwnXml {
public:
    explicit OwnXml(std::vector<XmlEntry> entries);

    /// The order of the kinds in `ZALACZNIKI`; the form's order when not given.
    OwnXml& attachmentOrder(const QStringList& kinds);
    /// An older layout, read only, chosen by its `WARIANT`; a document without one is variant 0.
    OwnXml& readsVariant(int variant, std::vector<XmlEntry> entries, bool withAttachments);
    /// A sheet's `TYP` names its kind whole: one that only begins with a key is passed over like any unknown kind.
    OwnXml& kindsByWholeType();

    const XmlMapping& mapping() const { return mapping_; }
    const QStringList& order() const { return order_; }
    bool byWholeType() const { return byWholeType_; }

    struct Variant {
        XmlMapping mapping;
        bool withAttachments;
    };
    const std::map<int, Variant>& olderVariants() const { return older_; }

private:
    XmlMapping mapping_;
    QStringList order_;
    std::map<int, Variant> older_;
    bool byWholeType_ = false;
};

/// The document's text, without an XML declaration, so that it begins with "<FORM ". A kind of one sheet writes its
/// first sheet only.
QString writeOwnXml(const Declaration& declaration);

/// Reads the loaded document into the main row, and unless identificationOnly, into new sheets of the kinds that
/// `TYP` names (exactly, or by the longest key that it begins with unless the form takes it whole), in any order;
/// elements of no known kind, and a second sheet of a kind of one, are passed over. Raises what the XML class raises
/// for a value that is no date.
void readOwnXml(Declaration& declaration, const QsXml& xml, bool identificationOnly);

} // namespace tarvo::declaration
