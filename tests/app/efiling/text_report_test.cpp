// The text report viewer: what it proposes and what it writes.
#include "support/testing.h"

#include "app/efiling/dlgtxtpreview.h"
#include "core/files.h"
#include "core/windows1250.h"

#include <QTemporaryDir>

namespace tarvo::app {
namespace {

TEST(DlgTxtPreview, SavesTheReportUnchangedInThePolishCodePage)
{
    QTemporaryDir folder;
    DlgTxtPreview viewer;
    const QString text = QStringLiteral("Raport: Wysyłanie deklaracji\r\n  Data: 1\r\n");
    viewer.displayTxt(text);
    const QString file = folder.filePath("raport.txt");
    viewer.saveDocAs(file);
    EXPECT_EQ(readFile(file), toWindows1250(text));
    EXPECT_EQ(DlgTxtPreview::proposedName(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "Raport 20260102030405.txt");

    viewer.displayTxt({});
    viewer.saveDocAs(file);
    EXPECT_EQ(readFile(file), QByteArray());
}

} // namespace
} // namespace tarvo::app
