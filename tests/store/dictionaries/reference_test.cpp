/*
 * Compares the supplied dictionaries gmi, pkd, usk and kra with reference files in XML, CSV and
 * XSD. Each test loads a reference into a map from code to name, adjusts it for the known
 * differences, and sets it against the same map drawn from our table by column(). A check of equal
 * sizes followed by a lookup of each reference code proves that both sides hold the same codes;
 * the countries compare as whole lists instead. The helpers report unreadable or malformed input
 * as test failures and still return what they have.
 */
#include "support/testing.h"

#include "store/dictionaries/dictionarytable.h"
#include "support/folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>

// The dictionaries against the catalogues and code lists that Statistics Poland and the Ministry of Finance publish.
namespace tarvo::dictionaries {
namespace {

QByteArray referenceBytes(const QString& path)
{
    QFile file(test::referenceFile(path));
    // ADD_FAILURE records the failure without leaving the function, so an unreadable file yields
    // empty bytes and the caller's own checks go on from there.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

std::map<QString, QString> column(const QString& dictionary, const QString& key, const QString& value)
{
    const DictionaryTable& table = suppliedDictionary(dictionary);
    std::map<QString, QString> values;
    // The columns are found by name, so their order in the table does not matter. Rows that share
    // a key collapse into the last of them, which then shows as a wrong size in the tests.
    for (const QStringList& row : table.rows())
        values[row[table.column(key)]] = row[table.column(value)];
    return values;
}

// The enumerated values of a schema's code list with the documentation of each.
std::map<QString, QString> schemaCodes(const QString& path)
{
    std::map<QString, QString> codes;
    QXmlStreamReader xml(referenceBytes(path));
    // Holds the latest enumeration value, since the documentation comes as a later element of the
    // stream. While it is empty, documentation belongs to the schema itself or to a type and is
    // passed over.
    QString code;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"enumeration") {
            code = xml.attributes().value("value").toString();
            // Creates the entry at once, so that a value without documentation still counts as a
            // code, with an empty name.
            codes[code];
        } else if (xml.isStartElement() && xml.name() == u"documentation" && !code.isEmpty()) {
            codes[code] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return codes;
}

// The records of a file of fields separated by semicolons, a field in quotes holding separators and line ends.
QList<QStringList> semicolonRecords(const QString& text)
{
    // Starts with one open record, to which fields are added as their separators are met. For
    // example, a;"b;""c""" and a line end give one record of the two fields a and b;"c".
    QList<QStringList> records(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character and the index skips its
            // second half; a single one ends the quoted part. This test must come first, or the
            // pair would close the quotes.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            records.last().append(std::exchange(field, {}));
        } else if (c == '\n') {
            // Lines may end in a carriage return and a line feed; the carriage return would
            // otherwise stay in the last field and spoil comparisons.
            records.last().append(std::exchange(field, {}).remove('\r'));
            records.append(QStringList());
        } else {
            field += c;
        }
    }
    // The line end after the last record has opened another that never gets a field. Empty text
    // also ends here, with no records at all.
    if (records.last().isEmpty())
        records.removeLast();
    return records;
}

TEST(ReferenceLists, MunicipalitiesAreThoseOfTheTercCatalogue)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    std::map<QString, QString> catalogue;
    QXmlStreamReader xml(referenceBytes("catalogues/TERC-2012-05-09.xml"));
    // Gathers the col elements of one row by their name attribute until the row ends; clearing it
    // then keeps a column absent from the next row from inheriting an old value.
    std::map<QString, QString> row;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"col") {
            const QString name = xml.attributes().value("name").toString();
            row[name] = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"row") {
            // The emptiness check is needed because every string contains the empty one, so rows
            // without a kind would pass as municipalities. The key joins the four parts, as 02,
            // 21, 09 and 1 give 0221091.
            if (QString("123").contains(row["RODZ"]) && !row["RODZ"].isEmpty())
                catalogue[row["WOJ"] + row["POW"] + row["GMI"] + row["RODZ"]] = row["NAZWA"];
            row.clear();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Wałbrzych has since become a city county.
    ASSERT_TRUE(catalogue.contains("0221091"));
    catalogue["0265011"] = catalogue["0221091"];
    catalogue.erase("0221091");

    const std::map<QString, QString> ours = column("gmi", "kod", "nazwa");
    ASSERT_EQ(ours.size(), catalogue.size());
    // Our names add the prefix of city counties and write every part with a capital; three tell namesakes apart.
    const std::map<QString, QString> qualified = {
        {"2602072", "Słupia/jędrzejowska/"}, {"2605062", "Słupia (konecka)"}, {"3211012", "Dobra (szczecińska)"}};
    // The order of the cases matters: 1465011 also has a county number from 61 upward and would
    // get the plain "M. " if it were not caught before. The moved 0265011 is excepted, as our
    // table gives it no prefix.
    for (const auto& [code, name] : catalogue) {
        const auto found = ours.find(code);
        ASSERT_NE(found, ours.end()) << code.toStdString();
        QString expected = name;
        if (qualified.contains(code))
            expected = qualified.at(code);
        else if (code == "1465011")
            expected = "M. St. " + name;
        else if (code.mid(2, 2) >= "61" && code != "0265011")
            expected = "M. " + name;
        EXPECT_EQ(found->second.toLower(), expected.toLower()) << code.toStdString();
    }
}

TEST(ReferenceLists, ActivitiesAreThoseOfTheClassificationBeforeItsLastChange)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    QString text = QString::fromUtf8(referenceBytes("catalogues/pkd2007-gus-export.csv"));
    // A byte order mark left in the text would become part of the first header field and keep it
    // from being found by name.
    text.remove(QChar(0xfeff));
    const QList<QStringList> records = semicolonRecords(text);
    ASSERT_GT(records.size(), 1);
    const qsizetype symbol = records.first().indexOf("symbol");
    const qsizetype name = records.first().indexOf("nazwa");
    ASSERT_GE(symbol, 0);
    std::map<QString, QString> classification;
    for (const QStringList& record : records.mid(1)) {
        // Takes classes such as 85.31 and subclasses such as 85.31.C, but no broader groups such
        // as 85.3. The key drops the full stops, giving 8531 and 8531C, and simplified() turns
        // line ends within a name into single blanks.
        if (QRegularExpression("^\\d\\d\\.\\d\\d(\\.[A-Z])?$").match(record[symbol]).hasMatch())
            classification[QString(record[symbol]).remove('.')] = record[name].simplified();
    }
    // The state before the reform of schools, from the list that knew it.
    for (const char* later : {"8532D", "8541A", "8541B", "8541C", "8542Z"})
        EXPECT_EQ(classification.erase(later), 1u) << later;
    const std::map<QString, QString> earlier = {{"8531C", "Licea profilowane"}, {"8541Z", "Szkoły policealne"},
        {"8542A", "Zakłady kształcenia nauczycieli i kolegia pracowników służb społecznych"},
        {"8542B", "Szkoły wyższe"}, {"8532B", "Zasadnicze szkoły zawodowe"}, {"8541", "Szkoły policealne"}};
    // Overwrites the name where the code exists in the newer list and adds the code where it does
    // not, so it must follow the removals and precede the size check.
    for (const auto& [code, earlierName] : earlier)
        classification[code] = earlierName;

