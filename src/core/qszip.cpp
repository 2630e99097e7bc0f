/*
 * Packs whole files into a zip archive and unpacks them through libzip. addFile() only collects
 * paths, and saveZip() reads the files, writes an archive beside the destination and then moves it
 * into place. unzipFiles() first checks every entry name and only then hands the entries one by
 * one to extract(). Archive and Entry own the libzip handles, so an exception at any step releases
 * them.
 */
#include "core/qszip.h"

#include "core/error.h"
#include "core/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <zip.h>

#include <memory>

namespace tarvo {
namespace {

// Discarding closes the handle without writing changes, which is what an exception halfway through
// needs.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

// This is for paths of files on disk; names inside the archive are UTF-8 on every system.
QByteArray nativeName(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8(); // libzip takes UTF-8 names on Windows
#else
    return QFile::encodeName(path);
#endif
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// When zip_open() fails there is no archive to ask for a message, so the text is made from the
// code alone.
QString openFailure(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error structure and has to be copied before zip_error_fini()
    // releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

/// The bare name under which an entry is written, or empty for a folder entry. Raises for a name that points
/// anywhere but into the archive's own folder, whatever the system that reads it.
QString bareName(const QString& entryName, const QString& zipPath)
{
    static const QRegularExpression driveLetter("^[A-Za-z]:");
    const QStringList parts = entryName.split(u'/');
    // ".." is refused only as a whole part of the path: "a/../b" raises, "a..b" passes.
    if (entryName.isEmpty() || entryName.startsWith(u'/') || entryName.contains(u'\\')
        || entryName.contains(driveLetter) || parts.contains(QStringLiteral("..")))
        throw Error(
            QString("UnzipFiles(): Archiwum %1 zawiera niedozwoloną nazwę pliku: %2").arg(shown(zipPath), entryName));
    // "docs/a.txt" gives "a.txt". "docs/" splits into "docs" and an empty part, so it counts as a
    // folder entry.
    return parts.last() == u"." ? QString() : parts.last();
}

void extract(zip_t* archive, zip_uint64_t index, const QString& zipPath, const QString& target)
{
    const auto failed = [&](const QString& reason) {
        return Error(QString("UnzipFiles(): Nie można rozpakować pliku %1 z archiwum %2.\r%3")
                         .arg(shown(target), shown(zipPath), reason));
    };
    const Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw failed(QString::fromUtf8(zip_strerror(archive)));

    // A file of the folder is replaced only by a whole and undamaged copy: the check sum is tested at the end.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    // One buffer of 64 KiB serves the whole entry, so memory use does not grow with the file's
    // size.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        // Leaving by an exception destroys the QSaveFile without a commit, which drops the partial
        // copy and keeps the existing target.
        if (read < 0)
            throw failed(QString::fromUtf8(zip_file_strerror(entry.get())));
        if (read == 0)
            break;
        if (file.write(buffer.constData(), read) != read)
            throw failed(file.errorString());
    }
    if (!file.flush() || !file.commit())
        throw failed(file.errorString());
}

} // namespace

void QsZip::addFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw Error(QString("AddFile(): Nie można odnaleźć pliku: %1").arg(shown(path)));
    // Names are compared without case and without their folders: "a/Data.dbf" and "b/DATA.DBF"
    // clash, as they would when unzipFiles() puts them into one folder.
    for (const QString& added : std::as_const(files_))
        if (QFileInfo(added).fileName().compare(file.fileName(), Qt::CaseInsensitive) == 0)
            throw Error(QString("AddFile(): Archiwum zawiera już plik o nazwie %1.").arg(file.fileName()));
    // Only the path is kept, so the file must still be there, with the wanted content, when
    // saveZip() runs.
    files_.append(path);
}

void QsZip::saveZip(const QString& zipPath) const
{
    const auto failed = [&](const QString& reason) {
        return Error(QString("SaveToFile(): Nie można zapisać archiwum %1.\r%2").arg(shown(zipPath), reason));
    };
    // libzip removes an archive left without entries; an empty archive is its end record alone.
    if (files_.isEmpty()) {
        // Four bytes of signature and 18 zero bytes make the 22-byte end record of an archive with
        // no entries and no comment.
        try {
            writeFile(zipPath, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        } catch (const Error& error) {
            throw failed(error.message());
        }
        return;
    }

    // libzip's own replacement of the file does not reach the disk before the rename: it writes a file beside the
    // archive, which then takes the archive's name through replaceFile().
    const QString written = reserveFileBeside(zipPath);
    // The archive handle is local to this block, so it is discarded before the handler removes the
    // file.
    try {
        int code = 0;
        // ZIP_TRUNCATE makes libzip ignore what the reserved file holds instead of trying to read
        // it as an archive.
        Archive archive(zip_open(nativeName(written).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
        if (!archive)
            throw failed(openFailure(code));
        for (const QString& path : files_) {
            zip_source_t* source = zip_source_file(archive.get(), nativeName(path).constData(), 0, -1); // to its end
            const QByteArray name = QFileInfo(path).fileName().toUtf8();
            if (!source)
                throw failed(QString::fromUtf8(zip_strerror(archive.get())));
            // On success the archive takes over the source; on failure it still belongs to the
            // caller and has to be freed here.
            if (zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
                zip_source_free(source);
                throw failed(QString::fromUtf8(zip_strerror(archive.get())));
            }
        }
        // The added files are read and compressed only now, so one that has become unreadable
        // shows up here. After a failure the handle stays valid for the message and for the
        // discard.
        if (zip_close(archive.get()) != 0)
            throw failed(QString::fromUtf8(zip_strerror(archive.get())));
        // A successful zip_close() has freed the handle, so the deleter must not touch it again.
        archive.release();
        try {
            replaceFile(written, zipPath);
        } catch (const Error& error) {
            throw failed(error.message());
        }
    } catch (...) {
        QFile::remove(written);
        throw;
    }
}

void QsZip::unzipFiles(const QString& zipPath, const QString& folder)
{
    int code = 0;
    const Archive archive(zip_open(nativeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        throw Error(
            QString("UnzipFiles(): Nie można otworzyć archiwum %1.\r%2").arg(shown(zipPath), openFailure(code)));

    // Every name is checked before the first file is written.
    std::vector<std::pair<zip_uint64_t, QString>> files;
    QSet<QString> taken;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // With this flag libzip guesses the encoding of a name that is not marked as UTF-8 and
        // returns it as UTF-8.
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!raw)
            throw Error(QString("UnzipFiles(): Nie można odczytać archiwum %1.\r%2")
                            .arg(shown(zipPath), QString::fromUtf8(zip_strerror(archive.get()))));
        const QString name = bareName(QString::fromUtf8(raw), zipPath);
        if (name.isEmpty())
            continue;
        // Folders are dropped on extraction, so "a/x.dbf" and "b/X.dbf" would land on the same
        // file and the second would replace the first.
        if (taken.contains(name.toLower()))
            throw Error(QString("UnzipFiles(): Archiwum %1 zawiera dwa pliki o nazwie %2.").arg(shown(zipPath), name));
        taken.insert(name.toLower());
        files.emplace_back(index, name);
    }

    if (!QDir().mkpath(folder))
        throw Error(QString("UnzipFiles(): Nie można utworzyć folderu %1.").arg(shown(folder)));
    // Files are replaced one at a time: when the third fails, the first two are already in the
    // folder.
    for (const auto& [index, name] : files)
        extract(archive.get(), index, zipPath, QDir(folder).filePath(name));
}

void QsZip::zipFiles(const QString& zipPath, const QStringList& files)
{
    QsZip zip;
    // A missing file or a repeated name raises here, before anything is written at zipPath.
    for (const QString& file : files)
        zip.addFile(file);
    zip.saveZip(zipPath);
}

} // namespace tarvo
