// Which readers take the taxpayer, the address and the second subject out of a declaration of a system code.
#pragma once

#include <QString>

#include <initializer_list>
#include <span>

namespace tarvo::declaration {

/// The names of the three readers; an empty name reads nothing. Most are the names of the schema types that the
/// subject is written in.
struct SubjectRules {
    QString podmiot1;
    QString adres;
    QString podmiot2;

    friend bool operator==(const SubjectRules&, const SubjectRules&) = default;
};

/// A system code with a schema version: nullptr stands for a document that names none, "*" for any.
struct SubjectRuleCode {
    const char* kodSystemowy;
    const char* wersjaSchemy;
};

struct SubjectRuleRow {
    const char* podmiot1;
    const char* adres;
    const char* podmiot2;
    std::initializer_list<SubjectRuleCode> codes;
};

/// Every row, in its order.
std::span<const SubjectRuleRow> subjectRuleTable();

/// The row of the system code, compared whole, and of the schema version; no readers when no row holds them.
SubjectRules subjectRules(const QString& kodSystemowy, const QString& wersjaSchemy);

} // namespace tarvo::declaration
