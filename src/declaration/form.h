// The definition of one form type and version: its registry row, its cursors, its attachments and its rules.
#pragma once

#include "declaration/attachment.h"
#include "declaration/ministry.h"
#include "declaration/ownxml.h"
#include "declaration/page.h"
#include "declaration/rule.h"

#include <QDate>

#include <functional>
#include <optional>

namespace tarvo::declaration {

/// What a declaration window presets on its print job, beside the report templates.
struct PrintPresets {
    /// The title of the print job, as "Zeznanie CIT-8"; the print engine's own when empty.
    QString title;
    /// 2: both sides, turned along the long edge; the print engine's own is 1.
    int duplex = 1;
    /// The bands that the templates mark for it are turned onto the page.
    bool rotatesBands = false;
};

/// What the form-type registry holds of a form, and the window shows of it.
struct FormInfo {
    /// `typ`, as "CIT-8".
    QString type;
    /// `wer`; stored as two digits.
    int version = 0;
    /// `WARIANT` of the own document; 0 for the older forms, whose document has none.
    int variant = 1;
    /// `grupa`, as "CIT".
    QString group;
    /// `form_nazwa`: the main document's name, as "Zeznanie CIT-8".
    QString name;
    /// `opis`: the long description.
    QString description;
    /// `podstawa`: the legal basis.
    QString basis;
    /// `okresod`, `okresdo`: the periods the version serves.
    QDate validFrom;
    QDate validTo;
    /// `mf`: can be filed electronically.
    bool filedElectronically = false;
    /// `arch`: superseded.
    bool archived = false;
    /// The report template of the main document.
    QString report;
    /// The description proposed on the first save, as "Zeznanie".
    QString documentName;
    /// The older forms report a box on every exit from it, changed or not.
    bool reportsEveryExit = false;
    /// An older window: its totals follow only the boxes left, so a new, filled or copied declaration computes
    /// nothing; it carries the menu "mnuForm_old" and the toolbar "tbrForm_old".
    bool olderStyle = false;
    PrintPresets print;
};

class Form {
public:
    Form(FormInfo info, Layout main);

    const FormInfo& info() const { return info_; }
    const Layout& main() const { return main_; }
    const std::vector<Attachment>& attachments() const { return attachments_; }
    const Attachment* attachment(const QString& key) const;
    const std::vector<Rule>& rules() const { return rules_; }
    const Page& page() const { return page_; }
    const std::optional<OwnXml>& ownXml() const { return ownXml_; }
    const std::optional<ministry::MinistryXml>& ministryXml() const { return ministryXml_; }
    /// The period key stored with the declaration: six digits YYYYMM or a year; nothing when the form has none.
    using PeriodKey = std::function<std::optional<QString>(const Row& main)>;
    const PeriodKey& periodKey() const { return periodKey_; }
    /// What a new declaration takes from the company register's `FIRMA/DANE`, or from the element that the form
    /// names, as `FIRMA` for a form that also takes the owner of `FIRMA/OSOBA`.
    const std::optional<XmlMapping>& companyMapping() const { return companyMapping_; }
    const QString& companyPath() const { return companyPath_; }
    /// A report template of the main document that the main row chooses over the registry row's.
    struct ReportChoice {
        QString report;
        std::function<bool(const Row& main)> when;
    };
    const std::vector<ReportChoice>& otherReports() const { return otherReports_; }
    /// The first other report whose condition holds for the row, else the registry row's.
    QString reportFor(const Row& main) const;

    Form& attach(Attachment attachment);
    Form& page(Page page);
    Form& ownXml(OwnXml own);
    Form& ministryXml(ministry::MinistryXml ministry);
    Form& companyMapping(XmlMapping mapping, const QString& path = QStringLiteral("/FIRMA/DANE"));
    Form& periodKey(PeriodKey key);
    Form& reportWhen(const QString& report, std::function<bool(const Row& main)> when);
    /// Rules in the order their dependants run; a list, as clearEachOther gives, counts as its rules in order.
    template <typename... Items>
    Form& rules(const Items&... items)
    {
        (add(items), ...);
        return *this;
    }

    /// The main layout, then one layout an attachment, as a Document takes them.
    std::vector<const Layout*> layouts() const;

private:
    void add(const Rule& rule) { rules_.push_back(rule); }
    void add(const std::vector<Rule>& rules) { rules_.insert(rules_.end(), rules.begin(), rules.end()); }

    FormInfo info_;
    Layout main_;
    std::vector<Attachment> attachments_;
    std::vector<Rule> rules_;
    Page page_;
    std::optional<OwnXml> ownXml_;
    std::optional<ministry::MinistryXml> ministryXml_;
    std::optional<XmlMapping> companyMapping_;
    QString companyPath_;
    PeriodKey periodKey_;
    std::vector<ReportChoice> otherReports_;
};

/// The year and month of a date field as YYYYMM; six blanks when the date is empty.
Form::PeriodKey monthOf(const QString& dateField);

} // namespace tarvo::declaration
