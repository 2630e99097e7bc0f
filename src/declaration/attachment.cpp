/*
 * Describes attachments through chained setters that store their arguments and return the same
 * object. Header copies accumulate over calls in the order given, while every other setter
 * replaces what an earlier call stored.
 */
#include "declaration/attachment.h"

namespace tarvo::declaration {

AttachmentKind::AttachmentKind(const QString& key, Layout layout, Sheets sheets)
    : key_(key)
    , layout_(std::move(layout))
    , sheets_(sheets)
{
}

AttachmentKind& AttachmentKind::ownXml(const QString& version, std::vector<XmlEntry> entries)
{
    ownVersion_ = version;
    ownMapping_ = XmlMapping(std::move(entries));
    return *this;
}

// The kind must not be null, since kind() and key() dereference it; sharing ownership keeps it
// alive as long as the attachment.
Attachment::Attachment(std::shared_ptr<const AttachmentKind> kind, const QString& name)
    : kind_(std::move(kind))
    , name_(name)
{
}

Attachment& Attachment::page(Page page)
{
    page_ = std::move(page);
    return *this;
}

Attachment& Attachment::report(const QString& report)
{
    report_ = report;
    return *this;
}

Attachment& Attachment::copy(const QStringList& fields)
{
    for (const QString& field : fields)
        copies_.push_back({field, f(field)});
    return *this;
}

Attachment& Attachment::copy(const QString& field, const Expr& value)
{
    copies_.push_back({field, value});
    return *this;
}

// Both values are set together, so a later call that leaves out `more` puts it back to 0.
Attachment& Attachment::countInto(const QString& mainField, int more)
{
    countField_ = mainField;
    countedBeside_ = more;
    return *this;
}

Attachment& Attachment::numberInto(const QString& field, int first)
{
    numberField_ = field;
    firstNumber_ = first;
    return *this;
}

Attachment& Attachment::totalInto(const QString& field)
{
    totalField_ = field;
    return *this;
}

} // namespace tarvo::declaration
