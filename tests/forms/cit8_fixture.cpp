/*
 * Builds the CIT-8 declarations of the tests and reaches their boxes by keys such as
 * "c_citd.info_imie". The part before the dot decides the path: kindOf looks for an attachment
 * with that cursor, and a key that matches none goes to the main record. Through type and valueOf
 * the tests reach the first sheet of a kind, through enterInSheet and sheetValue the sheet they
 * name. check combines them into table-driven cases.
 */
#include "support/testing.h"

#include "cit8_fixture.h"

#include "forms/registry.h"

#include <QHash>

namespace tarvo::forms::test {

using namespace declaration;

QString Dictionaries::find(const QString& dictionary, const QString& code, const QString& column) const
{
    // Keys are dictionary/code/column. A code that has no row gives an empty string, which the
    // tests use for a code without a name.
    static const QHash<QString, QString> rows{{"kra/PL/nazwa", "Polska"}, {"kra/DE/nazwa", "Niemcy"},
        {"kra/CZ/nazwa", "Czechy"}, {"usk/1471/nazwa", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"},
        {"gmi/1465011/nazwa", "Warszawa"}};
    return rows.value(dictionary + u'/' + code + u'/' + column);
}

Declaration newCit8()
{
    // Static because the declaration receives their address and outlives this call.
    static const Dictionaries dictionaries;
    const RegisteredForm& cit8 = registry().find("CIT-8", 21);
    return Declaration(*cit8.form, *cit8.rules, &dictionaries);
}

namespace {

/// The kind whose sheets the cursor of the key holds.
QString kindOf(const Declaration& declaration, const QString& key)
{
    const QString cursor = key.section(u'.', 0, 0);
    for (const Attachment& attachment : declaration.form().attachments())
        if (attachment.kind().layout().cursor() == cursor)
            return attachment.key();
    // Empty stands for the main record, and also for a cursor that no attachment has.
    return {};
}

} // namespace

void type(Declaration& declaration, const QString& key, const Value& value)
{
    const QString kind = kindOf(declaration, key);
    if (kind.isEmpty())
        return declaration.enter(key, value);
    const QStringList sheets = declaration.sheetsOf(kind);
    // Adding the sheet runs the rules for a new sheet as well, so a case that types into c_cit8o
    // also starts with what such a sheet brings.
    const QString sheet = sheets.isEmpty() ? declaration.addSheet(kind) : sheets.front();
    declaration.enter(sheet, declaration.field(key), value);
}

const Value& valueOf(const Declaration& declaration, const QString& key)
{
    const QString kind = kindOf(declaration, key);
    return kind.isEmpty() ? declaration.value(key) : sheetValue(declaration, declaration.sheetsOf(kind).value(0), key);
}

void check(const std::vector<Case>& cases)
{
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        // A fresh declaration for each case, so no value carries over from the one before.
        Declaration declaration = newCit8();
        // Order and repeats count: a key listed twice is entered twice, which lets a case replace
        // its own earlier value.
        for (const auto& [key, value] : example.typed)
            type(declaration, key, value);
        for (const auto& [key, value] : example.expected)
            EXPECT_EQ(valueOf(declaration, key), value) << key.toStdString();
    }
}

const Value& sheetValue(const Declaration& declaration, const QString& dokid, const QString& key)
{
    return declaration.value(dokid, declaration.field(key));
}

void enterInSheet(Declaration& declaration, const QString& dokid, const QString& key, const Value& value)
{
    declaration.enter(dokid, declaration.field(key), value);
}

} // namespace tarvo::forms::test
