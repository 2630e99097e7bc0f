// Reading the text tables of the supplied dictionaries.
#include "store/dictionaries/dictionarytable.h"

#include "core/error.h"

#include <QFile>
#include <QStringDecoder>

#include <map>

// Outside any namespace, as the resource system needs it: a static library's resources are kept only when used.
static void initialiseDictionaryResources()
{
    Q_INIT_RESOURCE(dictionaries);
}

namespace tarvo::dictionaries {
namespace {

const QString resourceFolder = QStringLiteral(":/dictionaries/");

[[noreturn]] void fail(const QString& name, const QString& problem)
{
    throw Error(QStringLiteral("DictionaryRead(): Słownik %1 jest uszkodzony: %2").arg(name, problem));
}

std::map<QString, DictionaryTable> readAll()
{
    // A static library's resources must be registered before the first path under ":/" is opened;
    // otherwise the opens in the loop below would fail.
    initialiseDictionaryResources();
    std::map<QString, DictionaryTable> tables;
    for (const QString& name : suppliedDictionaryNames()) {
        QFile file(resourceFolder + name + ".tsv");
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("DictionaryRead(): Brak słownika %1.").arg(name));
        tables.emplace(name, DictionaryTable::parse(name, file.readAll()));
    }
    return tables;
}

} // namespace

DictionaryTable DictionaryTable::parse(const QString& name, const QByteArray& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError())
        fail(name, QStringLiteral("tekst nie jest zapisany w UTF-8."));
    // A missing last line end marks a text cut short. Insisting on it also lets chopped(1) below
    // drop exactly that character, so "kod\tnazwa\n01\tA\n" splits into a header and one row, with
    // no empty row at the end.
    if (!decoded.endsWith('\n'))
        fail(name, QStringLiteral("ostatni wiersz nie jest zakończony."));

    DictionaryTable table;
    table.name_ = name;
    QStringList lines = decoded.chopped(1).split('\n');
    for (QString& line : lines) {
        // A checkout on Windows may have turned the line ends into CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // split() gives at least one element even for an empty text, so takeFirst() always has a line
    // to take. What stays in lines is data only.
    table.columns_ = lines.takeFirst().split('\t');
    if (table.columns_.contains(QString()) || table.columns_.removeDuplicates() != 0)
        fail(name, QStringLiteral("nagłówek nie nazywa każdej kolumny jeden raz."));

    table.rows_.reserve(lines.size());
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QStringList values = lines[number].split('\t');
        // An empty line splits into one empty value and so fails here unless the table has a
        // single column. Row numbers in the messages leave the header out: number 0, the second
        // line of the file, is reported as 1.
        if (values.size() != table.columns_.size())
            fail(name,
                QStringLiteral("wiersz %1 ma %2 kolumn zamiast %3.")
                    .arg(number + 1)
                    .arg(values.size())
                    .arg(table.columns_.size()));
        for (const QString& value : values) {
            if (value != value.trimmed())
                fail(name, QStringLiteral("wartość w wierszu %1 zaczyna się lub kończy odstępem.").arg(number + 1));
        }
        table.rows_.append(std::move(values));
    }
    return table;
}

qsizetype DictionaryTable::column(const QString& columnName) const
{
    const qsizetype place = columns_.indexOf(columnName);
    if (place < 0)
        throw Error(QStringLiteral("DictionaryRead(): Słownik %1 nie ma kolumny %2.").arg(name_, columnName));
    return place;
}

QStringList suppliedDictionaryNames()
{
    return {"cur", "dpr", "gmi", "kra", "lan", "pkd", "tow", "usk"};
}

const DictionaryTable& suppliedDictionary(const QString& name)
{
    // The first call reads all the tables and later calls share them, so the returned reference
    // stays valid until static objects are destroyed at exit. If readAll() throws, the static
    // stays uninitialised and the next call reads again.
    static const std::map<QString, DictionaryTable> tables = readAll();
    const auto found = tables.find(name);
    if (found == tables.end())
        throw Error(QStringLiteral("DictionaryRead(): Brak słownika %1.").arg(name));
    return found->second;
}

} // namespace tarvo::dictionaries
