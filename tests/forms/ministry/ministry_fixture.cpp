/*
 * Builds filled CIT-8 returns, turns them into Ministry XML and back, and compares texts and
 * fields for the element tests. The period given to returnFor() settles which document written()
 * produces, and imported() reads such a text into a new return. Sheets are filled by sheetWith(),
 * which types values through the rules, or by storeInSheet(), which goes past them; nth() then
 * finds a sheet's field again by its place.
 */
#include "support/testing.h"

#include "declaration/ministry.h"
#include "forms/ministry/ministry_fixture.h"
#include "xml/qsxml.h"

namespace tarvo::forms::test {

using namespace declaration;

Declaration returnFor(const QDate& from, const QDate& to)
{
    Declaration declaration = newCit8();
    for (const auto& [key, value] : std::vector<std::pair<QString, Value>>{{"c_form.info_okresod", from},
             {"c_form.info_okresdo", to}, {"c_form.info_uskid", "1471"}, {"c_form.dane_nip", "526-000-12-46"},
             {"c_form.dane_nazwa", "Przykład Sp. z o.o."}, {"c_form.dane_regon", "012345678"},
             {"c_form.dane_wojewodztwo", "MAZOWIECKIE"}, {"c_form.dane_powiat", "Warszawa"},
             {"c_form.dane_gmina", "Warszawa"}, {"c_form.dane_ulica", "Prosta"}, {"c_form.dane_nrdomu", "1"},
             {"c_form.dane_miejscowosc", "Warszawa"}, {"c_form.dane_kod", "00-001"}, {"c_form.dane_poczta", "Warszawa"},
             {"c_form.p27", 150000_dec}, {"c_form.p31", 100000.5_dec}, {"c_form.p53", 19}, {"c_form.p60", 1500_dec}})
        declaration.enter(key, value);
    return declaration;
}

Declaration templateReturn()
{
    return returnFor(QDate(2013, 1, 1), QDate(2013, 12, 31));
}

Declaration plainReturn()
{
    return returnFor(QDate(2010, 1, 1), QDate(2010, 12, 31));
}

QString written(const Declaration& declaration)
{
    QsXml xml;
    return ministry::write(declaration, xml);
}

Declaration imported(const QString& text)
{
    Declaration declaration = newCit8();
    QsXml xml;
    // This is EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
    // returns a value. The import therefore runs even after a failed load.
    EXPECT_TRUE(xml.loadXml(text));
    ministry::import(declaration, xml);
    return declaration;
}

QString elementText(const QString& text, const QString& element)
{
    const QString end = "</" + element + ">";
    // The space or bracket after the name keeps Zalacznik_SSE-R from matching Zalacznik_SSE-R_A. A
    // tag with attributes is preferred to a bare one, wherever the two stand. An element that is
    // not found gives an empty string.
    const qsizetype from =
        text.indexOf("<" + element + " ") >= 0 ? text.indexOf("<" + element + " ") : text.indexOf("<" + element + ">");
    return from < 0 ? QString() : text.mid(from, text.indexOf(end, from) + end.size() - from);
}

void storeInSheet(Declaration& declaration, const QString& dokid, const QString& key, const Value& value)
{
    declaration.store(dokid, declaration.field(key), value);
}

void expectInOrder(const QString& text, const QStringList& present, const QStringList& absent)
{
    qsizetype from = 0;
    for (const QString& part : present) {
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << part.toStdString() << "\n" << text.left(3000).toStdString();
        // The search moves on just when a part is found, so one missing part does not make the
        // later ones fail too. Starting behind the match means that a part listed twice must occur
        // twice.
        if (at >= 0)
            from = at + part.size();
    }
    for (const QString& part : absent)
        EXPECT_FALSE(text.contains(part)) << "present: " << part.toStdString() << "\n" << text.left(3000).toStdString();
}

const Value& nth(const Declaration& declaration, const QString& key, int place)
{
    // The key's prefix names the kind of sheet: "c_citd.p23" is looked up among the sheets whose
    // layout has the cursor c_citd. A prefix that no attachment has is taken as a main field, and
    // the place is then ignored.
    const QString cursor = key.section(u'.', 0, 0);
    for (const Attachment& attachment : declaration.form().attachments())
        if (attachment.kind().layout().cursor() == cursor)
            return sheetValue(declaration, declaration.sheetsOf(attachment.key()).value(place - 1), key);
    return declaration.value(key);
}

void expectSame(const Declaration& a, const Declaration& b, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QString field = key.section(u'#', 0, 0);
        // A key without "#" means the first sheet, so "c_citd.p23" and "c_citd.p23#1" compare the
        // same field.
        const int place = key.contains(u'#') ? key.section(u'#', 1).toInt() : 1;
        EXPECT_EQ(nth(a, field, place), nth(b, field, place)) << key.toStdString();
    }
}

QString sheetWith(Declaration& declaration, const QString& kind, const std::vector<std::pair<QString, Value>>& fields)
{
    const QString dokid = declaration.addSheet(kind);
    for (const auto& [key, value] : fields)
        enterInSheet(declaration, dokid, key, value);
    return dokid;
}

} // namespace tarvo::forms::test
