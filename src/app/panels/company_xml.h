// The company XML FIRMA kept in a company's record: what the register knows of it beyond its names and group.
#pragma once

#include <QDate>
#include <QString>

namespace tarvo::app {

/// The content of one FIRMA document, field by field as the company window shows it.
struct CompanyData {
    QString firma; ///< short name, the root's ID
    QString nip;
    QString regon;
    int rodzaj = 2; ///< 1 a payer that is not a natural person, 2 a natural person, 0 none chosen
    QString nazwa;
    QString krajId = QStringLiteral("PL");
    QString kraj = QStringLiteral("Polska");
    QString wojewodztwo;
    QString powiat;
    QString gmina;
    QString ulica;
    QString nrDomu;
    QString nrLokalu;
    QString miejscowosc;
    QString kod;
    QString poczta;
    QString uskId;
    QString us;
    // The person who prepares the declarations.
    QString tarvoNazwisko;
    QString tarvoImie;
    QString tarvoTelefon;
    // The owner or proxy.
    QString nazwisko;
    QString imie;
    QDate dataUr;
    QString pesel;
    QString imieO;
    QString imieM;
    QString miejsceUr;

    friend bool operator==(const CompanyData&, const CompanyData&) = default;
};

/// Every element, in its order, even when empty; texts trimmed.
QString companyToXml(const CompanyData& data);

/// Reads a FIRMA document into the data: identification, address and owner are replaced (an absent element reads
/// empty), the preparer only when the document has its section. Longer values are cut to their field's width.
/// Raises the document class's error for text that is no XML, and for a date of birth that is no date.
void companyFromXml(const QString& xml, CompanyData& data);

/// The number of characters each text field holds.
namespace companywidth {
constexpr int firma = 30;
constexpr int nip = 13;
constexpr int regon = 14;
constexpr int nazwa = 120;
constexpr int krajId = 2;
constexpr int kraj = 50;
constexpr int region = 40; ///< province, district, municipality, street, town, post office and the persons' fields
constexpr int number = 6;  ///< house and flat numbers, postal code
constexpr int uskId = 4;
constexpr int us = 120;
constexpr int pesel = 11;
} // namespace companywidth

} // namespace tarvo::app
