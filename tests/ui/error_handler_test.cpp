/*
 * Checks how an exception thrown inside run() becomes one report and a false result, and how that
 * report reaches the user. RecordingReporter takes the place of the dialog where only the calls
 * matter; the tests with real message boxes register a callback through test::whenModal first,
 * because showing the box blocks. Other tests cover errors that arise while a report is open, the
 * choices offered in development, and the log file.
 */
#include "support/testing.h"

#include "ui/error_handler.h"

#include "modal.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tarvo::ui {
namespace {

// One call of showError(), kept argument by argument for later comparison.
struct Shown {
    QString title;
    QString description;
    QString details;
    bool developmentChoices = false;
};

class RecordingReporter : public ErrorReporter {
public:
    ErrorAction showError(
        const QString& title, const QString& description, const QString& details, bool developmentChoices) override
    {
        // Thrown before anything is recorded, so a report that could not be shown leaves no entry.
        if (fails)
            throw Error("DialogShow(): Okno nie powstało.");
        // Stands for work that goes on while the dialog is open. It runs before the entry is
        // added, so a nested report would be recorded ahead of the outer one.
        if (whileShown)
            whileShown();
        shown.push_back({title, description, details, developmentChoices});
        return answer;
    }

    std::vector<Shown> shown;
    ErrorAction answer = ErrorAction::Cancel;
    bool fails = false;
    std::function<void()> whileShown;
};

/// The text of the next message box, which it then closes.
std::shared_ptr<QString> readNextMessageBox()
{
    // Shared with the callback, which fills it only when a box opens, after this function has
    // returned. The caller must therefore ask for the text before running what shows the box, and
    // read it afterwards.
    auto text = std::make_shared<QString>();
    test::whenModal([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        *text = box->windowTitle() + '|' + box->text();
        box->close();
    });
    return text;
}

TEST(AppError, ReportsTheErrorAndAbandonsTheOperation)
{
    RecordingReporter reporter;
    AppError handler(reporter);
    bool carriedOn = false;
    EXPECT_FALSE(handler.run([&] {
        throw Error("DataOpen(): Błąd podczas otwierania danych.");
        carriedOn = true;
    }));
    EXPECT_FALSE(carriedOn);
    // An operation that completes gives true and adds no report, as the count of one below
    // confirms.
    EXPECT_TRUE(handler.run([] {}));

    ASSERT_EQ(reporter.shown.size(), 1u);
    EXPECT_EQ(reporter.shown[0].title, "Nieobsłużony wyjątek.");
    EXPECT_EQ(reporter.shown[0].description, "Wystapił nieoczekiwany błąd. Zaleca się uruchomić ponownie program.");
    // Fields end with a carriage return. Method, line and stack depend on the build, so only their
    // shape is matched; an Error made from a text alone has number 0.
    EXPECT_THAT(reporter.shown[0].details.toStdString(),
        testing::MatchesRegex("Opis: DataOpen\\(\\): Błąd podczas otwierania danych.\rNumer: 0\rMetoda: .+\rLinia: "
                              "[0-9]+\rStos wywołań: .+\r"));
}

TEST(AppError, ErrorsWhileAReportIsShownDoNotStackReports)
{
    RecordingReporter reporter;
    AppError handler(reporter);
    int failures = 0;
    const auto fail = [&] {
        ++failures;
        throw Error("Paint(): Nie można narysować okna.");
    };
    // The inner failure is still caught and still gives false, but opens no second report: two
    // failures, one entry.
    reporter.whileShown = [&] { EXPECT_FALSE(handler.run(fail)); };
    EXPECT_FALSE(handler.run(fail));
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(reporter.shown.size(), 1u);

    // Once the first report is closed, the next failure must be reported again, so the suppression
    // may not outlast it.
    reporter.whileShown = nullptr;
    EXPECT_FALSE(handler.run(fail));
    EXPECT_EQ(reporter.shown.size(), 2u);
}

TEST(AppError, OffersDebugAndIgnoreOnlyInDebugModeOrBeforeTheMainWindow)
{
    RecordingReporter reporter;
    reporter.answer = ErrorAction::Ignore;
    AppError handler(reporter);
    // A standard exception and not the program's own Error, so run() has to catch both kinds.
    const auto fail = [&] { handler.run([] { throw std::runtime_error("x"); }); };

    fail(); // during start-up
    {
        // The block ends the window's life; the handler notices without being told, and its
        // application name is empty again afterwards.
        QWidget mainWindow;
        handler.setMainWindow(&mainWindow, "R", "tarvo", "5.2.8");
        EXPECT_EQ(handler.appName(), "tarvo");
        fail();
        handler.setMainWindow(&mainWindow, "D", "tarvo", "5.2.8");
        fail();
    }
    EXPECT_EQ(handler.appName(), "");
    fail(); // after the main window is gone

    std::vector<bool> offered;
    for (const Shown& shown : reporter.shown)
        offered.push_back(shown.developmentChoices);
    // In the order of the calls: start-up offers the choices, mode "R" does not, mode "D" does,
    // and so does the time after the window is gone.
    EXPECT_THAT(offered, testing::ElementsAre(true, false, true, true));
}

TEST(AppError, FallsBackToAPlainMessageWhenTheReportCannotBeShown)
{
    RecordingReporter reporter;
    reporter.fails = true;
    AppError handler(reporter);
    const auto text = readNextMessageBox();
    EXPECT_FALSE(handler.run([] { throw Error("x"); }));
    // The window title stands before the bar, the text after it. The text gives the reason why the
    // report failed, not the "x" of the operation itself.
    EXPECT_EQ(*text, "Komunikat|Nieobsłużony wyjątek.\n\nDialogShow(): Okno nie powstało.");
}

TEST(QsError, ShowsAPlainStopMessage)
{
    // Needs no reporter: it shows a message box itself, with the fields on lines of their own
    // instead of separated by carriage returns.
    QsError handler;
    const auto text = readNextMessageBox();
    EXPECT_FALSE(handler.run([] { throw Error("Błąd testu"); }));
    EXPECT_THAT(text->toStdString(),
        testing::StartsWith("Wystąpił nieoczekiwany błąd|Nieobsłużony wyjątek.\nWystapił nieoczekiwany błąd. Zaleca "
                            "się uruchomić ponownie program.\nOpis: Błąd testu\nNumer: 0\n"));
}

TEST(AppError, AnErrorInAButtonsHandlerLeavesTheButtonUsable)
{
#if defined(__SANITIZE_ADDRESS__)
    // The widgets library unwinds without running its destructors: what it held for the event and the button leaks.
    const __lsan::ScopedDisabler toolkitLeaks;
#endif
    RecordingReporter reporter;
    AppError handler(reporter);
    QPushButton button("Dodaj");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // The counter is raised before the test, so only the first click throws and the second one
        // runs through.
        if (++clicks == 1)
            throw Error("Add(): Nie można dodać firmy.");
    });
    button.show();
    // The error passes through the toolkit's own event and signal code, as it does from the event loop.
    EXPECT_FALSE(handler.run([&] { QTest::mouseClick(&button, Qt::LeftButton); }));
    // Succeeds only if the button did not stay stuck in the pressed state when the error cut the
    // first click short.
    EXPECT_TRUE(handler.run([&] { QTest::mouseClick(&button, Qt::LeftButton); }));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reporter.shown.size(), 1u);
}

