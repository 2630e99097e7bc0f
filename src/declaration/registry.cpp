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

void checkPage(const Page& page, const FormResolver& resolver)
{
    for (const Box* box : boxesOf(page)) {
        const QString name = box->field().cursor() + u'.' + box->field().name();
        try {
            resolver.field(resolver.cursor(box->field().cursor()), box->field().name());
            for (const auto& condition : {box->visibleWhen(), box->enabledWhen()})
                if (condition)
                    condition->compile(resolver);
        } catch (const Error& error) {
            throw Error(QStringLiteral("strona %1, pole %2: %3").arg(page.name, name, error.message()));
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

    auto shared = std::make_shared<const Form>(std::move(form));
    auto rules = std::make_shared<const RuleSet>(*shared);
    try {
        const FormResolver resolver(*shared);
        checkPage(shared->page(), resolver);
        for (const Attachment& attachment : shared->attachments())
            checkPage(attachment.page(), resolver);
    } catch (const Error& error) {
        throw Error(QStringLiteral("Registry(): %1, %2").arg(title(shared->info()), error.message()));
    }
    forms_.push_back({std::move(shared), std::move(rules)});
    return *this;
}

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
    for (const RegisteredForm& known : forms_)
        if (known.form->info().type == type && (!newest || known.form->info().version > newest->form->info().version))
            newest = &known;
    if (!newest)
        throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
    return *newest;
}

FormTypeRow Registry::row(const Form& form)
{
    const FormInfo& info = form.info();
    QStringList names;
    for (const Attachment& attachment : form.attachments())
        names << attachment.key();
    QString module = info.type.toLower();
    module.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    const QString version = QStringLiteral("%1").arg(info.version, 2, 10, QChar(u'0'));
    return {info.type, version, info.group, info.description, info.validFrom, info.validTo, info.basis,
        !form.attachments().empty(), names.join(u';'), info.filedElectronically, info.archived,
        module + u'_' + version};
}

} // namespace tarvo::declaration
