// Loading a declaration into the earlier recogniser: the form, its registry and schema rows, the period and the
// authorising data by the live recogniser's rules, the results set step by step without emptying them first.
#include "legacy/qsformfactory_old.h"

#include "core/error.h"
#include "declaration/recogniser/formheader.h"
#include "declaration/recogniser/lookup.h"
#include "declaration/recogniser/periodrules.h"
#include "declaration/recogniser/validation.h"
#include "xml/qsxml.h"

namespace tarvo::legacy {

using declaration::unpadded;

QsFormFactoryOld::QsFormFactoryOld(declaration::FormTypeRegistry& frt, declaration::SchemaTable& sch)
    : frt_(frt)
    , sch_(sch)
{
    // Both tables are opened at construction, and the object holds references to them, so they
    // must outlive it.
    declaration::openTables(frt_, sch_);
}

void QsFormFactoryOld::loadFile(const QString& file)
{
    QsXml document;
    document.loadFile(file);
    parseXml(document);
}

void QsFormFactoryOld::loadXml(const QString& xml)
{
    QsXml document;
    document.loadXml(xml);
    parseXml(document);
}

// The order of steps matters. The namespace is bound first, since the header reader and the later
// choice of readers depend on it. Type and version then find the registry row, and that row with
// the system code and schema version finds the schema. The results are overwritten as the steps
// go, so a step that raises leaves the later ones with the values of the previous load.
void QsFormFactoryOld::parseXml(QsXml& document)
{
    result_.formnamespace = declaration::bindSelectionNamespaces(document);

    // The header goes into local variables, so when it cannot be read the old type and version
    // stay, although the namespace is already the new one.
    QString typ;
    QString wersja;
    QString kodSystemowy;
    QString wersjaSchemy;
    getFormTypWer(document, typ, wersja, kodSystemowy, wersjaSchemy);

    // The registry is opened again should it have been closed since; its failure is the table's own.
    frt_.open();
    const store::FormType registered = declaration::findFormType(frt_, typ, wersja);
    result_.xml = document.getXml();
    // Type and version are taken from the registry row, not from the header; the system code and
    // schema version come from the header.
    result_.typ = unpadded(registered.typ);
    result_.wersja = unpadded(registered.wer);
    result_.grupa = unpadded(registered.grupa);
    result_.form = unpadded(registered.form);
    result_.wysylka = registered.mf;
    result_.kodsystemowy = kodSystemowy;
    result_.wersjaschemy = wersjaSchemy;

    result_.schema =
        unpadded(declaration::findRootSchema(sch_, result_.typ, result_.wersja, kodSystemowy, wersjaSchemy).url);

    // The results are passed as the outputs and assigned after the period has been read, so both
    // change or neither does.
    getFormOkres(document, kodSystemowy, result_.okres, result_.okrestxt);
    getFormFirma(document);
    getFormUs(document);
    // For a root in a namespace this step uses the type, version and schema version stored above
    // to choose the subjects it looks for.
    getFormFirmaXml(document);
    getFormPodatnik(document);
    checkDaneAutoryzujace(document);
}

void QsFormFactoryOld::getFormTypWer(
    QsXml& document, QString& typ, QString& wersja, QString& kodSystemowy, QString& wersjaSchemy) const
{
    const declaration::FormHeader header = declaration::readFormHeader(document, result_.formnamespace);
    typ = header.typ;
    wersja = header.wersja;
    kodSystemowy = header.kodsystemowy;
    wersjaSchemy = header.wersjaschemy;
}

void QsFormFactoryOld::getFormOkres(
    QsXml& document, const QString& kodSystemowy, QString& okres, QString& okrestxt) const
{
    const declaration::Period period = declaration::readPeriod(document, declaration::periodRule(kodSystemowy));
    okres = period.okres;
    okrestxt = period.okrestxt;
}

void QsFormFactoryOld::checkDaneAutoryzujace(QsXml& document)
{
    const declaration::AuthorisingMark mark = declaration::authorisingMark(document);
    result_.hasdaneautoryzujace = mark.hasdaneautoryzujace;
    result_.sigtype = mark.sigtype;
}

bool QsFormFactoryOld::validateXml(int& errCnt, QString& errDesc) const
{
    // Works on the XML text and schema address kept by the last load, so it needs no open document
    // but must follow a load.
    return declaration::validateDeclaration(sch_, result_.xml, result_.schema, errCnt, errDesc);
}

bool QsFormFactoryOld::validateDaneAutoryzujace(int& errCnt, QString& errDesc) const
{
    return declaration::validateAuthorisingData(sch_, result_.xml, result_.hasdaneautoryzujace, errCnt, errDesc);
}

std::unique_ptr<declaration::RegisteredWindow> QsFormFactoryOld::doForm(declaration::WindowOpener& windows) const
{
    // An empty form name means that the registry row has no window for this declaration, or that
    // nothing has been loaded yet.
    if (result_.form.isEmpty())
        throw Error(QString("Formularz nie jest zarejestrowany.\r%1 (%2)").arg(result_.typ, result_.wersja));
    return windows.openHidden(result_.form);
}

std::unique_ptr<declaration::RegisteredWindow> QsFormFactoryOld::doForm(
    declaration::WindowOpener& windows, const QString& typ, const QString& wer) const
{
    // Looks up the given type and version in the registry; the loaded declaration plays no part.
    return declaration::openFormWindow(frt_, windows, typ, wer);
}

std::unique_ptr<declaration::RegisteredWindow> QsFormFactoryOld::doUpo(
    declaration::WindowOpener& windows, const QString& wer) const
{
    return declaration::openReceiptViewer(windows, wer);
}

} // namespace tarvo::legacy
