/*
 * Describes the structure of the two tables that make up a store on disk: their columns with type
 * and width, and their index tags. Both definitions build their column lists with the help of two
 * small functions and take their tags from the same functions that callers can ask directly, so a
 * full definition and a separate request for tags agree. Nothing here opens or writes a file.
 */
#include "store/folder/layout.h"

namespace tarvo::store::folder {

using dbf::Field;
using dbf::FieldType;

// Each table has three files: the rows in .dbf, the index tags in .cdx and the memo contents in
// .fpt.
QStringList storeFiles()
{
    return {"fir.cdx", "fir.dbf", "fir.fpt", "frm.cdx", "frm.dbf", "frm.fpt"};
}

namespace {

Field autoIncrement(const char* name)
{
    Field field{name, FieldType::Integer, 4};
    field.autoIncrement = true;
    return field;
}

// Takes the field by value, so a column can be written in place as a braced list and come back
// with the flag set.
Field nullable(Field field)
{
    field.nullable = true;
    return field;
}

} // namespace

QList<dbf::Tag> companiesTags()
{
    return {{"firid", "firid"}, {"firma", "firma"}};
}

QList<dbf::Tag> declarationsTags()
{
    return {{"frmid", "frmid"}, {"firid", "firid"}, {"sendstat", "sendstat"}};
}

dbf::TableDefinition companiesDefinition()
{
    return {{
                autoIncrement("firid"),
                {"firma", FieldType::Character, 30},
                {"nazwa", FieldType::Character, 200},
                {"info", FieldType::Memo, 4},
                {"grupa", FieldType::Character, 10},
                {"opis", FieldType::Memo, 4},
            },
        companiesTags()};
}

// The firid column may be null, so a row need not name a company. The grupa column is 30 wide here
// but 10 in the companies table: a group of 12 characters fits only here.
dbf::TableDefinition declarationsDefinition()
{
    return {{
                autoIncrement("frmid"),
                nullable({"firid", FieldType::Integer, 4}),
                {"grupa", FieldType::Character, 30},
                {"typ", FieldType::Character, 10},
                {"wer", FieldType::Character, 10},
                nullable({"okres", FieldType::Character, 6}),
                {"opis", FieldType::Varchar, 200},
                {"data", FieldType::DateTime, 8},
                {"form", FieldType::Memo, 4},
                {"sendstat", FieldType::Integer, 4},
                nullable({"formmf", FieldType::Memo, 4}),
                nullable({"attach", FieldType::Blob, 4}),
                nullable({"valid", FieldType::Character, 1}),
                nullable({"valinfo", FieldType::Memo, 4}),
                nullable({"sigtype", FieldType::Character, 1}),
                nullable({"sigform", FieldType::Memo, 4}),
                nullable({"gate", FieldType::Character, 1}),
                nullable({"sentdate", FieldType::DateTime, 8}),
                nullable({"refid", FieldType::Character, 32}),
                nullable({"recvdate", FieldType::DateTime, 8}),
                nullable({"upo", FieldType::Memo, 4}),
                nullable({"mfstatus", FieldType::Integer, 4}),
                nullable({"mfstatinfo", FieldType::Memo, 4}),
            },
        declarationsTags()};
}

} // namespace tarvo::store::folder
