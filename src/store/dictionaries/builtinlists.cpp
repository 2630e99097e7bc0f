// Building the in-memory dictionary lists from the supplied tables.
#include "store/dictionaries/builtinlists.h"

#include "core/error.h"
#include "store/dictionaries/dictionarytable.h"

namespace tarvo::dictionaries {
namespace {

constexpr auto character = FieldType::Character;

// The municipalities are shared out by count among the four fill operations, not by name or letter.
constexpr qsizetype municipalitiesPerFill = 600;
// Must equal the number of the last fill operation, which takes the remainder. With 5 here, part 4
// would stop at row 2,400 and leave the rows after it out.
constexpr int municipalityFills = 4;

// The first fill of the subclasses ends with the last subclass of group 46.1.
const QString lastGroupOfFirstSubclassFill = QStringLiteral("461");

// The result, separator included, must fit the target field or append() refuses it. In c_gminy a
// seven-character code and ", " leave 27 of the 36 characters for the name.
QString joined(const QString& first, const char* separator, const QString& second)
{
    return first + QLatin1String(separator) + second;
}

} // namespace

const BuiltInList& BuiltInLists::cursor(const QString& cursor) const
{
    const auto found = cursors_.find(cursor);
    if (found == cursors_.end())
        throw Error(QStringLiteral("Cursor(): Kursor %1 nie jest otwarty.").arg(cursor));
    return found->second;
}

// Replaces a cursor of the same name, so building a list twice does not double its rows. std::map
// does not move its elements, so the returned reference stays valid while other cursors are added
// or closed.
BuiltInList& BuiltInLists::create(BuiltInList list)
{
    // Copied out first, because the list is moved from before at() needs its name.
    const QString name = list.name();
    cursors_.insert_or_assign(name, std::move(list));
    return cursors_.at(name);
}

// Unlike create(), this never makes a cursor. The operation's name serves the message alone, so a
// fill called too early reports, for example, "DataCreateGmi2(): Kursor c_gminy nie jest otwarty."
BuiltInList& BuiltInLists::open(const char* operation, const QString& cursor)
{
    const auto found = cursors_.find(cursor);
    if (found == cursors_.end())
        throw Error(QStringLiteral("%1(): Kursor %2 nie jest otwarty.").arg(QLatin1String(operation), cursor));
    return found->second;
}

void BuiltInLists::dataCreateGmi()
{
    // The cursor must exist before the fills, which raise an error without it. Running them from 1
    // to 4 keeps the rows in the table's order.
    create(BuiltInList("c_gminy", {{"id", character, 7}, {"nazwa", character, 36}}));
    dataCreateGmi1();
    dataCreateGmi2();
    dataCreateGmi3();
    dataCreateGmi4();
}

void BuiltInLists::dataCreateGmi1()
{
    fillMunicipalities("DataCreateGmi1", 1);
}

void BuiltInLists::dataCreateGmi2()
{
    fillMunicipalities("DataCreateGmi2", 2);
}

void BuiltInLists::dataCreateGmi3()
{
    fillMunicipalities("DataCreateGmi3", 3);
}

void BuiltInLists::dataCreateGmi4()
{
    fillMunicipalities("DataCreateGmi4", 4);
}

void BuiltInLists::fillMunicipalities(const char* operation, int part)
{
    BuiltInList& list = open(operation, "c_gminy");
    const DictionaryTable& table = suppliedDictionary("gmi");
    const qsizetype code = table.column("kod");
    const qsizetype name = table.column("nazwa");
    const qsizetype first = (part - 1) * municipalitiesPerFill;
    // Part 2 covers rows 600 to 1,199. Part 4 starts at 1,800 and runs to the table's end, taking
    // 679 rows of 2,479. The table must hold at least 1,800 rows, as parts 1 to 3 index it by
    // these fixed bounds.
    const qsizetype end = part == municipalityFills ? table.rows().size() : first + municipalitiesPerFill;
    for (qsizetype i = first; i < end; ++i) {
        const QStringList& row = table.rows()[i];
        // Here the name comes before the code, the reverse of the other lists that join the two.
        list.append({row[code], joined(row[name], ", ", row[code])});
    }
}

void BuiltInLists::dataCreateDzr()
{
    // The cursor is registered before its rows are read, so an error while filling leaves it open
    // but incomplete.
    BuiltInList& list = create(BuiltInList("c_dziarolne", {{"id", character, 2}, {"nazwa", character, 245}}));
    const DictionaryTable& table = suppliedDictionary("dpr");
    const qsizetype code = table.column("kod");
    const qsizetype text = table.column("nazwa");
    for (const QStringList& row : table.rows())
        list.append({row[code], joined(row[code], " - ", row[text])});
}

void BuiltInLists::dataCreatePkd()
{
    BuiltInList& list = create(BuiltInList("c_pkd", {{"id", character, 4}, {"nazwa", character, 200}}));
    const DictionaryTable& table = suppliedDictionary("pkd");
    const qsizetype kind = table.column("typ");
    const qsizetype code = table.column("kod");
    const qsizetype name = table.column("nazwa");
    for (const QStringList& row : table.rows()) {
        // The table mixes two levels: type "1" rows go here, and type "2" rows to c_pkdpl.
        if (row[kind] == "1")
            list.append({row[code], joined(row[code], " - ", row[name])});
    }
}

void BuiltInLists::dataCreatePkdPl()
{
    // Both fills are needed for a full list, and each must run once, since a repeated fill would
    // append its rows again.
    create(BuiltInList("c_pkdpl", {{"id", character, 5}, {"nazwa", character, 200}}));
    dataCreatePkdPl1();
    dataCreatePkdPl2();
}

void BuiltInLists::dataCreatePkdPl1()
{
    fillSubclasses("DataCreatePkdPl1", true);
}

void BuiltInLists::dataCreatePkdPl2()
{
    fillSubclasses("DataCreatePkdPl2", false);
}

void BuiltInLists::fillSubclasses(const char* operation, bool firstPart)
{
    BuiltInList& list = open(operation, "c_pkdpl");
    const DictionaryTable& table = suppliedDictionary("pkd");
    const qsizetype kind = table.column("typ");
    const qsizetype code = table.column("kod");
    const qsizetype name = table.column("nazwa");
    for (const QStringList& row : table.rows()) {
        // Compares the first three characters as text, which orders codes of equal length and
        // digits as numbers. A code beginning with 461 belongs to the first part, one beginning
        // with 462 to the second. Testing against firstPart puts each subclass in exactly one
        // part, so none is lost or doubled.
        if (row[kind] != "2" || (row[code].left(3) <= lastGroupOfFirstSubclassFill) != firstPart)
            continue;
        list.append({row[code], joined(row[code], " - ", row[name])});
    }
}

void BuiltInLists::dataCreateTow()
{
    BuiltInList& list = create(BuiltInList("c_towary", {{"id", character, 2}, {"nazwa", character, 120}}));
    const DictionaryTable& table = suppliedDictionary("tow");
    const qsizetype kind = table.column("typ");
    const qsizetype code = table.column("kod");
    const qsizetype name = table.column("nazwa");
    for (const QStringList& row : table.rows()) {
        // Rows of other types in the same table are passed over, so the list keeps to one level of
        // codes.
        if (row[kind] == "1")
            list.append({row[code], joined(row[code], " - ", row[name])});
    }
}

void BuiltInLists::dataCreateLan()
{
    BuiltInList& list = create(BuiltInList("c_languages", {{"id", character, 2}, {"nazwa", character, 20}}));
    const DictionaryTable& table = suppliedDictionary("lan");
    const qsizetype code = table.column("kod");
    const qsizetype name = table.column("nazwa");
    for (const QStringList& row : table.rows())
        list.append({row[code], row[name]});
}

void BuiltInLists::dataCreateCur()
{
    BuiltInList& list = create(BuiltInList("c_waluty", {{"id", character, 3}, {"ue", FieldType::Logical, 1}}));
    const DictionaryTable& table = suppliedDictionary("cur");
    const qsizetype code = table.column("kod");
    const qsizetype european = table.column("ue");
    for (const QStringList& row : table.rows()) {
        // Checked because the comparison below would quietly turn a lower-case "t" or an empty
        // value into false. The rows before the faulty one stay in the cursor.
        if (row[european] != "T" && row[european] != "F")
            throw Error(QStringLiteral("DataCreateCur(): Waluta %1 ma w polu ue \"%2\" zamiast T lub F.")
                            .arg(row[code], row[european]));
        list.append({row[code], row[european] == "T"});
    }
}

void BuiltInLists::dataCreateUsn()
{
    // The key field is called uskid here, so asking this list for "id" raises an error.
    BuiltInList& list =
        create(BuiltInList("c_usn", {{"uskid", character, 4}, {"nazwa", character, 100}, {"miasto", character, 50}}));
    const DictionaryTable& table = suppliedDictionary("usk");
    const qsizetype code = table.column("kod");
    const qsizetype head = table.column("naczelnik");
    const qsizetype town = table.column("miasto");
    // The columns go over unjoined: naczelnik fills nazwa, and the town has a field of its own.
    for (const QStringList& row : table.rows())
        list.append({row[code], row[head], row[town]});
}

} // namespace tarvo::dictionaries
