// Recognising the form of a declaration from its header.
#include "declaration/recogniser/formheader.h"

#include "core/error.h"
#include "declaration/recogniser/namespaces.h"
#include "xml/qsxml.h"

#include <QRegularExpression>

namespace tarvo::declaration {
namespace {

/// The system codes whose form type or version the header does not tell apart: the annual variants, and forms whose
/// code differs from their type.
struct CodedForm {
    const char* kodSystemowy;
    const char* typ;
    const char* wersja;
};

// clang-format off
constexpr CodedForm codedForms[] = {
    {"IFT-1 (7)", "IFT-1", "07"}, {"IFT-1 (8)", "IFT-1", "08"}, {"IFT-1 (9)", "IFT-1", "09"},
    {"IFT-1 (10)", "IFT-1", "10"},
    {"IFT-1R (7)", "IFT-1R", "07"}, {"IFT-1R (8)", "IFT-1R", "08"}, {"IFT-1R (9)", "IFT-1R", "09"},
    {"IFT-1R (10)", "IFT-1R", "10"},
    {"IFT-2 (4)", "IFT-2", "04"}, {"IFT-2 (5)", "IFT-2", "05"}, {"IFT-2R (4)", "IFT-2R", "04"},
    {"IFT-2R (5)", "IFT-2R", "05"},
    {"IFT-3 (4)", "IFT-3", "04"}, {"IFT-3 (5)", "IFT-3", "05"}, {"IFT-3 (6)", "IFT-3", "06"},
    {"IFT-3R (4)", "IFT-3R", "04"}, {"IFT-3R (5)", "IFT-3R", "05"}, {"IFT-3R (6)", "IFT-3R", "06"},
    {"PIT-6 (8)", "PIT-6", "08"}, {"PIT-6 (9)", "PIT-6", "09"}, {"PIT-6 (10)", "PIT-6", "10"},
    {"PIT-6L (8)", "PIT-6L", "08"}, {"PIT-6L (9)", "PIT-6L", "09"}, {"PIT-6L (10)", "PIT-6L", "10"},
    {"PIT-11 (16)", "PIT-11", "16"}, {"PIT-11 (17)", "PIT-11", "17"}, {"PIT-11 (18)", "PIT-11", "18"},
    {"PIT-11 (19)", "PIT-11", "19"}, {"PIT-11 (20)", "PIT-11", "20"},
    {"PIT11K (16)", "PIT-11K", "16"}, {"PIT11K (17)", "PIT-11K", "17"}, {"PIT11K (18)", "PIT-11K", "18"},
    {"PIT11K (19)", "PIT-11K", "19"}, {"PIT11K (20)", "PIT-11K", "20"},
    {"PIT16Z (10)", "PIT-16", "09"}, {"PIT16Z (11)", "PIT-16", "10"},
};
// clang-format on

/// A variant as a whole number in at least two digits; what is no number counts as 0.
QString twoDigits(const QString& variant)
{
    static const QRegularExpression leading(R"(^\s*[+]?(\d+))");
    const QRegularExpressionMatch match = leading.match(variant);
    const qulonglong number = match.hasMatch() ? match.captured(1).toULongLong() : 0;
    return QString::number(number).rightJustified(2, u'0');
}

QString text(const QsXml& document, const QString& path)
{
    return document.getNodeText(path).text();
}

FormHeader readHeader(QsXml& document, const QString& formNamespace)
{
    if (document.selectNode("/Dokument/TrescDokumentu/Wartosc/Naglowek")) {
        const QString typ = text(document, "KodFormularza");
        const QString variant = text(document, "WariantFormularza");
        return {typ, twoDigits(variant), typ + " (" + variant + ")", text(document, "WersjaSchemy")};
    }
    // Compared whole: a namespace that merely begins like it is another form's.
    if (formNamespace == ns::ceidg1())
        return {"CEIDG-1", "01", "CEIDG-1 (1)", {}};

    const QString kod = text(document, "/*/Naglowek/KodFormularza/@kodSystemowy");
    const QString wersjaSchemy = text(document, "/*/Naglowek/KodFormularza/@wersjaSchemy");
    for (const CodedForm& form : codedForms)
        if (kod.startsWith(QLatin1StringView(form.kodSystemowy)))
            return {form.typ, form.wersja, kod, wersjaSchemy};
    return {text(document, "/*/Naglowek/KodFormularza"), twoDigits(text(document, "/*/Naglowek/WariantFormularza")),
        kod, wersjaSchemy};
}

} // namespace

FormHeader readFormHeader(QsXml& document, const QString& formNamespace)
{
    FormHeader header = readHeader(document, formNamespace);
    if (header.typ.trimmed().isEmpty() || header.wersja.isEmpty())
        throw Error("Dokument XML nie zawiera deklaracji.");
    return header;
}

} // namespace tarvo::declaration
