// What the e-filing tests share: settings over the test keys, a declaration, files and the xmlsec1 check.
#pragma once

#include "efiling/settings.h"

#include <QByteArray>
#include <QString>

namespace tarvo::efiling::fixtures {

/// Settings that know the SoftHSM card, the registered test key file and the test authority, and no gateway.
EfilingSettings testSettings();

/// A small declaration in a namespace of its own, with Polish letters and a comment.
QString declaration();

QByteArray readFile(const QString& path);
QString writeTemporary(const QString& name, const QByteArray& bytes);

/// What xmlsec1 says of a signed document, checked with the test authority: empty when it verifies.
QString xmlsecProblem(const QString& signedXml, const QString& trusted);

} // namespace tarvo::efiling::fixtures
