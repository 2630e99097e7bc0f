// Attachment kinds, and how a form carries them: its names, its header copies, its counts and numbers of sheets.
#pragma once

#include "declaration/layout.h"
#include "declaration/page.h"
#include "declaration/rule.h"
#include "declaration/xmlmap.h"

#include <memory>

namespace tarvo::declaration {

/// What every form that carries the kind shares: its key, its cursor's layout and whether it has several sheets.
class AttachmentKind {
public:
    enum class Sheets { One, Many };

    AttachmentKind(const QString& key, Layout layout, Sheets sheets);

    /// As "CIT-D" or "CIT-ST/A"; matched exactly.
    const QString& key() const { return key_; }
    const Layout& layout() const { return layout_; }
    bool many() const { return sheets_ == Sheets::Many; }

    /// The `ZALACZNIK` of the own document: its `WERSJA` and its elements, which carry none of the header copies.
    AttachmentKind& ownXml(const QString& version, std::vector<XmlEntry> entries);
    const QString& ownVersion() const { return ownVersion_; }
    const XmlMapping& ownMapping() const { return ownMapping_; }

private:
    QString key_;
    Layout layout_;
    Sheets sheets_;
    QString ownVersion_;
    XmlMapping ownMapping_{{}};
};

/// A field of a sheet that the rules keep equal to a value of the main document.
struct HeaderCopy {
    QString field;
    Expr value;
};

/// One kind as a form carries it.
class Attachment {
public:
    Attachment(std::shared_ptr<const AttachmentKind> kind, const QString& name);

    const AttachmentKind& kind() const { return *kind_; }
    const QString& key() const { return kind_->key(); }
    /// Shown in the attachment lists and as the caption, as "Informacja CIT-D".
    const QString& name() const { return name_; }
    const Page& page() const { return page_; }
    const QString& report() const { return report_; }
    const std::vector<HeaderCopy>& copies() const { return copies_; }
    const QString& countField() const { return countField_; }
    int countedBeside() const { return countedBeside_; }
    const QString& numberField() const { return numberField_; }
    int firstNumber() const { return firstNumber_; }
    const QString& totalField() const { return totalField_; }

    Attachment& page(Page page);
    Attachment& report(const QString& report);
    /// The main field of the same name, into every sheet.
    Attachment& copy(const QStringList& fields);
    /// A value of the main document under another name, or made from several fields.
    Attachment& copy(const QString& field, const Expr& value);
    /// The main field that holds the number of sheets; kinds that name the same field are counted together. `more`
    /// counts documents that are no sheet of the kind, as a main document that is the first of its copies.
    Attachment& countInto(const QString& mainField, int more = 0);
    /// The field of each sheet that holds its place among the sheets of the kind.
    Attachment& numberInto(const QString& field, int first = 1);
    /// The field of each sheet that holds the number of sheets of the kind.
    Attachment& totalInto(const QString& field);

private:
    std::shared_ptr<const AttachmentKind> kind_;
    QString name_;
    Page page_;
    QString report_;
    std::vector<HeaderCopy> copies_;
    QString countField_;
    int countedBeside_ = 0;
    QString numberField_;
    int firstNumber_ = 1;
    QString totalField_;
};

} // namespace tarvo::declaration
