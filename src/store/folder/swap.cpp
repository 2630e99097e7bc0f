#include "store/folder/swap.h"

#include "core/error.h"
#include "core/files.h"
#include "dbf/file.h"
#include "store/folder/file_steps.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo::store::folder {

namespace {

const QString planFile = "plan.txt";
const QString lockFile = "lock";
const QString planEnd = "end";
const QString discardedFolder = "old";

QString join(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

QByteArray planText(const SwapPlan& plan)
{
    QStringList lines;
    for (const QString& name : plan.newFiles)
        lines << "new " + name;
    for (const QString& name : plan.removedFiles)
        lines << "removed " + name;
    lines << "aside " + plan.asideFolder;
    // A plan cut short by a crash lacks its last line and counts as never written.
    lines << planEnd;
    return lines.join('\n').toUtf8() + '\n';
}

std::optional<SwapPlan> readPlan(const QString& staging)
{
    const QString path = join(staging, planFile);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.last() != planEnd)
        return std::nullopt;
    SwapPlan plan;
    for (const QString& line : lines) {
        if (line.startsWith("new "))
            plan.newFiles << line.mid(4);
        else if (line.startsWith("removed "))
            plan.removedFiles << line.mid(8);
        else if (line.startsWith("aside "))
            plan.asideFolder = line.mid(6);
    }
    return plan;
}

QString asideOf(const QString& folder, const SwapPlan& plan)
{
    return plan.asideFolder.isEmpty() ? join(stagingFolder(folder), discardedFolder) : join(folder, plan.asideFolder);
}

/// Whether the file of that name in the store's folder is still the old one. A new file leaves the staging folder
/// only after every old one is aside, so where each lies tells how far the replacement got.
bool isOld(const QString& folder, const SwapPlan& plan, const QString& name)
{
    return !plan.newFiles.contains(name) || QFileInfo::exists(join(stagingFolder(folder), name));
}

/// Whether another process holds the staging folder's lock.
bool inUse(const QString& staging)
{
    const QString path = join(staging, lockFile);
    if (!QFileInfo::exists(path))
        return false;
    try {
        dbf::File file(path, dbf::File::Access::Read);
        if (!file.tryLock(0, 1, false))
            return true;
        file.unlock(0, 1);
    } catch (const Error&) {
        // A lock file that cannot be opened is no sign of a working process.
    }
    return false;
}

void rollForward(const QString& folder, const SwapPlan& plan)
{
    const QString staging = stagingFolder(folder);
    const QString aside = asideOf(folder, plan);
    if (!QFileInfo::exists(aside))
        makeFolder(aside);
    for (const QString& name : plan.newFiles + plan.removedFiles) {
        if (QFileInfo::exists(join(folder, name)) && isOld(folder, plan, name))
            moveFile(join(folder, name), join(aside, name));
    }
    for (const QString& name : plan.newFiles) {
        if (QFileInfo::exists(join(staging, name)))
            moveFile(join(staging, name), join(folder, name));
    }
    // Once the plan is gone nothing is left to finish; the staging folder is the caller's to remove.
    removeFile(join(staging, planFile));
}

void rollBack(const QString& folder, const SwapPlan& plan)
{
    const QString staging = stagingFolder(folder);
    const QString aside = asideOf(folder, plan);
    for (const QString& name : plan.newFiles) {
        if (!QFileInfo::exists(join(staging, name)) && QFileInfo::exists(join(folder, name)))
            moveFile(join(folder, name), join(staging, name));
    }
    for (const QString& name : plan.newFiles + plan.removedFiles) {
        if (QFileInfo::exists(join(aside, name)))
            moveFile(join(aside, name), join(folder, name));
    }
    removeFile(join(staging, planFile));
    if (!plan.asideFolder.isEmpty())
        removeFolder(aside);
}

/// Removes what is left of a staging folder; one that stays is removed by the next recovery, as it has no plan.
void removeQuietly(const QString& staging) noexcept
{
    try {
        removeFolder(staging);
    } catch (const Error&) {
    }
}

} // namespace

QString stagingFolder(const QString& folder)
{
    return join(folder, ".tarvo-staging");
}

struct Staging::Lock {
    dbf::File file;
};

Staging::Staging(const QString& folder)
    : folder_(folder)
    , path_(stagingFolder(folder))
{
    recoverSwap(folder);
    if (QFileInfo::exists(path_))
        throw Error("Dane są właśnie zmieniane przez inny program.");
    makeFolder(path_);
    try {
        lock_ = std::make_unique<Lock>(Lock{dbf::File(join(path_, lockFile), dbf::File::Access::CreateNew)});
        if (!lock_->file.tryLock(0, 1, true))
            throw Error("Dane są właśnie zmieniane przez inny program.");
    } catch (...) {
        lock_.reset();
        removeFolder(path_);
        throw;
    }
}

Staging::~Staging()
{
    if (!lock_)
        return;
    lock_.reset();
    removeQuietly(path_);
}

void Staging::commit(const SwapPlan& plan)
{
    writeNewFile(join(path_, planFile), planText(plan));
    try {
        rollForward(folder_, plan);
    } catch (const Error&) {
        bool undone = false;
        try {
            rollBack(folder_, plan);
            undone = true;
        } catch (const Error&) {
            // The plan stays: the next recovery finishes the replacement.
        }
        // The lock goes first: an open file keeps some systems from removing its folder.
        lock_.reset();
        if (undone)
            removeQuietly(path_);
        throw;
    }
    lock_.reset();
    removeQuietly(path_);
}

void recoverSwap(const QString& folder)
{
    const QString staging = stagingFolder(folder);
    if (!QFileInfo::exists(staging) || inUse(staging))
        return;
    if (const auto plan = readPlan(staging))
        rollForward(folder, *plan);
    removeFolder(staging);
}

} // namespace tarvo::store::folder
