// One error that a schema check found, and the Polish texts that the user reads about it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo {

/// The codes of the errors that have a description of their own; any other error keeps the validator's number.
namespace errorcode {
constexpr auto facet = "C00CE169";
constexpr auto dataType = "C00CE201";
constexpr auto unique = "C00CE1A1";
constexpr auto contentModel = "C00CE014";
} // namespace errorcode

struct XmlValidationError {
    /// Eight upper-case hexadecimal digits.
    QString code;
    /// The path of the node in error as the validator gives it; may be empty.
    QString xpath;
    /// The validator's own explanation.
    QString reason;
    /// For a facet, the value and the facet's name; for a data type, the value and the type's name.
    QStringList params;
    /// The local name, the path of local names from the root ("/Deklaracja/PozycjeSzczegolowe/P_29", an
    /// attribute's name alone), the text and the schema type of the node in error; empty without one.
    QString nodename;
    QString nodepath;
    QString nodetext;
    QString nodetype;
};

/// The description of an error by its code and parameters, such as "Niepoprawna ilość cyfr.".
QString xmlErrorDescription(const XmlValidationError& error);

/// Three lines an error, each ended by a carriage return: "Element: " and the path, "Opis: " and the description,
/// and the reason. No errors give empty text.
QString xmlErrorSummary(const QList<XmlValidationError>& errors);

} // namespace tarvo