TEST(MessageBoxErrorReporter, GivesTheAnswerChosen)
{
    MessageBoxErrorReporter reporter;
    // Notes the captions of the visible buttons first and presses one only then, since pressing it
    // closes the box. If no button has the wanted caption, the box is closed instead.
    const auto press = [](const QString& caption, std::shared_ptr<QStringList> buttons) {
        test::whenModal([caption, buttons](QWidget* modal) {
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (!button->text().isEmpty() && button->isVisible())
                    buttons->append(button->text());
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->text() == caption) {
                    button->click();
                    return;
                }
            modal->close();
        });
    };
    auto buttons = std::make_shared<QStringList>();
    press("Ignoruj", buttons);
    EXPECT_EQ(reporter.showError("Tytuł", "Opis", "Opis: x\r", true), ErrorAction::Ignore);
    EXPECT_TRUE(buttons->contains("Debug"));

    buttons->clear();
    // Debug is not offered this time, so the callback finds no such button and closes the box,
    // which counts as Cancel.
    press("Debug", buttons);
    EXPECT_EQ(reporter.showError("Tytuł", "Opis", "Opis: x\r", false), ErrorAction::Cancel);
    EXPECT_FALSE(buttons->contains("Debug"));
    EXPECT_FALSE(buttons->contains("Ignoruj"));
    EXPECT_TRUE(buttons->contains("Zamknij"));
}

TEST(QsError, LogsOneLineAnError)
{
    const QTemporaryDir folder;
    ErrorInfo info;
    info.dateTime = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    info.number = 7;
    // The carriage return must come out as a space, or one error would spread over two lines of
    // the log.
    info.message = "Pierwsza\rdruga";
    info.stack = "main->f";
    QsError::logToFile(info, folder.filePath("errorlog.log"));
    // Logged twice to show that the file is appended to and not overwritten.
    QsError::logToFile(info, folder.filePath("errorlog.log"));
    QFile log(folder.filePath("errorlog.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Fields are separated by tabs, and the one left unset still takes its place as an empty field
    // before the line end.
    EXPECT_EQ(log.readAll(), QByteArray("2024-01-02T03:04:05\t7\tPierwsza druga\tmain->f\t\r\n").repeated(2));
}

} // namespace
} // namespace tarvo::ui
