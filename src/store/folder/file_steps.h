// Copying, moving and removing whole files of a store, each step passing a seam that tests can make fail.
#pragma once

#include <QString>

#include <functional>

namespace tarvo::store::folder {

enum class FileStep { move, remove, makeFolder };

/// Called before every move, removal and folder creation that the store makes itself (the table files' own writes
/// pass the seam of the table layer). Raising an Error from it makes that step fail. Empty by default.
using FileStepHook = std::function<void(FileStep step, const QString& path)>;

/// Installs the hook for as long as it lives; not for use while other threads change stores.
class FileStepHookScope {
public:
    explicit FileStepHookScope(FileStepHook hook);
    ~FileStepHookScope();
    FileStepHookScope(const FileStepHookScope&) = delete;
    FileStepHookScope& operator=(const FileStepHookScope&) = delete;

private:
    FileStepHook previous_;
};

/// Copies the file whole and on the disk, through the table layer's file operations; the target must not exist.
void copyFile(const QString& from, const QString& to);
/// Writes a new file whole and on the disk; the file must not exist.
void writeNewFile(const QString& path, const QByteArray& content);
/// Renames within one volume; the target must not exist.
void moveFile(const QString& from, const QString& to);
/// Nothing to do when the file is missing.
void removeFile(const QString& path);
/// Removes the folder with everything in it; nothing to do when it is missing.
void removeFolder(const QString& path);
void makeFolder(const QString& path);

} // namespace tarvo::store::folder
