// The CIT-8 return put together from its record, its attachments and its rules.
#include "forms/cit8/cit8.h"

#include "declaration/document.h"
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;

Form version21()
{
    Form form(info(), mainRecord());
    attachKinds(form);
    form.rules(returnRules(), zoneRules());
    return form;
}

QString periodKey(const Document& document)
{
    const QDate end = document.main()["info_okresdo"].date();
    return end.isNull() ? QString(6, u' ') : end.toString(u"yyyyMM");
}

Printing printing()
{
    return {"Zeznanie CIT-8", 2, true};
}

} // namespace tarvo::forms::cit8