    const std::map<QString, QString> ours = column("pkd", "kod", "nazwa");
    ASSERT_EQ(ours.size(), classification.size());
    for (const auto& [code, expected] : classification) {
        const auto found = ours.find(code);
        ASSERT_NE(found, ours.end()) << code.toStdString();
        EXPECT_EQ(found->second.toLower(), expected.toLower()) << code.toStdString();
    }
}

TEST(ReferenceLists, TaxOfficesAreThoseOfTheMinistrysList)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    const std::map<QString, QString> offices = schemaCodes("schemas/2016-01-25/KodyUrzedowSkarbowych_v4-0E.xsd");
    std::map<QString, QString> heads;
    // Here the value itself carries both parts: four characters of office code, three characters
    // skipped, then the title. The documentation goes unused.
    for (const auto& [value, documentation] :
        schemaCodes("schemas/2016-01-25/KodyNaczelnikowUrzedowSkarbowych_v3-0E.xsd"))
        heads[value.left(4)] = value.mid(7);
    ASSERT_EQ(offices.size(), 400u);
    ASSERT_EQ(heads.size(), 400u);

    // The Ministry writes capitals and no blanks around a hyphen; its list lacks Poznań - Śródmieście.
    const auto capitals = [](const QString& text) { return text.toUpper().replace(" - ", "-"); };
    std::map<QString, QString> ourOffices = column("usk", "kod", "nazwa");
    std::map<QString, QString> ourHeads = column("usk", "kod", "naczelnik");
    EXPECT_EQ(ourOffices["3024"], "Urząd Skarbowy Poznań - Śródmieście");
    // The office is removed from both copies only after its name was checked, which brings our 401
    // offices down to the 400 of the reference.
    ourOffices.erase("3024");
    ourHeads.erase("3024");
    ASSERT_EQ(ourOffices.size(), offices.size());
    // A code that we lack yields an empty string from the map and fails the comparison; with the
    // sizes equal, no surplus code of ours can hide either.
    for (const auto& [code, name] : offices) {
        EXPECT_EQ(capitals(ourOffices[code]), name) << code.toStdString();
        // The head's list misspells one town.
        EXPECT_EQ(capitals(ourHeads[code]), QString(heads[code]).replace("SEPÓLNIE", "SĘPÓLNIE")) << code.toStdString();
    }
}

TEST(ReferenceLists, CountriesAreThoseThatTheMinistryAccepts)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    QStringList accepted;
    // Both maps iterate in ascending order of code, so the lists compare equal whatever the order
    // in the schema or in our table.
    for (const auto& [code, name] : schemaCodes("schemas/older/KodyKrajow_v3-0.xsd"))
        accepted.append(code);
    QStringList ours;
    for (const auto& [code, name] : column("kra", "kod", "nazwa"))
        ours.append(code);
    EXPECT_EQ(ours, accepted);
}

} // namespace
} // namespace tarvo::dictionaries
