// Which page each registered page name stands for.
#include "forms/attachments/pages/pages.h"

#include "core/error.h"

#include <functional>
#include <map>

namespace tarvo::forms::attachments {

using namespace declaration;

// Looks a name up in a fixed table of builder functions and runs the one found, so each call
// builds a new page; an unknown name throws an Error that quotes it.
Page pageNamed(const QString& name)
{
    // Static, so the table is filled once, on the first call; it holds functions, not finished
    // pages.
    static const std::map<QString, std::function<Page()>> pages{
        {"pagCit8o", cit8oPage},
        {"pagCitd", [] { return citdPage(); }},
        {"pagCitst", citstPage},
        {"pagCitsta", citstaPage},
        {"pagSsea", sseaPage},
        {"pagSsera", sseraPage},
        {"pagSser2", sser2Page},
        {"pagSser", sser4Page},
        {"pagSprmt", sprmtPage},
        {"pagIfta", iftaPage},
    };
    const auto found = pages.find(name);
    if (found == pages.end())
        throw Error(QStringLiteral("Brak stron o nazwie %1.").arg(name));
    return found->second();
}

} // namespace tarvo::forms::attachments
