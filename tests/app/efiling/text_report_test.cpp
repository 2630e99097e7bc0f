// The text report viewer: what it proposes and what it writes.
#include "support/testing.h"

#include "app/efiling/dlgtxtpreview.h"
#include "core/files.h"
#include "core/windows1250.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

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

TEST(DlgTxtPreview, ColumnsSetApartByTabsStayUnderEachOther)
{
    // Form captions of ten and of twelve letters: the columns after them must begin at one place.
    DlgTxtPreview viewer;
    viewer.displayTxt(QStringLiteral("IFT-1 (07)\tACME\r\nCIT-10Z (01)\tACME\r\n"));
    auto* box = viewer.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(box);
    viewer.show();
    const auto columnAt = [box](int line) {
        QTextCursor cursor(box->document()->findBlockByNumber(line));
        cursor.setPosition(cursor.block().position() + int(cursor.block().text().indexOf(u'\t')) + 1);
        return box->cursorRect(cursor).left();
    };
    EXPECT_EQ(columnAt(0), columnAt(1));
}

} // namespace
} // namespace tarvo::app
