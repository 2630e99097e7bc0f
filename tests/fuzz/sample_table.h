// The sample table of every kind of column, with a few rows whose memos take one block, several and none, and a
// small store, as the fuzz targets and the seeds start from them.
#pragma once

#include "dbf/fixture.h"
#include "store/data_store.h"

#include <QDir>
#include <QFile>

namespace tarvo::fuzz {

inline void writeSampleTable(const QString& path)
{
    using namespace dbf;
    Table::create(path, test::sampleDefinition());
    Table table(path, OpenMode::Shared, test::sampleTags());
    table.append(test::sampleRow("CIT-8", "<FORM TYP=\"CIT-8\"/>"));
    Changes second = test::sampleRow("VAT-7", QString(300, u'ż'));
    second.append({"attach", QByteArray("\0\1\2binary", 9)});
    table.append(second);
    table.append(test::sampleRow("PIT-11", QString()));
    table.setDeleted(3, true);
}

/// Copies the sample table's three files into the folder under the same names, once made in a folder of the process.
inline QString copySampleTable(const QString& folder)
{
    static const QTemporaryDir original;
    static const bool written = [] {
        writeSampleTable(original.filePath("frm.dbf"));
        return true;
    }();
    (void)written;
    for (const char* name : {"frm.dbf", "frm.fpt", "frm.cdx"})
        QFile::copy(original.filePath(name), QDir(folder).filePath(name));
    return QDir(folder).filePath("frm.dbf");
}

/// Reads every row with its memos and every column, and looks each row up by each of the sample table's tags.
inline void readSampleTable(dbf::Table& table)
{
    using namespace dbf;
    QList<Record> rows;
    table.scan(
        [&](const Record& record) {
            rows << record;
            return true;
        },
        true);
    for (const Record& record : rows) {
        for (int column = 0; column < record.schema().fields().size(); ++column) {
            (void)record.value(column);
            if (record.schema().fields()[column].isMemo())
                (void)table.memoBytes(record, column);
        }
        for (const Tag& tag : test::sampleTags())
            (void)table.find(tag.name, record.value(tag.field));
    }
}

/// A folder store of one company with one declaration.
inline void writeSampleStore(const QString& folder)
{
    const QString source = "NATIVE;" + folder;
    store::createStore(source);
    const auto data = store::openStore(source);
    store::Company company;
    company.firma = "FIRMA";
    company.nazwa = "Firma Sp. z o.o.";
    company.info = "<FIRMA><NIP>5260001246</NIP></FIRMA>";
    const int firid = data->addCompany(company);
    store::Declaration declaration;
    declaration.firid = firid;
    declaration.typ = "CIT-8";
    declaration.wer = "21";
    declaration.okres = "2013";
    declaration.form = "<FORM TYP=\"CIT-8\" WER=\"21\"/>";
    declaration.formmf = "<Deklaracja/>";
    declaration.sendstat = store::sendstate::editable;
    data->addDeclaration(declaration);
}

} // namespace tarvo::fuzz
