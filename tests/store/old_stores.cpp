/*
 * Builds a folder store table by table through dbf::Table, choosing columns, values and dictionary
 * files by the version asked for. The sample declarations are the same for all versions;
 * makeOldStore creates frm.dbf from declarationFields and then copies from each declaration only
 * the values that the version has columns for. The version limits in those two functions therefore
 * have to change together, or rows and columns no longer match. The country and tax office tables
 * come last, and their contents also mark some of the versions.
 */
#include "old_stores.h"

#include "dbf/table.h"
#include "store/folder/layout.h"

#include <QDir>

namespace tarvo::test {

using dbf::Field;
using dbf::FieldType;
using dbf::Value;

namespace {

// Width stays 0 for types that are used without one, such as Integer, Memo and DateTime.
Field field(const char* name, FieldType type, int width = 0, bool nullable = false)
{
    Field f{name, type, width};
    f.nullable = nullable;
    return f;
}

// The columns of frm.dbf by version: okres takes null from 2 on, status and formmf arrive with 4,
// and 5 brings the time of day, null in formmf and the sending columns. Versions 3, 6 and 7 change
// nothing here.
QList<Field> declarationFields(int version)
{
    Field frmid = field("frmid", FieldType::Integer);
    frmid.autoIncrement = true;
    QList<Field> fields{frmid, field("firid", FieldType::Integer, 0, true), field("grupa", FieldType::Character, 30),
        field("typ", FieldType::Character, 10), field("wer", FieldType::Character, 10),
        field("okres", FieldType::Character, 6, version >= 2), field("opis", FieldType::Varchar, 200),
        field("data", version >= 5 ? FieldType::DateTime : FieldType::Date), field("form", FieldType::Memo)};
    // In version 4 formmf cannot be null, which is why makeOldStore writes an empty text there.
    if (version >= 4)
        fields << field("status", FieldType::Integer) << field("formmf", FieldType::Memo, 0, version >= 5);
    if (version >= 5) {
        // All of these take null, so a row may leave them out; makeOldStore fills only sigform.
        fields << field("sigform", FieldType::Memo, 0, true) << field("sentdate", FieldType::DateTime, 0, true)
               << field("refid", FieldType::Character, 32, true) << field("recvdate", FieldType::DateTime, 0, true)
               << field("upo", FieldType::Memo, 0, true) << field("mfstatus", FieldType::Integer, 0, true)
               << field("mfstatinfo", FieldType::Memo, 0, true);
    }
    return fields;
}

} // namespace

QList<OldDeclaration> oldDeclarations()
{
    QList<OldDeclaration> result;
    int frmid = 1;
    // Every status that the upgrade test maps by name, then 3, which has no mapping and has to end
    // as null.
    for (const int status : {0, 1, 2, 20, 100, 110, 120, 200, 300, 400, 3}) {
        // Status 0 has no Ministry document, and 200 alone has a signed one. That row gives "Q"
        // from version 5 on, but "A" from version 4, where the signed document has no column.
        result.append({frmid, frmid % 2, "CIT-8", "2023", QString("<FORM>Zażółć %1</FORM>").arg(frmid), status,
            status == 0 ? QString() : QString("<Deklaracja>%1</Deklaracja>").arg(frmid),
            status == 200 ? std::optional<QString>("<Podpisana/>") : std::nullopt});
        // Deleted and skipped keys: the upgrade keeps every key as it was.
        frmid += 2;
    }
    return result;
}

void makeOldStore(const QString& folder, int version, const QList<OldDeclaration>& declarations)
{
    const QDir dir(folder);
    // The company table uses the store's own current definition for every version, so only the
    // other tables differ between versions.
    dbf::Table::create(dir.filePath("fir.dbf"), store::folder::companiesDefinition());
    // A temporary table object: it is closed again at the end of the statement, which matters
    // because the upgrade refuses a store in use.
    dbf::Table(dir.filePath("fir.dbf"), dbf::OpenMode::Exclusive, store::folder::companiesTags())
        .append({{"firma", QString("ALFA")}, {"nazwa", QString("Alfa sp. z o.o.")}, {"info", QString("<FIRMA/>")},
            {"grupa", QString("A")}, {"opis", QString("")}});

    dbf::Table::create(dir.filePath("frm.dbf"), {declarationFields(version), {{"frmid", "frmid"}}});
    {
        dbf::Table frm(dir.filePath("frm.dbf"), dbf::OpenMode::Exclusive);
        for (const OldDeclaration& d : declarations) {
            dbf::Changes row{{"frmid", qint32(d.frmid)}, {"firid", qint32(d.firid)}, {"grupa", QString("CIT")},
                {"typ", d.typ}, {"wer", QString("21")}, {"okres", d.okres}, {"opis", QString("Zeznanie")},
                {"form", d.form}};
            // The value's type has to follow the column, which is DateTime from version 5 on and
            // Date before.
            if (version >= 5)
                row.append({"data", QDateTime(QDate(2023, 3, 1), QTime(10, 0))});
            else
                row.append({"data", QDate(2023, 3, 1)});
            if (version >= 4)
                row.append({"status", qint32(d.status)});
            // From version 5 on, a declaration without a Ministry document holds null there.
            if (version == 4 || (version >= 5 && !d.formmf.isEmpty()))
                row.append({"formmf", d.formmf});
            // A signed document in the sample is dropped for older versions, which have no column
            // for it.
            if (version >= 5 && d.sigform)
                row.append({"sigform", *d.sigform});
            frm.append(row);
        }
    }

    // The store's own country table, reworked by step 3.
    if (version < 3) {
        // Before version 3 the table has an upper-case file name, a narrower name column and no ue
        // column, and there is no tax office table.
        dbf::Table::create(dir.filePath("KRA.DBF"),
            {{field("kraid", FieldType::Character, 2), field("nazwa", FieldType::Character, 30)}, {}});
        dbf::Table kra(dir.filePath("KRA.DBF"), dbf::OpenMode::Exclusive);
        for (const char* code : {"pl", "el", "UK"})
            kra.append({{"kraid", QString(code)}, {"nazwa", QString(code)}});
    } else {
        // From version 3 on the country table is created without rows; only its presence and
        // structure are needed.
        dbf::Table::create(dir.filePath("kra.dbf"),
            {{field("kraid", FieldType::Character, 2), field("nazwa", FieldType::Character, 50),
                 field("ue", FieldType::Character, 2, true)},
                {}});
        dbf::Table::create(dir.filePath("usk.dbf"),
            {{field("uskid", FieldType::Character, 4), field("nazwa", FieldType::Character, 50),
                 field("miasto", FieldType::Character, 50)},
                {{"uskid", "uskid"}}});
        dbf::Table usk(dir.filePath("usk.dbf"), dbf::OpenMode::Exclusive, {{"uskid", "uskid"}});
        // The town of this one office is all that sets version 7 apart from 5 and 6 here. Versions
        // 5 and 6 come out alike, so a folder built as 6 reads as 5.
        usk.append({{"uskid", QString("3016")}, {"nazwa", QString("Urząd Skarbowy w Nowym Tomyślu")},
            {"miasto", QString(version >= 7 ? "Nowy Tomyśl" : "Tomyśl")}});
    }
}

} // namespace tarvo::test
