// The user's and the machine's special folders, and the start of a program that runs on its own.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo {

class QsShell {
public:
    /// The folders by the numbers that Windows gives them; other systems map them to their own.
    enum Folder { Personal = 5, AppData = 26, LocalAppData = 28, CommonAppData = 35, ProgramFilesCommon = 43 };

    /// The user's documents.
    static QString personal() { return getSpecialFolder(Personal); }
    /// The user's application data, which roam with the user where the system does so.
    static QString appData() { return getSpecialFolder(AppData); }
    static QString localAppData() { return getSpecialFolder(LocalAppData); }
    /// Application data for all users. On Linux this is the system's own and an ordinary user cannot write it:
    /// test it with canCreate() and fall back to appData().
    static QString commonAppData() { return getSpecialFolder(CommonAppData); }
    /// The files that programs share, below the program files.
    static QString programFilesCommon() { return getSpecialFolder(ProgramFilesCommon); }

    /// The folder's full path in Qt's form, without a trailing separator, asked anew on every call. Raises for a
    /// folder that the system does not know or cannot give.
    static QString getSpecialFolder(int folder);

    /// Whether the folder can be written, or created: the folder itself or the nearest folder above it that exists.
    static bool canCreate(const QString& folder);
    /// The folder of that relative path below commonAppData(), or below appData() where this user cannot create it
    /// there.
    static QString commonOrOwnAppData(const QString& relativePath);

    /// Starts the program and does not wait for it. Each argument reaches it as given: nothing passes through a
    /// shell. The working folder is the current one when empty. Returns the process's number.
    static qint64 shellExec(
        const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});
};

} // namespace tarvo
