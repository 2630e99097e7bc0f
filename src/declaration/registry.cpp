/*
 * Accepts form definitions whose names all resolve, and finds the accepted ones by type and
 * version. Registration moves the form into shared ownership, compiles its rules, then tries its
 * pages and XML mappings against one resolver; what these checks compile is thrown away, since
 * only a raised Error matters. A form joins the list after its last check, so a failure leaves the
 * registry as it was.
 */
#include "declaration/registry.h"

#include "core/error.h"
#include "declaration/resolver.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvo::declaration {
namespace {

QString title(const FormInfo& info)
{
    return QStringLiteral("%1 (%2)").arg(info.type).arg(info.version);
}

// Resolves the names the page uses and discards the results. Errors in the page's own conditions
// carry the page name; errors in a box add its cursor and field, as in "c_form.p30".
void checkPage(const Page& page, const FormResolver& resolver)
{
    try {
        for (const Expr* condition : conditionsOf(page))
            condition->compile(resolver);
    } catch (const Error& error) {
        throw Error(QStringLiteral("strona %1: %2").arg(page.name, error.message()));
    }
    for (const Box* box : boxesOf(page)) {
        const QString name = box->field().cursor() + u'.' + box->field().name();
        try {
            resolver.field(resolver.cursor(box->field().cursor()), box->field().name());
            for (const auto& condition : {box->visibleWhen(), box->enabledWhen()})
                if (condition)
                    condition->compile(resolver);
            for (const Warning& warning : box->warnings()) {
                warning.condition.compile(resolver);
                if (warning.description)
                    warning.description->compile(resolver);
            }
        } catch (const Error& error) {
            throw Error(QStringLiteral("strona %1, pole %2: %3").arg(page.name, name, error.message()));
        }
    }
}

void checkOwnXml(const Form& form)
{
    if (!form.ownXml())
        return;
    const OwnXml& own = *form.ownXml();
    try {
        own.mapping().check(form.main());
        for (const auto& [variant, older] : own.olderVariants())
            older.mapping.check(form.main());
    } catch (const Error& error) {
        throw Error(QStringLiteral("dokument własny: %1").arg(error.message()));
    }
    // Order and attachments are compared both ways: each key in the order must be an attachment,
    // and each attachment needs an own version and, unless the order is empty, a place in it. With
    // attachments A, B and C, the order A, B raises for C.
    for (const QString& key : own.order())
        if (!form.attachment(key))
            throw Error(QStringLiteral("dokument własny: Formularz nie ma załącznika %1.").arg(key));
    for (const Attachment& attachment : form.attachments()) {
        // A kind that the document leaves out would be lost at the first save.
        if (attachment.kind().ownVersion().isEmpty()
            || (!own.order().isEmpty() && !own.order().contains(attachment.key())))
            throw Error(QStringLiteral("dokument własny nie zapisuje załącznika %1.").arg(attachment.key()));
        try {
            attachment.kind().ownMapping().check(attachment.kind().layout());
        } catch (const Error& error) {
            throw Error(QStringLiteral("załącznik %1 w dokumencie własnym: %2").arg(attachment.key(), error.message()));
        }
    }
}

} // namespace

Registry& Registry::add(Form form)
{
    const FormInfo& info = form.info();
    if (std::ranges::any_of(forms_, [&](const RegisteredForm& known) {
            return known.form->info().type == info.type && known.form->info().version == info.version;
        }))
        throw Error(QStringLiteral("Registry(): Formularz %1 jest już zarejestrowany.").arg(title(info)));

    // The form gets its lasting place before anything is built from it, because the resolver keeps
    // a reference to it. From here on info refers to a moved-from object, so the handler below
    // takes the title from shared. RuleSet can stand outside the try: its errors name the form
    // themselves.
    auto shared = std::make_shared<const Form>(std::move(form));
    auto rules = std::make_shared<const RuleSet>(*shared);
    try {
        const FormResolver resolver(*shared);
        checkPage(shared->page(), resolver);
        checkOwnXml(*shared);
        if (shared->companyMapping())
            shared->companyMapping()->check(shared->main());
        if (shared->ministryXml())
            ministry::check(*shared->ministryXml(), resolver);
        for (const Attachment& attachment : shared->attachments())
            checkPage(attachment.page(), resolver);
    } catch (const Error& error) {
        throw Error(QStringLiteral("Registry(): %1, %2").arg(title(shared->info()), error.message()));
    }
    forms_.push_back({std::move(shared), std::move(rules)});
    return *this;
}

// The reference points into the vector, so a later add can invalidate it; a copy of the
// RegisteredForm shares ownership and stays good.
const RegisteredForm& Registry::find(const QString& type, int version) const
{
    const auto found = std::ranges::find_if(forms_, [&](const RegisteredForm& known) {
        return known.form->info().type == type && known.form->info().version == version;
    });
    if (found == forms_.end())
        throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
    return *found;
}

const RegisteredForm& Registry::newest(const QString& type) const
{
    const RegisteredForm* newest = nullptr;
    // No two candidates tie, since add refuses a repeated type and version.
    for (const RegisteredForm& known : forms_)
        if (known.form->info().type == type && (!newest || known.form->info().version > newest->form->info().version))
            newest = &known;
    if (!newest)
        throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
    return *newest;
}

store::FormType Registry::row(const Form& form)
{
    const FormInfo& info = form.info();
    QStringList names;
    for (const Attachment& attachment : form.attachments())
        names << attachment.key();
    // Lowercased first, because the pattern drops capitals: type "VAT-7" in version 9 gives "vat7"
    // and "09", so the module is "vat7_09". The width pads short versions but cuts none, so 100
    // stays "100".
    QString module = info.type.toLower();
    module.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    const QString version = QStringLiteral("%1").arg(info.version, 2, 10, QChar(u'0'));
    return {info.type, version, info.group, info.description, info.validFrom, info.validTo, info.basis,
        !form.attachments().empty(), names.join(u';'), info.filedElectronically, info.archived,
        module + u'_' + version};
}

} // namespace tarvo::declaration
