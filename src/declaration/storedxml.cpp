/*
 * Moves a declaration's contents between its document and the XML texts that a save stores, and
 * fills new declarations from a company or from another declaration. Loading chooses the reader by
 * the beginning of the own text; saving builds the period, the own text and the Ministry text in
 * one go. The loading and filling functions change the document inside Declaration::atomically(),
 * so an error on the way leaves no half-filled document. Only the two filling functions
 * recalculate.
 */
#include "declaration/storedxml.h"

#include "core/error.h"
#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/ownxml.h"
#include "declaration/xmlmap.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

// Pairs of element and main field, shared by writeFormEx() and readFormEx() so that both keep to
// the same names; the order is that of the elements written.
const std::pair<const char*, const char*> formExInfo[] = {
    {"Data", "info_data"}, {"Nazwisko", "info_nazwisko"}, {"Imie", "info_imie"}, {"Telefon", "info_telefon"}};

} // namespace

void loadStoredXml(
    Declaration& declaration, const QString& ministryText, const QString& ownText, bool identificationOnly)
{
    declaration.atomically([&] {
        // Blanking comes first, so that a field which the texts do not mention cannot keep its
        // former value. With both texts empty, the blank row is the result.
        declaration.main().blank();
        if (ministryText.isEmpty() && ownText.isEmpty())
            return;
        // The beginnings are compared exactly: an own document is stored as its root element alone.
        if (ownText.startsWith(u"<FormEx")) {
            // This branch does not return: FormEx holds only contact data, and the Ministry text
            // below supplies the rest.
            QsXml own;
            own.loadXml(ownText);
            readFormEx(declaration, own);
        } else if (ownText.startsWith(u"<FORM ")) {
            // The blank after FORM belongs to the comparison, so a longer element name that merely
            // begins with FORM is not accepted.
            QsXml own;
            own.loadXml(ownText);
            readOwnXml(declaration, own, identificationOnly);
            return;
        } else if (!ownText.isEmpty()) {
            throw Error(QStringLiteral("dataLoadXml(): Nieprawidłowa postać dokumentu XML:") + ownText.left(25));
        }
        if (!ministryText.isEmpty()) {
            QsXml ministry;
            ministry.loadXml(ministryText);
            ministry::read(declaration, ministry, identificationOnly);
        }
    });
}

StoredTexts textsToStore(const Declaration& declaration)
{
    const Form& form = declaration.form();
    // The variable does not hide the namespace of the same name, because only namespaces and types
    // are looked up before "::".
    QsXml ministry;
    return {form.periodKey() ? form.periodKey()(declaration.document().main()) : std::nullopt,
        form.ownXml() ? writeOwnXml(declaration) : writeFormEx(declaration), ministry::write(declaration, ministry)};
}

QString writeFormEx(const Declaration& declaration)
{
    const Row& main = declaration.document().main();
    QsXml xml;
    xml.createDocument(QStringLiteral("FormEx"));
    xml.addElement(QStringLiteral("Info"));
    for (const auto& [element, field] : formExInfo) {
        // Writing requires all four fields in the layout, while readFormEx() passes over those it
        // does not find.
        const int index = main.layout().require(QString::fromLatin1(field));
        xml.addTextElement(QString::fromLatin1(element), XmlMapping::toXml(main.layout().field(index), main.at(index)));
    }
    xml.closeElement();
    return xml.getXml();
}

void readFormEx(Declaration& declaration, const QsXml& xml)
{
    if (!xml.nodeExists(QStringLiteral("/FormEx/Info")))
        return;
    Row& main = declaration.main();
    for (const auto& [element, field] : formExInfo) {
        const auto index = main.layout().indexOf(QString::fromLatin1(field));
        const QString path = QStringLiteral("/FormEx/Info/") + QString::fromLatin1(element);
        if (index && xml.nodeExists(path))
            main.set(*index, XmlMapping::fromXml(xml, path, main.layout().field(*index)));
    }
}

void fillFromCompany(Declaration& declaration, const RegisterCompany& company)
{
    // Taken before anything is set, since the filling itself marks the declaration as changed.
    const bool changedBefore = declaration.changed();
    declaration.atomically([&] {
        Row& main = declaration.main();
        // A blank name is skipped, so it does not overwrite what the field holds; other names are
        // stored without blanks at the ends.
        for (const auto& [field, name] : {std::pair{"dane_nazwa", company.nazwa}, {"dane_nazwaskr", company.firma}})
            if (!name.trimmed().isEmpty() && main.layout().indexOf(QString::fromLatin1(field)))
                main.set(QString::fromLatin1(field), name.trimmed());
        if (!company.info.trimmed().isEmpty() && declaration.form().companyMapping()) {
            QsXml xml;
            xml.loadXml(company.info); // raises for a text that does not parse
            // The last argument, false, has the mapping read all its entries and not just the
            // identification.
            declaration.form().companyMapping()->read(xml, declaration.form().companyPath(), main, false);
        }
        declaration.recalculate();
    });
    // Marks are cleared only if there were none before; otherwise earlier changes would be lost
    // from sight.
    if (!changedBefore)
        declaration.resetMarks();
}

void fillFromDeclaration(
    Declaration& declaration, const QString& ministryText, const QString& ownText, bool identificationOnly)
{
    // The outer step also covers the recalculation, so an error there undoes the loading too.
    declaration.atomically([&] {
        loadStoredXml(declaration, ministryText, ownText, identificationOnly);
        declaration.recalculate();
    });
}

} // namespace tarvo::declaration
