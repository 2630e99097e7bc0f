/*
 * Checks the question, message and error boxes: their texts, their buttons and the result each way
 * of closing them gives. No person is needed, because PresetAnswers runs each dialog and hands it
 * to the next queued answer, so answers must be queued before the call that shows the dialog and
 * in the order the dialogs appear. The main window's mode decides whether debugging is offered,
 * and a registered sender decides whether a report can be sent; both are shared state that a test
 * sets up for itself.
 */
#include "support/testing.h"

#include "ui/app_identity.h"
#include "ui/boxes.h"
#include "ui/error_dialog.h"
#include "ui/qsdialog.h"

#include "preset_answers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

// Gives "title|text", or an empty string when the dialog is not a QMessageBox.
QString boxText(QDialog& dialog)
{
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    return box ? box->windowTitle() + u'|' + box->text() : QString();
}

TEST(DlgQuestionBox, EnterIsTakAndEscOrTheCloseBoxIsNie)
{
    struct Case {
        const char* name;
        PresetAnswers::Answer answer;
        bool yes;
    };
    const std::vector<Case> cases = {
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
        {"Tak", [](QDialog& d) { PresetAnswers::pressButton(d, "Tak"); }, true},
        {"Nie", [](QDialog& d) { PresetAnswers::pressButton(d, "Nie"); }, false},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"close box", [](QDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so shown holds this case's caption alone and an unused answer
        // is reported against the right case.
        PresetAnswers answers;
        answers.then(c.answer);
        EXPECT_EQ(questionBox(nullptr, "Czy usunąć firmę?"), c.yes) << c.name;
        EXPECT_EQ(answers.shown, QStringList{"Komunikat"});
    }
}

TEST(DlgMessageBox, ShowsNamesAsTheyStand)
{
    PresetAnswers answers;
    answers.then([](QDialog& dialog) {
        // The cast to a reference throws if another kind of dialog appears, which fails the test.
        // The title must come back with its ampersand and tags intact, while the carriage return
        // in the description becomes a line feed.
        auto& box = dynamic_cast<DlgMessageBox&>(dialog);
        EXPECT_EQ(box.title(), "Firma \"A&B\" <b>100%</b> Żółć");
        EXPECT_EQ(box.description(), "Pierwsza\nDruga");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    messageBox(nullptr, "Firma \"A&B\" <b>100%</b> Żółć", "Pierwsza\rDruga");
}

TEST(QsDialog, ItsPlainErrorBoxOffersTheDebuggerUnlessInReleaseMode)
{
    QsDialog dialog;
    QStringList shown;
    PresetAnswers answers;
    const auto read = [&](QDialog& box) {
        shown.append(boxText(box));
        box.close();
    };
    // One answer for each of the two calls below. The first runs without a mode, so its text ends
    // with the debugger question; the second runs in mode R and has none. An empty description or
    // details adds no line.
    answers.then(read).then(read);
    dialog.errorBox("Wystąpił błąd.", "", "Open(): x");
    QWidget mainWindow;
    setMainWindow(&mainWindow, {.mode = "R"});
    dialog.errorBox("Wystąpił błąd.", "Opis", "");
    EXPECT_EQ(shown, QStringList({"Błąd|Wystąpił błąd.\nOpen(): x\nUruchomić debugger?", "Błąd|Wystąpił błąd.\nOpis"}));
}

// Registers itself for its lifetime and leaves no sender behind, which the test without a sender
// depends on. With failure set, sendError throws before recording anything, so sent lists
// successful reports only.
class RecordingSender : public ErrorReportSender {
public:
    RecordingSender() { setErrorReportSender(this); }
    ~RecordingSender() override { setErrorReportSender(nullptr); }

    void sendError(const QString& title, const QString& details) override
    {
        if (!failure.isEmpty())
            throw Error(failure);
        sent.append(title + u'|' + details);
    }

    QStringList sent;
    QString failure;
};

/// The next error dialog is given to the test while it is open, then closed with "Zamknij" unless the test closed it.
void answerErrorDialog(PresetAnswers& answers, std::function<void(DlgErrorBox&)> act)
{
    answers.then([act](QDialog& dialog) {
        auto& box = dynamic_cast<DlgErrorBox&>(dialog);
        act(box);
        // PresetAnswers fails a test whose answer leaves its dialog open, so the box is closed
        // here unless act already did it.
        if (box.isVisible())
            PresetAnswers::pressButton(box, "Zamknij");
    });
}

ErrorAction showSortError()
{
    return errorBox(nullptr, "Wystąpił błąd podczas sortowania.", "", "Sort(): Kolumna nie istnieje.");
}

/// The error dialog shown through errorBox, given to the test while it is open.
ErrorAction withErrorDialog(std::function<void(DlgErrorBox&)> act, PresetAnswers& answers)
{
    // Queued first, because errorBox returns only after the dialog has been answered.
    answerErrorDialog(answers, std::move(act));
    return showSortError();
}

QToolButton* toolButton(QWidget& dialog, const QString& tip)
{
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->toolTip() == tip)
            return button;
    ADD_FAILURE() << "no button " << tip.toStdString();
    return nullptr;
}

TEST(DlgErrorBox, TheDetailsButtonExpandsAndCollapsesAndLeavesTheFocusOnZamknij)
{
    PresetAnswers answers;
    withErrorDialog(
        [](DlgErrorBox& box) {
            EXPECT_FALSE(box.expanded());
            const int collapsed = box.sizeHint().height();
            QToolButton* details = toolButton(box, "Pokaż szczegółowe informacje");
            QTest::mouseClick(details, Qt::LeftButton);
            EXPECT_TRUE(box.expanded());
            EXPECT_GT(box.sizeHint().height(), collapsed);
            EXPECT_EQ(box.focusWidget()->property("text").toString(), "Zamknij");
            // Takes the focus away from Zamknij, so the check after collapsing shows that it was
            // given back and had not merely stayed there.
            details->setFocus();
            QTest::mouseClick(details, Qt::LeftButton);
            EXPECT_FALSE(box.expanded());
            EXPECT_EQ(box.focusWidget()->property("text").toString(), "Zamknij");
            EXPECT_EQ(box.details(), "Sort(): Kolumna nie istnieje.");
            box.activateWindow();
            // The shortcut needs an active window. A failed ASSERT leaves only this lambda, and
            // the box is still closed by answerErrorDialog.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            QTest::keySequence(&box, QKeySequence(Qt::ALT | Qt::Key_S));
            // A button's key presses it as a click does, after showing it pressed for a moment.
            EXPECT_TRUE(QTest::qWaitFor([&] { return box.expanded(); }, 2000))
                << "the keyboard reaches the picture buttons";
        },
        answers);
}

TEST(DlgErrorBox, OffersDebugAndIgnoreUnlessInReleaseMode)
{
    for (const char* mode : {"D", "R"}) {
        QWidget mainWindow;
        setMainWindow(&mainWindow, {.name = "tarvo", .mode = mode});
        PresetAnswers answers;
        const bool release = QString(mode) == "R";
        // In mode D the lambda presses Ignoruj, giving Ignore. In mode R it presses nothing, so
        // the helper closes the box with Zamknij and the result is Cancel.
        const ErrorAction action = withErrorDialog(
            [release](DlgErrorBox& box) {
                for (QPushButton* button : box.findChildren<QPushButton*>())
                    if (button->text() == "Debug" || button->text() == "Ignoruj") {
                        EXPECT_EQ(button->isVisibleTo(&box), !release) << button->text().toStdString();
                    }
                if (!release)
                    PresetAnswers::pressButton(box, "Ignoruj");
            },
            answers);
        EXPECT_EQ(action, release ? ErrorAction::Cancel : ErrorAction::Ignore);
    }
    // Before the main window exists, an error is a developer's to see.
    PresetAnswers answers;
    EXPECT_EQ(withErrorDialog([](DlgErrorBox& box) { PresetAnswers::pressButton(box, "Debug"); }, answers),
        ErrorAction::Debug);
    EXPECT_EQ(withErrorDialog([](DlgErrorBox& box) { box.close(); }, answers), ErrorAction::Cancel);
}

TEST(DlgErrorBox, CopiesTheReportWithCarriageReturnsAlone)
{
    PresetAnswers answers;
    // A known old text, so the check below proves that copying replaced it.
    QGuiApplication::clipboard()->setText("poprzednia");
    withErrorDialog([](DlgErrorBox& box) { box.copy(); }, answers);
    // Title, description and details each end with a carriage return; the empty description
    // accounts for the two in a row.
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(), "Wystąpił błąd podczas sortowania.\r\rSort(): Kolumna nie istnieje.\r");

    QWidget mainWindow;
    setMainWindow(&mainWindow, {.name = "tarvo", .version = "5.2.8", .mode = "R", .installId = "A1B2"});
    withErrorDialog(
        [](DlgErrorBox& box) {
            box.setDetails("Opis: x\rLinia: 3\r");
            QTest::mouseClick(toolButton(box, "Kopiuj raport o błędzie do schowka"), Qt::LeftButton);
            EXPECT_TRUE(box.isVisible());
        },
        answers);
    // With a main window set, the name, version and install id come first, one a line. The details
    // already end in a carriage return, so the report ends in two.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        "tarvo\r5.2.8\rA1B2\rWystąpił błąd podczas sortowania.\r\rOpis: x\rLinia: 3\r\r");
}

TEST(DlgErrorBox, SendsTheReportOnlyWhenTheUserAgrees)
{
    RecordingSender sender;
    PresetAnswers answers;
    const auto clickSend = [](DlgErrorBox& box) {
        QTest::mouseClick(toolButton(box, "Wyślij raport o błędzie"), Qt::LeftButton);
        EXPECT_TRUE(box.isVisible());
    };

    // The click opens the question while the error dialog is still being answered. PresetAnswers
    // removes an answer from its queue before calling it, so the nested question gets the next
    // one, "Nie".
    answerErrorDialog(answers, clickSend);
    answers.press("Nie");
    showSortError();
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(answers.shown, QStringList({"Komunikat", "Komunikat"}));

    QString shown;
    answerErrorDialog(answers, clickSend);
    // After "Tak" a third dialog tells the outcome, and this answer reads its text before closing
    // it.
    answers.press("Tak").then([&](QDialog& dialog) {
        shown = boxText(dialog);
        dialog.close();
    });
    showSortError();
    EXPECT_EQ(sender.sent, QStringList{"Wystąpił błąd podczas sortowania.|Sort(): Kolumna nie istnieje."});
    EXPECT_EQ(shown, "Komunikat|Raport został wysłany.");

    sender.failure = "Connect(): Brak połączenia z serwerem.";
    answerErrorDialog(answers, clickSend);
    answers.press("Tak").then([&](QDialog& dialog) {
        shown = boxText(dialog);
        dialog.close();
    });
    showSortError();
    EXPECT_EQ(shown, "Komunikat|Błąd podczas transmisji.\n\nConnect(): Brak połączenia z serwerem.");
}

TEST(DlgErrorBox, OffersNoSendingWithoutASender)
{
    PresetAnswers answers;
    withErrorDialog(
        [](DlgErrorBox& box) { EXPECT_FALSE(toolButton(box, "Wyślij raport o błędzie")->isVisibleTo(&box)); }, answers);
}

TEST(DialogErrorReporter, ShowsTheReportOfAnUnhandledError)
{
    PresetAnswers answers;
    answers.then([](QDialog& dialog) {
        auto& box = dynamic_cast<DlgErrorBox&>(dialog);
        EXPECT_EQ(box.title(), "Nieobsłużony wyjątek.");
        // The carriage return passed to showError comes back as a line feed.
        EXPECT_EQ(box.details(), "Opis: x\nNumer: 0");
        EXPECT_FALSE(box.findChild<QPushButton*>()->text().isEmpty());
        PresetAnswers::pressButton(box, "Ignoruj");
    });
    DialogErrorReporter reporter;
    EXPECT_EQ(reporter.showError("Nieobsłużony wyjątek.", "Opis", "Opis: x\rNumer: 0", true), ErrorAction::Ignore);
}

} // namespace
} // namespace tarvo::ui
