// Loading a declaration and the steps that recognise its form, period, subjects and authorising data.
#include "declaration/recogniser/qsformfactory.h"

#include "core/error.h"
#include "declaration/recogniser/companyxml.h"
#include "declaration/recogniser/formheader.h"
#include "declaration/recogniser/namespaces.h"
#include "declaration/recogniser/periodrules.h"
#include "declaration/recogniser/subjectreaders.h"
#include "declaration/recogniser/subjectrules.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

template <typename Table>
void openTable(Table& table, const char* alias)
{
    try {
        table.open();
    } catch (const Error& error) {
        throw Error(QString("xmlValidator.dataCheck: %1: %2").arg(alias, error.message()));
    }
}

} // namespace

QsFormFactory::QsFormFactory(FormTypeRegistry& frt, SchemaTable& sch)
    : frt_(frt)
    , sch_(sch)
{
    openTable(frt_, "FRT");
    openTable(sch_, "SCH");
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
    document.selectRoot();
    document.clearSelectionNamespaces();
    result_.formnamespace = document.nodeNamespace();
    if (!result_.formnamespace.isEmpty())
        document.addDefaultSelectionNamespace(result_.formnamespace);
    document.addSelectionNamespace("etd", ns::etd());
    document.addSelectionNamespace("da", ns::podpis());
    document.addSelectionNamespace("adr", ns::adr());
    document.addSelectionNamespace("oso", ns::oso());
    document.addSelectionNamespace("inst", ns::inst());
    document.addSelectionNamespace("meta", ns::meta());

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
    const QString typ = result_.typ;
    const QString wersja = result_.wersja;
    const QString kod = result_.kodsystemowy;

    const std::vector<store::FormType> formTypes = frt_.formTypes();
    const auto registered = std::find_if(formTypes.begin(), formTypes.end(), [&](const store::FormType& row) {
        return unpadded(row.typ) == unpadded(typ) && unpadded(row.wer) == unpadded(wersja);
    });
    if (registered == formTypes.end())
        throw Error(QString("Nieznany formularz: %1 (%2)").arg(typ, wersja));
    result_.grupa = unpadded(registered->grupa);
    result_.form = unpadded(registered->form);
    result_.wysylka = registered->mf;

    // Type, version and system code compare whole, so that no form takes the schema of a longer-named one; a
    // document that names no system code takes the first schema of its type and version.
    const std::vector<store::SchemaEntry> schemas = sch_.schemas();
    const auto schema = std::find_if(schemas.begin(), schemas.end(), [&](const store::SchemaEntry& row) {
        return row.root && unpadded(row.typ) == unpadded(typ) && unpadded(row.wer) == unpadded(wersja)
            && (kod.isEmpty() || unpadded(row.kod) == unpadded(kod)) && row.wers == result_.wersjaschemy;
    });
    if (schema == schemas.end())
        throw Error(QString("Schema nieznaleziona: %1\\%2\\%3\\%4").arg(typ, wersja, kod, result_.wersjaschemy));
    result_.schema = unpadded(schema->url);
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
    if (document.nodeExists("/*/DaneAutoryzujace") || document.nodeExists("/*/da:DaneAutoryzujace")) {
        result_.hasdaneautoryzujace = true;
        result_.sigtype = "A";
    } else if (document.nodeExists("/*/da:DaneAutoryzujaceVAP")) {
        result_.hasdaneautoryzujace = true;
        result_.sigtype = "V";
    } else {
        result_.hasdaneautoryzujace = false;
        result_.sigtype.clear();
    }
}

} // namespace tarvo::declaration
