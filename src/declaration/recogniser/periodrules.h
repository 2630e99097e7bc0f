// The period of a declaration, read from its header by a rule that its system code chooses.
#pragma once

#include <QString>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

enum class PeriodRule {
    None,
    Rok,
    RokDT1,
    RokMies,
    RokKwar,
    RokKwarMies,
    OkresDo,
    Data,
    DataORDIN,
    DataCEIDG1,
    DataBiez
};

/// The rule of the first code that the system code begins with; None for a code in no row.
PeriodRule periodRule(const QString& kodSystemowy);

struct Period {
    /// The period key: a year, a year and a month or quarter as written, or six digits of a date's year and month.
    QString okres;
    /// As the user sees it; empty for the rules by date.
    QString okrestxt;
};

/// Reads the period by the rule, from the document with its selection namespaces; raises for a date that is none.
Period readPeriod(const QsXml& document, PeriodRule rule);

} // namespace tarvo::declaration
