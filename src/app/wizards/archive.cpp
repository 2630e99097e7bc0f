// The archive is one XML file inside the zip, "archiwum.xml": a root ARCHIWUM of version 1 with a FIRMA element for
// every company and a DEKLARACJA element for every declaration, each column an element of its own name holding its
// text (binary columns in base64, times in ISO form). A column without a value has no element.
#include "app/wizards/archive.h"

#include "core/error.h"
#include "core/qszip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <set>

namespace tarvo::app {
namespace {

// Carries chosen declarations and their companies out of a store into a zipped XML file and back
// into a store. On the way out, archiveOf collects the rows and writeArchive writes them; on the
// way in, readArchive rebuilds the rows and one ArchiveImport adds the declarations one at a time.
// The keys in the file are those of the source store, so the import translates company keys and
// drops declaration keys. Column names are spelled out on both the writing and the reading side
// and must agree, since an optional column missing under its expected name is simply read as
// having no value.
const QString entryName = QStringLiteral("archiwum.xml");
const QString rootName = QStringLiteral("ARCHIWUM");

// Milliseconds are kept, so a time comes back as exactly as it was stored, although the import
// later compares times only to the second. timeOf must parse the same format.
QString timeText(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QDateTime timeOf(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

void writeCompany(QXmlStreamWriter& xml, const store::Company& company)
{
    xml.writeStartElement(QStringLiteral("FIRMA"));
    xml.writeTextElement(QStringLiteral("firid"), QString::number(company.firid));
    xml.writeTextElement(QStringLiteral("firma"), company.firma);
    xml.writeTextElement(QStringLiteral("nazwa"), company.nazwa);
    xml.writeTextElement(QStringLiteral("info"), company.info);
    xml.writeTextElement(QStringLiteral("grupa"), company.grupa);
    xml.writeTextElement(QStringLiteral("opis"), company.opis);
    xml.writeEndElement();
}

// Leaves the element out when there is no value, which keeps "no value" apart from an empty text:
// an empty text is written as an empty element and read back as a value. `text` turns the held
// value into what the element contains.
template <typename T, typename Text>
void writeOptional(QXmlStreamWriter& xml, const char* name, const std::optional<T>& value, Text text)
{
    if (value)
        xml.writeTextElement(QString::fromLatin1(name), text(*value));
}

// Columns that are not optional are written even when empty; the others go through writeOptional.
// The order of the elements is free, because reading looks the columns up by name.
void writeDeclaration(QXmlStreamWriter& xml, const store::Declaration& d)
{
    const auto same = [](const QString& text) { return text; };
    const auto number = [](int value) { return QString::number(value); };
    xml.writeStartElement(QStringLiteral("DEKLARACJA"));
    xml.writeTextElement(QStringLiteral("frmid"), QString::number(d.frmid));
    writeOptional(xml, "firid", d.firid, number);
    xml.writeTextElement(QStringLiteral("grupa"), d.grupa);
    xml.writeTextElement(QStringLiteral("typ"), d.typ);
    xml.writeTextElement(QStringLiteral("wer"), d.wer);
    writeOptional(xml, "okres", d.okres, same);
    xml.writeTextElement(QStringLiteral("opis"), d.opis);
    xml.writeTextElement(QStringLiteral("data"), timeText(d.data));
    xml.writeTextElement(QStringLiteral("form"), d.form);
    writeOptional(xml, "sendstat", d.sendstat, number);
    writeOptional(xml, "formmf", d.formmf, same);
    // XML text cannot hold arbitrary bytes, so the attachment travels as base64, which is pure
    // ASCII and survives the Latin-1 conversions here and in declarationOf.
    writeOptional(
        xml, "attach", d.attach, [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); });
    writeOptional(xml, "valid", d.valid, same);
    writeOptional(xml, "valinfo", d.valinfo, same);
    writeOptional(xml, "sigtype", d.sigtype, same);
    writeOptional(xml, "sigform", d.sigform, same);
    writeOptional(xml, "gate", d.gate, same);
    writeOptional(xml, "sentdate", d.sentdate, timeText);
    writeOptional(xml, "refid", d.refid, same);
    writeOptional(xml, "recvdate", d.recvdate, timeText);
    writeOptional(xml, "upo", d.upo, same);
    writeOptional(xml, "mfstatus", d.mfstatus, number);
    writeOptional(xml, "mfstatinfo", d.mfstatinfo, same);
    xml.writeEndElement();
}

[[noreturn]] void failRead(const QString& reason)
{
    throw Error(QStringLiteral("ReadArchive(): ") + reason);
}

// Refuses a text that is not a whole int, the empty text included, so a damaged number stops the
// reading rather than turning into 0. Both parts of the message are filled in by one arg call, so
// a %1 inside the bad text is not replaced in its turn.
int numberOf(const QString& text, const QString& column)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        failRead(QStringLiteral("Niepoprawna wartość pola %1: %2").arg(column, text));
    return value;
}

QDateTime readTime(const QString& text, const QString& column)
{
    const QDateTime time = timeOf(text);
    if (!time.isValid())
        failRead(QStringLiteral("Niepoprawna wartość pola %1: %2").arg(column, text));
    return time;
}

/// The columns of one element, by name, as their texts.
std::map<QString, QString> readColumns(QXmlStreamReader& xml)
{
    std::map<QString, QString> columns;
    // Each pass consumes one child element up to its end tag, so the loop stops at the end of the
    // enclosing FIRMA or DEKLARACJA and leaves the reader ready for the next one. It also stops on
    // an XML error. A column given twice keeps its last text.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // A column holds text only; an element nested in it puts the reader into its error state.
        columns[name] = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    }
    return columns;
}

// Missing text columns become empty, but a company needs a numeric firid, by which declarations
// refer to it, and a short name that is not blank, by which storeCompany finds it in the store.
store::Company companyOf(const std::map<QString, QString>& columns)
{
    const auto text = [&](const char* name) {
        const auto found = columns.find(QString::fromLatin1(name));
        return found == columns.end() ? QString() : found->second;
    };
    store::Company company;
    company.firid = numberOf(text("firid"), QStringLiteral("firid"));
    company.firma = text("firma");
    company.nazwa = text("nazwa");
    company.info = text("info");
    company.grupa = text("grupa");
    company.opis = text("opis");
    if (company.firma.trimmed().isEmpty())
        failRead(QStringLiteral("Firma bez nazwy skróconej."));
    return company;
}

store::Declaration declarationOf(const std::map<QString, QString>& columns)
{
    // The base of the other lookups: an absent element gives nullopt, a present one its text, even
    // if empty. `number` and `time` raise on a present but malformed text and give nullopt only
    // for an absent column.
    const auto optional = [&](const char* name) -> std::optional<QString> {
        const auto found = columns.find(QString::fromLatin1(name));
        return found == columns.end() ? std::nullopt : std::optional<QString>(found->second);
    };
    const auto text = [&](const char* name) { return optional(name).value_or(QString()); };
    const auto number = [&](const char* name) -> std::optional<int> {
        const std::optional<QString> value = optional(name);
        return value ? std::optional<int>(numberOf(*value, QString::fromLatin1(name))) : std::nullopt;
    };
    const auto time = [&](const char* name) -> std::optional<QDateTime> {
        const std::optional<QString> value = optional(name);
        return value ? std::optional<QDateTime>(readTime(*value, QString::fromLatin1(name))) : std::nullopt;
    };
    store::Declaration d;
    d.frmid = number("frmid").value_or(0);
    d.firid = number("firid");
    d.grupa = text("grupa");
    d.typ = text("typ");
    d.wer = text("wer");
    d.okres = optional("okres");
    d.opis = text("opis");
    d.data = time("data").value_or(QDateTime());
    d.form = text("form");
    d.sendstat = number("sendstat");
    d.formmf = optional("formmf");
    if (const std::optional<QString> attach = optional("attach"))
        d.attach = QByteArray::fromBase64(attach->toLatin1());
    d.valid = optional("valid");
    d.valinfo = optional("valinfo");
    d.sigtype = optional("sigtype");
    d.sigform = optional("sigform");
    d.gate = optional("gate");
    d.sentdate = time("sentdate");
    d.refid = optional("refid");
    d.recvdate = time("recvdate");
    d.upo = optional("upo");
    d.mfstatus = number("mfstatus");
    d.mfstatinfo = optional("mfstatinfo");
    // Form type and version are part of how importDeclaration recognises a declaration, so a row
    // with either one blank is refused.
    if (d.typ.trimmed().isEmpty() || d.wer.trimmed().isEmpty())
        failRead(QStringLiteral("Deklaracja bez typu lub wersji formularza."));
    return d;
}

} // namespace

