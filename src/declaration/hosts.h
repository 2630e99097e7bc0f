// The two hosts under whose addresses the Ministry's documents, namespaces and schemas are published.
#pragma once

#include <QString>

namespace tarvo::declaration::hosts {

/// The state registry of document templates: the namespaces and schemas of the forms and of the common structures,
/// by path, as "wzor/2014/01/02/1446/".
inline QString templateRegistry(const QString& path = {})
{
    return QStringLiteral("http://crd.gov.pl/") + path;
}

/// The Ministry's e-declaration portal: the older form schemas and the signature namespace of the authorising data.
inline QString eFilingPortal(const QString& path = {})
{
    return QStringLiteral("http://e-deklaracje.mf.gov.pl/") + path;
}

/// The namespace in which authorising data stand beside a declaration that is sent without a qualified signature.
inline QString signatureNamespace()
{
    return eFilingPortal(QStringLiteral("Repozytorium/Definicje/Podpis/"));
}

} // namespace tarvo::declaration::hosts
