// The dictionaries supplied with the program, as the text tables of data/dictionaries hold them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo::dictionaries {

/// One dictionary: its column names and its rows in stored order, every value as text without padding.
class DictionaryTable {
public:
    /// Reads a table in the form of data/dictionaries: UTF-8, tab-separated, a header line of column names.
    static DictionaryTable parse(const QString& name, const QByteArray& text);

    const QString& name() const { return name_; }
    const QStringList& columns() const { return columns_; }
    const QList<QStringList>& rows() const { return rows_; }

    /// The place of a column among the columns; raises for a column the table lacks.
    qsizetype column(const QString& columnName) const;

private:
    QString name_;
    QStringList columns_;
    QList<QStringList> rows_;
};

/// The names of the dictionaries built into the program, in alphabetical order.
QStringList suppliedDictionaryNames();

/// The dictionary built into the program under that name ("gmi", "usk", …), read on first use.
const DictionaryTable& suppliedDictionary(const QString& name);

} // namespace tarvo::dictionaries
