// Loading a declaration and the steps that recognise its form, period, subjects and authorising data.
#include "declaration/recogniser/qsformfactory.h"

#include "declaration/recogniser/companyxml.h"
#include "declaration/recogniser/formheader.h"
#include "declaration/recogniser/lookup.h"
#include "declaration/recogniser/periodrules.h"
#include "declaration/recogniser/subjectreaders.h"
#include "declaration/recogniser/subjectrules.h"
#include "declaration/recogniser/validation.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {

QsFormFactory::QsFormFactory(FormTypeRegistry& frt, SchemaTable& sch)
    : frt_(frt)
    , sch_(sch)
{
    openTables(frt_, sch_);
}

QsFormFactory::~QsFormFactory() = default;

void QsFormFactory::clearAll()
{
    result_ = {};
}

void QsFormFactory::loadFile(const QString& file)
{
    // Nothing of an earlier document may outlive a load that fails, not even at parsing.
    clearAll();
    QsXml document;
    document.loadFile(file);
    parseXml(document);
}

void QsFormFactory::loadXml(const QString& xml)
{
    clearAll();
    QsXml document;
    document.loadXml(xml);
    parseXml(document);
}

void QsFormFactory::parseXml(QsXml& document)
{
    clearAll();
    result_.formnamespace = bindSelectionNamespaces(document);

    getFormTypWer(document);
    getFormMetadata(document);
    getFormOkres(document);
    getFormDane(document);
    result_.firinfo = genFirInfo();
    checkDaneAutoryzujace(document);
}

void QsFormFactory::getFormTypWer(QsXml& document)
{
    const FormHeader header = readFormHeader(document, result_.formnamespace);
    result_.typ = header.typ;
    result_.wersja = header.wersja;
    result_.kodsystemowy = header.kodsystemowy;
    result_.wersjaschemy = header.wersjaschemy;
}

void QsFormFactory::getFormMetadata(QsXml& document)
{
    const store::FormType registered = findFormType(frt_, result_.typ, result_.wersja);
    result_.grupa = unpadded(registered.grupa);
    result_.form = unpadded(registered.form);
    result_.wysylka = registered.mf;

    // A document that names no system code takes the first schema of its type and version.
    const store::SchemaEntry schema =
        findRootSchema(sch_, result_.typ, result_.wersja, result_.kodsystemowy, result_.wersjaschemy);
    result_.schema = unpadded(schema.url);
    result_.xml = document.getXml();
}

void QsFormFactory::getFormOkres(QsXml& document)
{
    const Period period = readPeriod(document, periodRule(result_.kodsystemowy));
    result_.okres = period.okres;
    result_.okrestxt = period.okrestxt;
}

void QsFormFactory::getFormDane(QsXml& document)
{
    const SubjectRules rules = subjectRules(result_.kodsystemowy, result_.wersjaschemy);
    // In this order: the readers of the missing parts read where the others left the document.
    result_.podmiot1 = readTaxpayer(document, rules.podmiot1);
    result_.firkodurzedu = readTaxOfficeCode(document);
    result_.podmiot2 = readSecondSubject(document, rules.podmiot2);
    result_.adres = readAddress(document, rules.adres);
}

QString QsFormFactory::genFirInfo() const
{
    return companyXml(result_.podmiot1, result_.adres, result_.firkodurzedu);
}

void QsFormFactory::checkDaneAutoryzujace(QsXml& document)
{
    const AuthorisingMark mark = authorisingMark(document);
    result_.hasdaneautoryzujace = mark.hasdaneautoryzujace;
    result_.sigtype = mark.sigtype;
}

} // namespace tarvo::declaration
