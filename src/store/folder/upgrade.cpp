/*
 * Works out which structure version a folder store has and rewrites its declarations table to
 * version 8. The version is inferred from marker columns and from usk.dbf. The upgrade derives a
 * new column list, converts the old rows one by one into a table in a staging folder, and finally
 * commits a plan of files to add and remove. The column list and the row conversion branch on the
 * same version number and must stay in step. Both entry points check the folder and call
 * recoverSwap before they open any table.
 */
#include "store/folder/upgrade.h"

#include "core/error.h"
#include "dbf/file.h"
#include "dbf/table.h"
#include "store/folder/layout.h"
#include "store/folder/swap.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo::store::folder {

using dbf::Field;
using dbf::FieldType;
using dbf::Null;
using dbf::Value;

namespace {

const QString failure = "DBUpdateDbf(): ";

bool hasField(const QList<Field>& fields, const char* name)
{
    return std::any_of(fields.begin(), fields.end(),
        [&](const Field& field) { return field.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; });
}

// The pointer refers into the given list, so it holds only while that list lives unchanged; null
// when no name matches.
const Field* fieldNamed(const QList<Field>& fields, const char* name)
{
    for (const Field& field : fields) {
        if (field.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// Both callers ignore the returned path: the call is there for its exception, raised before any
// table is opened.
QString checkedFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        throw Error(failure + "Brak lub niewłaściwa ścieżka do danych: " + QDir::toNativeSeparators(folder));
    return folder;
}

// A missing usk.dbf or a missing miasto column means no, not an error.
bool uskSaysVersion7(const QString& folder)
{
    const QString usk = dbf::findIgnoringCase(QDir(folder).filePath("usk.dbf"));
    if (usk.isEmpty())
        return false;
    dbf::Table table(usk, dbf::OpenMode::ReadOnly);
    const int miasto = table.column(u"miasto");
    bool found = false;
    if (miasto >= 0) {
        table.scan([&](const dbf::Record& record) {
            const Value value = record.value(miasto);
            found = !record.isDeleted() && std::holds_alternative<QString>(value)
                && std::get<QString>(value).startsWith(QStringLiteral("Nowy Tomyśl"));
            // The flag is assigned anew for each row, so the scan has to stop at the match, or the
            // next row would overwrite it.
            return !found;
        });
    }
    return found;
}

// The order of the tests decides when several markers are present: a store with both mfstatinfo
// and the usk row is 7, not 5, and one with both formmf and usk.dbf is 4, not 3. The result is
// never 6. Versions 5 and 7 are converted alike, since the conversion compares the version only
// with 4, 5 and 8.
int versionOf(const QList<Field>& frm, const QString& folder)
{
    if (hasField(frm, "attach"))
        return 8;
    if (uskSaysVersion7(folder))
        return 7;
    if (hasField(frm, "mfstatinfo"))
        return 5;
    if (hasField(frm, "formmf"))
        return 4;
    if (!dbf::findIgnoringCase(QDir(folder).filePath("usk.dbf")).isEmpty())
        return 3;
    // Only a table with none of the markers above gets here; whether okres may be null then tells
    // 2 from 1.
    const Field* okres = fieldNamed(frm, "okres");
    if (!okres)
        throw Error(failure + "Brak pola OKRES w tabeli FRM!");
    return okres->nullable ? 2 : 1;
}

Field field(const char* name, FieldType type, int width, bool nullable)
{
    Field result{name, type, width};
    result.nullable = nullable;
    return result;
}

// A column that is already there keeps its own type and width, even where they differ from the
// added one.
void addMissing(QList<Field>& fields, const Field& added)
{
    if (!hasField(fields, added.name.toLatin1().constData()))
        fields.append(added);
}

/// The columns after every step above the version, the added ones after the older ones.
QList<Field> upgradedFields(QList<Field> fields, int version, qint32 nextKey)
{
    for (Field& f : fields) {
        const QString name = f.name.toLower();
        if (name == "okres")
            f.nullable = true;
        // Must agree with upgradedRow, which turns the dates into times under the same version
        // test.
        if (name == "data" && version < 5) {
            f.type = FieldType::DateTime;
            f.width = 8;
        }
        if (name == "formmf" && version < 5)
            f.nullable = true;
        if (name == "frmid") {
            f.autoIncrement = true;
            // The counter never goes back: if the greatest key is 41, nextKey is 42, so a stored
            // counter of 10 becomes 42 while one of 50 stays 50.
            f.autoIncrementNext = std::max(f.autoIncrementNext, nextKey);
            f.autoIncrementStep = std::max(f.autoIncrementStep, 1);
        }
    }
    // Version 4 already has formmf, which the loop above has made nullable.
    if (version < 4)
        addMissing(fields, field("formmf", FieldType::Memo, 4, true));
    if (version < 5) {
        for (const Field& added : {field("sigform", FieldType::Memo, 4, true),
                 field("sentdate", FieldType::DateTime, 8, true), field("refid", FieldType::Character, 32, true),
                 field("recvdate", FieldType::DateTime, 8, true), field("upo", FieldType::Memo, 4, true),
                 field("mfstatus", FieldType::Integer, 4, true), field("mfstatinfo", FieldType::Memo, 4, true)})
            addMissing(fields, added);
    }
    // No version test is needed, because upgradeFolder returns before this step for version 8.
    for (const Field& added :
        {field("attach", FieldType::Blob, 4, true), field("sendstat", FieldType::Integer, 4, true),
            field("valid", FieldType::Character, 1, true), field("valinfo", FieldType::Memo, 4, true),
            field("sigtype", FieldType::Character, 1, true), field("gate", FieldType::Character, 1, true)})
        addMissing(fields, added);
    // The old status lives on in the columns that mapStatus fills; upgradedRow leaves it out of
    // the rows, so it must go from the columns too.
    fields.removeIf([](const Field& f) { return f.name.compare("status", Qt::CaseInsensitive) == 0; });
    return fields;
}

std::optional<QString> text(const Value& value)
{
    if (const auto* t = std::get_if<QString>(&value))
        return *t;
    return std::nullopt;
}

bool isZero(const Value& value)
{
    const auto* number = std::get_if<qint32>(&value);
    return number && *number == 0;
}

/// The old send status onto the columns that replace it.
void mapStatus(const Value& status, const Value& sigform, dbf::Changes& row)
{
    const auto* old = std::get_if<qint32>(&status);
    // A null or non-integer status becomes -1 and, like an unlisted number such as 50, reaches the
    // default, which leaves all four columns null.
    const int s = old ? *old : -1;
    const auto letter = [](const char* text) { return Value(QString::fromLatin1(text)); };
    // Null and empty text count as unsigned, and so does a table without a sigform column, since
    // the caller then passes null.
    const bool signedDocument = !std::holds_alternative<Null>(sigform) && !(text(sigform) && text(sigform)->isEmpty());
    Value valid = Null{}, sigtype = Null{}, gate = Null{}, sendstat = Null{};
    switch (s) {
    case 0:
        sendstat = qint32(0);
        break;
    case 1:
        sendstat = qint32(1);
        valid = letter("?");
        sigtype = letter("Q");
        break;
    case 2:
        sendstat = qint32(1);
        valid = letter("?");
        sigtype = letter("A");
        break;
    case 20:
        sendstat = qint32(1);
        break;
    case 100:
        sendstat = qint32(2);
        valid = letter("O");
        sigtype = letter("Q");
        break;
    case 110:
        sendstat = qint32(2);
        valid = letter("O");
        sigtype = letter("A");
        break;
    case 120:
        sendstat = qint32(2);
        break;
    case 200:
    case 300:
    case 400:
        // In the terms of sendstate, 200 becomes accepted (5), 300 sent (4) and 400 rejected (9).
        // Unlike 100 and 110, these numbers do not settle the sigtype letter, so it follows from
        // whether sigform holds anything.
        sendstat = qint32(s == 200 ? 5 : s == 300 ? 4 : 9);
        valid = letter("O");
        sigtype = letter(signedDocument ? "Q" : "A");
        gate = letter("P");
        break;
    default:
        break;
    }
    row.append({"valid", valid});
    row.append({"sigtype", sigtype});
    row.append({"gate", gate});
    row.append({"sendstat", sendstat});
}

/// One old row as the steps above the version leave it.
dbf::Changes upgradedRow(const dbf::Record& record, const QList<Field>& oldFields, int version)
{
    dbf::Changes row;
    // Both are only remembered in the loop and mapped after it, because sigform may come after
    // status in the table.
    Value status = Null{}, sigform = Null{};
    for (int column = 0; column < oldFields.size(); ++column) {
        const QString name = oldFields[column].name.toLower();
        Value value = record.value(column);
        if (name == "status") {
            status = value;
            continue;
        }
        if (name == "sigform")
            sigform = value;
        // A company key of 0 means no company, which the upgraded table expresses as null.
        if (name == "firid" && isZero(value))
            value = Null{};
        if (name == "data" && version < 5) {
            // A date becomes midnight of that day, and an invalid one null; a value of another
            // type passes unchanged.
            if (const auto* date = std::get_if<QDate>(&value))
                value = date->isValid() ? Value(QDateTime(*date, QTime(0, 0))) : Value(Null{});
        }
        if (name == "formmf" && version < 5 && text(value) && text(value)->isEmpty())
            value = Null{};
        row.append({oldFields[column].name, value});
    }
    if (version < 8)
        mapStatus(status, sigform, row);
    return row;
}

/// The actual name of a file of the folder, whatever its case; empty when there is none.
QString existingName(const QString& folder, const QString& name)
{
    const QString found = dbf::findIgnoringCase(QDir(folder).filePath(name));
    return found.isEmpty() ? QString() : QFileInfo(found).fileName();
}

} // namespace

int folderVersion(const QString& folder)
{
    checkedFolder(folder);
    // Has to come before the table is opened, so that the version is read from the files
    // recoverSwap leaves.
    recoverSwap(folder);
    const dbf::Table frm(QDir(folder).filePath(declarationsFile), dbf::OpenMode::ReadOnly);
    return versionOf(frm.fields(), folder);
}

void upgradeFolder(const QString& folder)
{
    checkedFolder(folder);
    recoverSwap(folder);
    // Held to the end, so that nobody else reads or writes the store meanwhile.
    dbf::Table frm(QDir(folder).filePath(declarationsFile), dbf::OpenMode::Exclusive);
    // Never read here: opening it exclusively keeps others out of the companies until the function
    // returns.
    const dbf::Table fir(QDir(folder).filePath(companiesFile), dbf::OpenMode::Exclusive);
    const int version = versionOf(frm.fields(), folder);
    if (version >= 8)
        return;

    // upgradedRow reads values by their index in this list, so it must be the old table's columns
    // in their own order.
    const QList<Field> oldFields = frm.fields();
    qint32 nextKey = 1;
    const int key = frm.column(u"frmid");
    // Deleted rows are not skipped, so a deleted row's key is not handed out again either. With no
    // rows the next key stays 1.
    frm.scan([&](const dbf::Record& record) {
        const Value value = record.value(key);
        if (const auto* number = std::get_if<qint32>(&value))
            nextKey = std::max(nextKey, *number + 1);
        return true;
    });

    Staging staging(folder);
    {
        // The nested scopes set the order: the table being filled must close before the same file
        // is opened exclusively again, and that one before the staged files are listed and
        // committed.
        const QString target = QDir(staging.path()).filePath(declarationsFile);
        dbf::Table::create(target, {upgradedFields(oldFields, version, nextKey), declarationsTags()});
        {
            // Without its tags while it fills: building them once at the end costs less than changing them at
            // every row.
            dbf::Table upgraded(target, dbf::OpenMode::Exclusive);
            frm.scan(
                [&](const dbf::Record& record) {
                    if (!record.isDeleted())
                        upgraded.append(upgradedRow(record, oldFields, version));
                    return true;
                },
                true);
        }
        // Opening it with its tags builds them once.
        const dbf::Table indexed(target, dbf::OpenMode::Exclusive, declarationsTags());
    }

    SwapPlan plan;
    for (const QString& name : QStringList{"frm.dbf", "frm.fpt", "frm.cdx"}) {
        if (QFileInfo::exists(QDir(staging.path()).filePath(name)))
            plan.newFiles << name;
        const QString existing = existingName(folder, name);
        // Where the file system tells letter case apart, an old FRM.DBF would stay beside the new
        // frm.dbf, so it is listed for removal. A file that already has the exact new name is not.
        if (!existing.isEmpty() && existing != name)
            plan.removedFiles << existing;
    }
    for (const QString& name : QStringList{"frm.bak", "frm.tbk", "kra.dbf", "kra.cdx", "usk.dbf", "usk.cdx"}) {
        // Absent files are skipped, and present ones are listed under their actual names, such as
        // USK.DBF.
        if (const QString existing = existingName(folder, name); !existing.isEmpty())
            plan.removedFiles << existing;
    }
    staging.commit(plan);
}

} // namespace tarvo::store::folder