const store::Company* ArchiveContents::company(std::optional<int> firid) const
{
    // Key 0 counts as no company, the same as a missing key.
    if (!firid || *firid == 0)
        return nullptr;
    for (const store::Company& each : companies)
        if (each.firid == *firid)
            return &each;
    return nullptr;
}

ArchiveContents archiveOf(const store::Store& store, const QList<int>& frmids)
{
    ArchiveContents contents;
    std::set<int> companies;
    // Declarations keep the order of the keys given. A company is fetched only when its key first
    // goes into the set: two declarations of company 3 give two declarations but one company.
    for (int frmid : frmids) {
        contents.declarations.push_back(store.declaration(frmid));
        const std::optional<int> firid = contents.declarations.back().firid;
        if (firid && *firid > 0 && companies.insert(*firid).second)
            contents.companies.push_back(store.company(*firid));
    }
    return contents;
}

void writeArchive(const QString& zipPath, const ArchiveContents& contents)
{
    // The folder and the XML inside it are removed when this object goes out of scope, on an
    // exception too. It is declared before the file so that the file is closed first.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("WriteArchive(): Nie można utworzyć folderu tymczasowego."));
    const QString path = QDir(folder.path()).filePath(entryName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(
            QStringLiteral("WriteArchive(): Nie można zapisać pliku %1: %2").arg(entryName, file.errorString()));
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(rootName);
    xml.writeAttribute(QStringLiteral("wersja"), QStringLiteral("1"));
    for (const store::Company& company : contents.companies)
        writeCompany(xml, company);
    for (const store::Declaration& declaration : contents.declarations)
        writeDeclaration(xml, declaration);
    xml.writeEndElement();
    xml.writeEndDocument();
    // Written data may still sit in the file's buffer, so flushing here brings out a late failure,
    // such as a full disk, before anything is zipped.
    if (xml.hasError() || !file.flush())
        throw Error(
            QStringLiteral("WriteArchive(): Nie można zapisać pliku %1: %2").arg(entryName, file.errorString()));
    // The file must be closed before zipping, which reads it again by its path.
    file.close();
    QsZip::zipFiles(zipPath, {path});
}

ArchiveContents readArchive(const QString& zipPath)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        failRead(QStringLiteral("Nie można utworzyć folderu tymczasowego."));
    // An unzip error is raised again through failRead, so the caller gets it with the same prefix
    // as the other reading errors.
    try {
        QsZip::unzipFiles(zipPath, folder.path());
    } catch (const Error& error) {
        failRead(error.message());
    }
    QFile file(QDir(folder.path()).filePath(entryName));
    if (!file.open(QIODevice::ReadOnly))
        failRead(QStringLiteral("Plik %1 nie jest archiwum deklaracji.").arg(QDir::toNativeSeparators(zipPath)));
    QXmlStreamReader xml(&file);
    // Only the exact version text "1" is accepted. A zip without the entry, a different root and
    // another version all end in the same message.
    if (!xml.readNextStartElement() || xml.name() != rootName
        || xml.attributes().value(QStringLiteral("wersja")) != QStringLiteral("1"))
        failRead(QStringLiteral("Plik %1 nie jest archiwum deklaracji.").arg(QDir::toNativeSeparators(zipPath)));
    ArchiveContents contents;
    // Elements of other names are skipped whole, and unknown columns inside a known element are
    // read but not used, so additions to the format do not stop the reading.
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("FIRMA"))
            contents.companies.push_back(companyOf(readColumns(xml)));
        else if (xml.name() == QStringLiteral("DEKLARACJA"))
            contents.declarations.push_back(declarationOf(readColumns(xml)));
        else
            xml.skipCurrentElement();
    }
    // The loop above ends in the same way at the closing root tag and at broken XML; only this
    // check tells a complete archive from one cut short.
    if (xml.hasError())
        failRead(QStringLiteral("Błąd w pliku %1, wiersz %2: %3")
                     .arg(entryName)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString()));
    return contents;
}

