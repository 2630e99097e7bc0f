// A small form that uses each feature of the engine once, as the forty real ones use them.
#pragma once

#include "declaration/declaration.h"
#include "declaration/dictionaries.h"
#include "printers.h"

#include <QHash>

namespace tarvo::declaration::test {

/// The toy form: boxes p1 to p12, a kind ITEM of many sheets, EXTRA and ORD of one sheet each.
const Form& toyForm();
const RuleSet& toyRules();

/// Two countries and one tax office.
class ToyDictionaries : public Dictionaries {
public:
    QString find(const QString& dictionary, const QString& code, const QString& column) const override;
};

/// Two generations of its Ministry document.
ministry::MinistryXml toyMinistryXml();

/// A new toy declaration over the toy dictionaries.
Declaration toyDeclaration();

} // namespace tarvo::declaration::test
