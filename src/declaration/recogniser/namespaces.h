// The addresses of the Ministry's published schemas and namespaces that the recogniser reads by.
#pragma once

#include "declaration/hosts.h"

namespace tarvo::declaration::ns {

// Namespaces of the state registry of document templates.
inline QString etd()
{
    return hosts::templateRegistry(QStringLiteral("xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/"));
}
inline QString adr()
{
    return hosts::templateRegistry(QStringLiteral("xml/schematy/adres/2009/11/09/"));
}
inline QString oso()
{
    return hosts::templateRegistry(QStringLiteral("xml/schematy/osoba/2009/11/16/"));
}
inline QString inst()
{
    return hosts::templateRegistry(QStringLiteral("xml/schematy/instytucja/2009/11/16/"));
}
inline QString meta()
{
    return hosts::templateRegistry(QStringLiteral("xml/schematy/meta/2009/11/16/"));
}
/// The template of the CEIDG-1 application, which has no header of its own to be recognised by.
inline QString ceidg1()
{
    return hosts::templateRegistry(QStringLiteral("wzor/2011/08/04/640/"));
}

// The Ministry's e-declaration service: authorising data and their schemas.
inline QString podpis()
{
    return hosts::signatureNamespace();
}
inline QString sig2008v1()
{
    return hosts::eFilingPortal(QStringLiteral("Repozytorium/Definicje/Podpis/SIG-2008_v1-1.xsd"));
}
inline QString sig2008v2()
{
    return hosts::eFilingPortal(QStringLiteral("documents/766655/1198691/SIG-2008_v2-0.xsd"));
}
inline QString sigVap()
{
    return hosts::eFilingPortal(QStringLiteral("documents/766655/1198691/SIG-VAP_v1-0.xsd"));
}

} // namespace tarvo::declaration::ns