// Both arguments are kept as references, so the store and the contents must outlive this object.
// Use one object for a whole archive: it remembers the companies already matched and counts those
// added.
ArchiveImport::ArchiveImport(store::Store& store, const ArchiveContents& contents)
    : store_(store)
    , contents_(contents)
{
}

// Translates a key of the archive into a key of the store. If the archive's company 7 has the
// short name of the store's company 12, the result is 12, and companies_ keeps 7 → 12 for later
// declarations. No key, key 0 or a key the archive has no company for gives nullopt.
std::optional<int> ArchiveImport::storeCompany(std::optional<int> archived)
{
    const store::Company* company = contents_.company(archived);
    if (!company)
        return std::nullopt;
    if (const auto known = companies_.find(company->firid); known != companies_.end())
        return known->second;
    int firid = 0;
    for (const store::CompanyListRow& row : store_.companies({}))
        if (row.firma.trimmed() == company->firma.trimmed()) {
            firid = row.firid;
            break;
        }
    // 0 means that no name matched. The count and the map change only after addCompany returns, so
    // a failed addition leaves neither touched.
    if (firid == 0) {
        firid = store_.addCompany(*company);
        ++companiesAdded_;
    }
    companies_[company->firid] = firid;
    return firid;
}

bool ArchiveImport::importDeclaration(const store::Declaration& declaration)
{
    store::Declaration added = declaration;
    // The company must be settled first, since the search for an existing declaration is made
    // within the store's company, not the archive's key.
    added.firid = storeCompany(declaration.firid);
    store::DeclarationQuery query;
    query.company = added.firid ? store::CompanyScope::of(*added.firid) : store::CompanyScope::none();
    query.typ = added.typ;
    query.wer = added.wer;
    for (const store::DeclarationListRow& row : store_.declarations(query)) {
        // Texts are compared without surrounding blanks, and a missing period equals an empty one.
        // Times 12:00:05.120 and 12:00:05.900 count as equal, being in the same second.
        if (row.typ.trimmed() != added.typ.trimmed() || row.wer.trimmed() != added.wer.trimmed()
            || row.okres.value_or(QString()).trimmed() != added.okres.value_or(QString()).trimmed()
            || row.opis.trimmed() != added.opis.trimmed()
            || row.data.toSecsSinceEpoch() != added.data.toSecsSinceEpoch())
            continue;
        // The Ministry document is taken from the full record, which is loaded only for rows that
        // already agree in everything else. A missing document equals an empty one.
        if (store_.declaration(row.frmid).formmf.value_or(QString()) == added.formmf.value_or(QString()))
            return false;
    }
    // The archived key belongs to the source store and may be taken by another declaration here,
    // so it is cleared before adding.
    added.frmid = 0;
    store_.addDeclaration(added);
    return true;
}

} // namespace tarvo::app
