// Folder stores as older versions of the program left them, built from what each version's structure was.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo::test {

/// One declaration of an old store; the columns that its version lacks are left out.
struct OldDeclaration {
    int frmid;
    int firid; ///< 0 for none, as old versions wrote it
    QString typ;
    QString okres;
    QString form;
    int status = 0;                 ///< from version 4
    QString formmf;                 ///< from version 4; empty for none
    std::optional<QString> sigform; ///< from version 5
};

/// Writes the tables of a store of that version (1 to 7) with one company and the declarations.
void makeOldStore(const QString& folder, int version, const QList<OldDeclaration>& declarations);

/// The declarations that show every old status.
QList<OldDeclaration> oldDeclarations();

} // namespace tarvo::test
