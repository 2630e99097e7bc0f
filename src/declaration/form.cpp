/*
 * Assembles the definition of a form through chained calls, each of which changes the form and
 * returns it. Attachments and conditional reports accumulate in call order, while the page, the
 * mappings and the period key are single values that a later call replaces. The cursors of the
 * main layout and of the attachments share one set of names, which attach keeps free of
 * duplicates.
 */
#include "declaration/form.h"

#include "core/error.h"
#include "declaration/document.h"

#include <algorithm>

namespace tarvo::declaration {

Form::Form(FormInfo info, Layout main)
    : info_(std::move(info))
    , main_(std::move(main))
{
}

const Attachment* Form::attachment(const QString& key) const
{
    const auto found = std::ranges::find(attachments_, key, &Attachment::key);
    // Points into the attachment list, so a later attach can leave the pointer dangling; null
    // means an unknown key.
    return found == attachments_.end() ? nullptr : &*found;
}

Form& Form::attach(Attachment attachment)
{
    if (this->attachment(attachment.key()))
        throw Error(QStringLiteral("Form(): Rodzaj załącznika %1 jest już zdefiniowany.").arg(attachment.key()));
    const QString& cursor = attachment.kind().layout().cursor();
    const auto layouts = this->layouts();
    // The list starts with the main layout, so an attachment cannot take the main cursor's name
    // either.
    if (std::ranges::find(layouts, cursor, &Layout::cursor) != layouts.end())
        throw Error(QStringLiteral("Form(): Kursor %1 jest już zdefiniowany.").arg(cursor));
    attachments_.push_back(std::move(attachment));
    return *this;
}

Form& Form::page(Page page)
{
    page_ = std::move(page);
    return *this;
}

Form& Form::ownXml(OwnXml own)
{
    ownXml_ = std::move(own);
    return *this;
}

Form& Form::ministryXml(ministry::MinistryXml ministry)
{
    ministryXml_ = std::move(ministry);
    return *this;
}

Form& Form::companyMapping(XmlMapping mapping, const QString& path)
{
    companyMapping_ = std::move(mapping);
    companyPath_ = path;
    return *this;
}

Form& Form::periodKey(PeriodKey key)
{
    periodKey_ = std::move(key);
    return *this;
}

Form& Form::reportWhen(const QString& report, std::function<bool(const Row& main)> when)
{
    otherReports_.push_back({report, std::move(when)});
    return *this;
}

QString Form::reportFor(const Row& main) const
{
    // Conditions are tried in the order of the reportWhen calls, so a narrow one must be added
    // before a broad one that also covers it.
    for (const ReportChoice& choice : otherReports_)
        if (choice.when(main))
            return choice.report;
    return info_.report;
}

Form::PeriodKey monthOf(const QString& dateField)
{
    return [dateField](const Row& main) -> std::optional<QString> {
        const QDate date = main[dateField].date();
        // An empty date still yields a key, six blanks, and not nullopt; 15 March 2014 gives
        // "201403".
        return date.isNull() ? QString(6, u' ') : date.toString(QStringLiteral("yyyyMM"));
    };
}

std::vector<const Layout*> Form::layouts() const
{
    // The caller gets pointers without ownership; the first points into this form, which must
    // outlive the list.
    std::vector<const Layout*> layouts{&main_};
    for (const Attachment& attachment : attachments_)
        layouts.push_back(&attachment.kind().layout());
    return layouts;
}

} // namespace tarvo::declaration
