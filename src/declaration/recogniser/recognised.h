// What the recogniser reads out of a Ministry XML declaration.
#pragma once

#include <QDate>
#include <QString>

namespace tarvo::declaration {

/// The taxpayer (the first subject) as one reader leaves it.
struct Taxpayer {
    /// "1" a person other than a natural person, "2" a natural person; empty for the readers that do not tell.
    QString firrodzaj;
    QString firnip;
    QString firnazwa;
    QString firregon;
    QString firimie;
    QString firnazwisko;
    QDate firdataur;
    QString firpesel;
    QString firimieojca;
    QString firimiematki;
    QString firmiejsceurodzenia;
    /// For display: surname, a blank and first name of a natural person, the full name otherwise.
    QString firma;

    friend bool operator==(const Taxpayer&, const Taxpayer&) = default;
};

struct TaxpayerAddress {
    QString firkodkraju;
    QString firwojewodztwo;
    QString firpowiat;
    QString firgmina;
    QString firulica;
    QString firnrdomu;
    QString firnrlokalu;
    QString firmiejscowosc;
    QString firkodpocztowy;
    QString firpoczta;

    friend bool operator==(const TaxpayerAddress&, const TaxpayerAddress&) = default;
};

/// The second subject: a natural person fills name, surname, birth date and PESEL, another person name and REGON.
struct SecondSubject {
    QString podnip;
    QString podimie;
    QString podnazwisko;
    QDate poddataur;
    QString podpesel;
    QString podnazwa;
    QString podregon;

    friend bool operator==(const SecondSubject&, const SecondSubject&) = default;
};

/// Everything that one load recognised. All is empty until the step that fills it has run.
struct Recognised {
    // The form.
    QString typ;
    /// Two digits: "07".
    QString wersja;
    QString kodsystemowy;
    /// Empty when the document names none.
    QString wersjaschemy;
    /// Of the root element; empty when it has none.
    QString formnamespace;

    // The registry and the schema table.
    QString grupa;
    /// The window module.
    QString form;
    bool wysylka = false;
    /// Location of the form's root schema.
    QString schema;
    /// The loaded root element, without XML declaration or white space between elements: what validation checks.
    QString xml;

    // The period.
    QString okres;
    QString okrestxt;

    // The subjects.
    Taxpayer podmiot1;
    /// The code of the tax office from the header.
    QString firkodurzedu;
    TaxpayerAddress adres;
    SecondSubject podmiot2;

    /// The company XML FIRMA built from the taxpayer.
    QString firinfo;

    bool hasdaneautoryzujace = false;
    /// "A" authorising data, "V" those of the VAP kind, empty for none.
    QString sigtype;

    friend bool operator==(const Recognised&, const Recognised&) = default;
};

} // namespace tarvo::declaration
