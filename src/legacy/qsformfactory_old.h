// The earlier recogniser of Ministry XML declarations. It tells the same form, period and authorising data as the
// live one, with the same messages, but reads the taxpayer, the second subject and the tax office by fixed readers
// chosen by whether the root element has a namespace, builds the company XML straight from the document, and keeps
// what an earlier load left in every result that a failed load does not reach.
#pragma once

#include "declaration/recogniser/recognised.h"
#include "declaration/recogniser/tables.h"
#include "declaration/recogniser/windows.h"

#include <QDate>
#include <QString>

#include <memory>

namespace tarvo {
class QsXml;
}

namespace tarvo::legacy {

/// The live recogniser's results but for the taxpayer's kind, parents' names, place of birth and address, which a
/// caller finds only in the company XML.
struct RecognisedOld {
    QString typ;
    QString wersja;
    QString kodsystemowy;
    QString wersjaschemy;
    QString formnamespace;
    QString grupa;
    QString form;
    bool wysylka = false;
    QString schema;
    QString xml;

    QString okres;
    QString okrestxt;

    // The taxpayer.
    QString firma;
    QString firnip;
    QString firimie;
    QString firnazwisko;
    QDate firdataur;
    QString firpesel;
    QString firnazwa;
    QString firregon;
    QString firkodurzedu;

    declaration::SecondSubject podmiot2;

    /// The company XML FIRMA, with the taxpayer's short name in its root's ID.
    QString firinfo;

    bool hasdaneautoryzujace = false;
    QString sigtype;

    friend bool operator==(const RecognisedOld&, const RecognisedOld&) = default;
};

class QsFormFactoryOld {
public:
    /// Opens both tables; raises "xmlValidator.dataCheck: FRT: " or "…: SCH: " with the reason.
    QsFormFactoryOld(declaration::FormTypeRegistry& frt, declaration::SchemaTable& sch);
    QsFormFactoryOld(const QsFormFactoryOld&) = delete;
    QsFormFactoryOld& operator=(const QsFormFactoryOld&) = delete;

    void loadFile(const QString& file);
    void loadXml(const QString& xml);
    /// After a failed load, what the steps before the failure found, and the previous load's values in the rest.
    const RecognisedOld& recognised() const { return result_; }

    // The steps of a load, on the loaded document, in this order.
    void parseXml(QsXml& document);
    /// Raises "Dokument XML nie zawiera deklaracji." without a type or version; sets no result.
    void getFormTypWer(
        QsXml& document, QString& typ, QString& wersja, QString& kodSystemowy, QString& wersjaSchemy) const;
    void getFormOkres(QsXml& document, const QString& kodSystemowy, QString& okres, QString& okrestxt) const;
    void getFormFirma(QsXml& document);
    void getFormUs(QsXml& document);
    void getFormFirmaXml(QsXml& document);
    void getFormPodatnik(QsXml& document);
    void checkDaneAutoryzujace(QsXml& document);

    /// A shorter company XML of a root named Deklaracja: no tax office and no short name; empty for another root.
    QString getFormFirmaXmlOld(QsXml& document) const;

    // As the live recogniser.
    bool validateXml(int& errCnt, QString& errDesc) const;
    bool validateDaneAutoryzujace(int& errCnt, QString& errDesc) const;
    std::unique_ptr<declaration::RegisteredWindow> doForm(declaration::WindowOpener& windows) const;
    std::unique_ptr<declaration::RegisteredWindow> doForm(
        declaration::WindowOpener& windows, const QString& typ, const QString& wer = {}) const;
    std::unique_ptr<declaration::RegisteredWindow> doUpo(
        declaration::WindowOpener& windows, const QString& wer = {}) const;

private:
    // The readers of a root without a namespace (1) and with one (2).
    void getFormFirma1(QsXml& document);
    void getFormFirma2(QsXml& document);
    QString getFormFirmaXml1(QsXml& document) const;
    QString getFormFirmaXml2(QsXml& document) const;
    void getFormPodatnik1(QsXml& document);
    void getFormPodatnik2(QsXml& document);

    declaration::FormTypeRegistry& frt_;
    declaration::SchemaTable& sch_;
    RecognisedOld result_;
};

} // namespace tarvo::legacy
