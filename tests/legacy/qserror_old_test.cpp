// The earlier bodies of a window's error event: what they ask, what they log and what they answer.
#include "support/testing.h"

#include "legacy/qserror_old.h"

#include "../ui/modal.h"
#include "../ui/preset_answers.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace tarvo::legacy {
namespace {

// Really throws and catches, as std::current_exception() gives the exception only while it is
// being handled; the pointer then keeps it alive after the return.
std::exception_ptr raised(const char* message)
{
    try {
        throw Error(QString::fromUtf8(message));
    } catch (...) {
        return std::current_exception();
    }
}

TEST(QsErrorOld, TheFirstBodyAsksAboutTheDebuggerAndCountsTheErrorsInTheWindow)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Firmy"));
    QsErrorOld handler;
    test::PresetAnswers answers;
    QString asked;
    // The answers are queued before the calls, because each message box blocks until it is
    // answered. The first box is recorded and gets Nie, which gives Ignore; the second gets
    // Anuluj, which gives Cancel.
    answers.then([&](QDialog& dialog) {
        asked = dialog.windowTitle() + '|' + static_cast<QMessageBox&>(dialog).text();
        test::PresetAnswers::pressButton(dialog, QStringLiteral("Nie"));
    });
    answers.press(QStringLiteral("Anuluj"));
    EXPECT_EQ(
        handler.oldError1(raised("Brak danych."), 12, QStringLiteral("Dodaj"), 7, window), ui::ErrorAction::Ignore);
    EXPECT_EQ(asked, "Błąd - Firmy|Brak danych. (12)\nw Dodaj (7)\n\nWłączyć debuger?");
    EXPECT_EQ(handler.oldError1(raised("Znowu."), 13, QStringLiteral("Usun"), 9, window), ui::ErrorAction::Cancel);
    ASSERT_EQ(handler.errors().size(), 2);
    EXPECT_EQ(handler.errors()[1].method, "Usun");
    // The count is kept as a property of the window itself, so it can be read without the handler.
    EXPECT_EQ(window.property(QsErrorOld::countProperty).toInt(), 2);
}

TEST(QsErrorOld, TheLaterBodiesPassTheErrorOutwardsAndLogItInReleaseMode)
{
    QTemporaryDir folder;
    QWidget outer;
    outer.setWindowTitle(QStringLiteral("Główne"));
    // Qt::Window makes it a window of its own although it has a parent; the error can thus start
    // in inner and go on to outer.
    QWidget inner(&outer, Qt::Window);
    inner.setObjectName(QStringLiteral("frmFirma"));
    QsErrorOld handler;
    handler.setLogFile(folder.filePath(QStringLiteral("errorlog.txt")));

    // Debug mode: the outermost window shows every fact and asks.
    test::PresetAnswers answers;
    QString asked;
    answers.then([&](QDialog& dialog) {
        asked = dialog.windowTitle() + '|' + static_cast<QMessageBox&>(dialog).text();
        test::PresetAnswers::pressButton(dialog, QStringLiteral("Nie"));
    });
    EXPECT_EQ(
        handler.oldError2(raised("Brak danych."), 12, QStringLiteral("Zapisz"), 3, inner), ui::ErrorAction::Ignore);
    // Only the two ends of the text are compared; the call stack between them is left open.
    EXPECT_THAT(
        asked.toStdString(), testing::StartsWith("Błąd - Główne|Numer: 12\nOpis: Brak danych.\nStos wywołań: "));
    EXPECT_THAT(asked.toStdString(), testing::EndsWith("\nMetoda: frmFirma.Zapisz\nLinia: 3\n\nWłączyć debuger?"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("errorlog.txt"))));

    // Release mode: one line in the log, and the user is told to start again.
    handler.setAppMode(QStringLiteral("R"));
    QString told;
    test::whenModal([&](QWidget* modal) {
        told = modal->windowTitle() + '|' + static_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    // The tab in the message must not reach the log, where tabs part the fields: it is written as
    // a space, and the line still splits into 4.
    EXPECT_EQ(
        handler.oldError3(raised("Brak\tdanych."), 14, QStringLiteral("Zapisz"), 3, inner), ui::ErrorAction::Cancel);
    EXPECT_EQ(told, "Błąd|Wystapił nieoczekiwany błąd. Uruchom ponownie program.");
    QFile log(folder.filePath(QStringLiteral("errorlog.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList fields = QString::fromUtf8(log.readAll()).chopped(2).split(u'\t');
    ASSERT_EQ(fields.size(), 4);
    EXPECT_TRUE(QDateTime::fromString(fields[0], Qt::ISODate).isValid());
    EXPECT_EQ(fields[1], "Brak danych.");
    EXPECT_EQ(fields[2], "14");
    EXPECT_EQ(handler.errors().size(), 4) << "each window on the way keeps the error";
    // Both windows share one list: the first call adds inner and outer, the second adds them
    // again. Inner reads 3, which fits the length of the list when its second error went in, not
    // the 2 errors of its own.
    EXPECT_EQ(inner.property(QsErrorOld::countProperty).toInt(), 3);
}

} // namespace
} // namespace tarvo::legacy
