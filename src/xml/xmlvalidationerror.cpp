#include "xml/xmlvalidationerror.h"

namespace tarvo {
namespace {

QString param(const XmlValidationError& error, int index)
{
    return index < error.params.size() ? error.params[index] : QString();
}

QString facetDescription(const XmlValidationError& error)
{
    const QString facet = param(error, 1);
    // A name counts when the parameter begins with it.
    const std::pair<const char*, const char*> descriptions[] = {
        {"totalDigits", "Niepoprawna ilość cyfr."},
        {"fractionDigits", "Niepoprawna ilość cyfr po przecinku."},
        {"pattern", "Wartośc niezgodna z wzorcem."},
        {"enumeration", "Wartość spoza dopuszczalnych wartości."},
        {"maxInclusive", "Wartość spoza zakresu."},
        {"minInclusive", "Wartość spoza zakresu."},
        {"maxLength", "Wartośc przekracza dopuszczalną długość."},
    };
    for (const auto& [name, description] : descriptions)
        if (facet.startsWith(QLatin1String(name)))
            return description;
    if (facet.startsWith(u"minLength"))
        return param(error, 0).isEmpty() ? "Element nie może być pusty." : "Wartość zbyt krótka.";
    return "Niepoprawna wartość.";
}

QString dataTypeDescription(const XmlValidationError& error)
{
    const QString type = param(error, 1);
    if (type.startsWith(u"date"))
        return "Nieprawidłowy typ wartości. Oczekiwano daty.";
    if (type.startsWith(u"integer"))
        return "Nieprawidłowy typ wartości. Oczekiwano liczby całkowitej.";
    return "Nieprawidłowy typ wartości.";
}

} // namespace

QString xmlErrorDescription(const XmlValidationError& error)
{
    if (error.code == QLatin1String(errorcode::facet))
        return facetDescription(error);
    if (error.code == QLatin1String(errorcode::dataType))
        return dataTypeDescription(error);
    if (error.code == QLatin1String(errorcode::unique))
        return "Wartość musi być unikalna.";
    if (error.code == QLatin1String(errorcode::contentModel))
        return "Nieprawidłowa struktura dokumentu.";
    return "Nieznany kod błędu - " + error.code;
}

QString xmlErrorSummary(const QList<XmlValidationError>& errors)
{
    QString summary;
    for (const XmlValidationError& error : errors)
        summary += "Element: " + error.nodepath + "\rOpis: " + xmlErrorDescription(error) + "\r" + error.reason + "\r";
    return summary;
}

} // namespace tarvo
