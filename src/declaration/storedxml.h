// How a declaration's stored texts, a company's data and another declaration fill its document.
#pragma once

#include <QString>

#include <optional>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

class Declaration;

/// Rebuilds the document from the stored texts: the main row back to its defaults, then the own document when there
/// is one (it is the master copy, and the Ministry text is not read), else the Ministry document; the extra-data
/// document `FormEx` is read before the Ministry one. An own text of any other form raises "dataLoadXml():
/// Nieprawidłowa postać dokumentu XML:" and its first 25 characters. Nothing is computed; all of it or nothing is read.
void loadStoredXml(
    Declaration& declaration, const QString& ministryText, const QString& ownText, bool identificationOnly);

/// What a save stores of a declaration.
struct StoredTexts {
    /// `okres`; nothing when the form gives no period key.
    std::optional<QString> period;
    /// `form`: the own document, or `FormEx` for a form without one.
    QString own;
    /// `formmf`: empty when the form writes no Ministry document, and the stored one is then kept.
    QString ministry;
};
StoredTexts textsToStore(const Declaration& declaration);

/// `FormEx`: the contact data of `Info`, for a form that has no own document.
QString writeFormEx(const Declaration& declaration);
/// Each of info_data, info_nazwisko, info_imie and info_telefon that the main cursor has takes its element's value,
/// or keeps its own when the element is missing.
void readFormEx(Declaration& declaration, const QsXml& xml);

/// What the register holds of a company beside its key: `fir.firma`, `fir.nazwa` and the company XML `fir.info`.
struct RegisterCompany {
    QString firma;
    QString nazwa;
    QString info;
};

/// A new declaration filled from the company register. The full name `dane_nazwa` and, where the form has one, the
/// short name `dane_nazwaskr` start from the register's row, so that a company whose `info` is empty, as an older
/// register may hold it, still names the taxpayer; then the form's company mapping reads `FIRMA/DANE` over them, and
/// every main field's dependants run. Filling a declaration that nothing had changed leaves it unchanged; a company
/// XML that does not parse raises and changes nothing.
void fillFromCompany(Declaration& declaration, const RegisterCompany& company);
/// A new declaration filled from another stored one, which counts as a change.
void fillFromDeclaration(
    Declaration& declaration, const QString& ministryText, const QString& ownText, bool identificationOnly);

} // namespace tarvo::declaration
