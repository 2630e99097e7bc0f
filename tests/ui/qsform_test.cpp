/*
 * Takes QsForm windows and wizards through their lives and checks what each step leaves behind.
 * RecordWindow turns its overridden hooks into entries of a list the test owns, so an order of
 * calls becomes a plain comparison, while RowsWindow and CountingWizard count refreshes. A closed
 * or released window is deleted later, not at once, so the tests hold it in a QPointer and deliver
 * the pending deletion before they expect null. Kept positions are filed under the window's name,
 * so a check for an empty position needs a name no earlier window has saved under.
 */
#include "support/testing.h"

#include "core/files.h"
#include "core/options.h"
#include "core/windows1250.h"
#include "ui/menu_definitions.h"
#include "ui/modal.h"
#include "ui/qsform.h"
#include "ui/qswizard.h"
#include "ui/simple_controls.h"

#include "preset_answers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

/// A data window that records the steps of its life.
class RecordWindow : public QsForm {
public:
    // The list is held by reference and written to until the window closes, so it must be declared
    // before the window and outlive it.
    explicit RecordWindow(QStringList& steps, const QString& name = "frmTest")
        : QsForm(name)
        , steps_(steps)
    {
        setWindowTitle("Firma");
    }

    bool isDataModified() override { return modified; }
    // Logs the attempt even when it is set to fail, so counting "save" entries counts attempts,
    // not successes.
    bool save() override
    {
        steps_.append("save");
        return saves;
    }
    // Joins both arguments into one entry: mode "ADD" with key 17 becomes "ADD17".
    void changed(const QString& mode, qint64 key) override { steps_.append(mode + QString::number(key)); }

    bool modified = false;
    bool saves = true;

protected:
    void dataOpen() override { steps_.append("dataOpen"); }
    // The base version runs first, so the entry in the log means its work is already done.
    void getSettings() override
    {
        QsForm::getSettings();
        steps_.append("getSettings");
    }
    void startup() override { steps_.append("startup"); }
    void setSettings() override
    {
        QsForm::setSettings();
        steps_.append("setSettings");
    }
    void dataClose() override { steps_.append("dataClose"); }

private:
    QStringList& steps_;
};

// Carries out the deletions that deleteLater() has queued, for all objects. Nothing here returns
// to an event loop between two checks, so without this call a closed window would still exist and
// its QPointer would not be null.
void settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QsForm, LoadsAndClosesInItsOrderAndKeepsItsPosition)
{
    QStringList steps;
    // The three steps come from overrides, so they can only have been called after the
    // RecordWindow part of the object was built, not from the QsForm constructor.
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    EXPECT_EQ(steps, QStringList({"dataOpen", "getSettings", "startup"}));
    EXPECT_FALSE(window->isVisible()) << "the caller prepares it first";
    EXPECT_EQ(window->mode(), "READ");
    window->move(40, 30);
    window->show();
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(steps, QStringList({"dataOpen", "getSettings", "startup", "setSettings", "dataClose"}));
    EXPECT_FALSE(Options("frmTest").get("Position").isEmpty());

    steps.clear();
    // A plain delete skips the closing steps: neither setSettings nor dataClose is logged, and no
    // position is stored under this name.
    delete QsForm::create<RecordWindow>(steps, "frmInny");
    EXPECT_EQ(steps, QStringList({"dataOpen", "getSettings", "startup"})) << "destroyed without closing";
    EXPECT_TRUE(Options("frmInny").get("Position").isEmpty());
}

// Covers the ways out of the question in turn: "Nie" keeps the window without saving, "Tak" with a
// failing save keeps it too, and "Tak" with a working save lets it go.
TEST(QsForm, AsksBeforeClosingOverUnsavedChanges)
{
    QStringList steps;
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    window->modified = true;
    window->show();
    PresetAnswers answers;
    QString asked;
    // The answer has to be queued before close(), because the question is asked and answered
    // inside that call; the text is copied out while the box still exists.
    answers.then([&](QDialog& box) {
        asked = qobject_cast<QMessageBox*>(&box)->text();
        PresetAnswers::pressButton(box, "Nie");
    });
    window->close();
    EXPECT_EQ(asked, "Czy chcesz zamknąć formatkę i zapisać wprowadzone zmiany?");
    EXPECT_TRUE(window->isVisible()) << "Nie keeps the window with its changes";

    window->saves = false;
    answers.press("Tak");
    window->close();
    EXPECT_TRUE(window->isVisible()) << "a failed save keeps it";

    window->saves = true;
    answers.press("Tak");
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
    // One entry from the failed save and one from the good one; "Nie" added none.
    EXPECT_EQ(steps.count("save"), 2);

    window = QsForm::create<RecordWindow>(steps);
    window->modified = true;
    // The window still counts as modified and no answer is queued, so release() has to go through
    // without asking.
    window->release();
    settle();
    EXPECT_TRUE(window.isNull()) << "released by code without a question";
}

TEST(QsForm, StacksItsMenuBars)
{
    // A definition is a name with a function that fills the bar it is given; menuShow() finds it
    // by that name.
    registerMenuDefinition("mnuPierwsze", [](QMenuBar& bar, QsForm&) { bar.addMenu("Plik"); });
    registerMenuDefinition("mnuDrugie", [](QMenuBar& bar, QsForm&) {
        bar.addMenu("Edycja");
        bar.addAction("Pomoc");
    });
    QStringList steps;
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    // Asks the window for its menu bar on each call, so it reads the bar on top of the stack at
    // that moment and not one that has since been covered or removed.
    const auto items = [&] {
        QStringList texts;
        for (QAction* action : window->menuBar()->actions())
            texts.append(action->text());
        return texts;
    };
    EXPECT_FALSE(window->menuShow()) << "no definition named";
    EXPECT_TRUE(window->menuShow("mnuPierwsze"));
    EXPECT_TRUE(window->menuShow("mnuDrugie"));
    EXPECT_EQ(window->menuCount(), 2);
    EXPECT_EQ(items(), QStringList({"Edycja", "Pomoc"}));
    // Taking off the second bar brings the first one back with its own items. After the second
    // menuHide() the stack is empty, and a third has nothing to remove and returns false.
    EXPECT_TRUE(window->menuHide());
    EXPECT_EQ(items(), QStringList{"Plik"});
    EXPECT_TRUE(window->menuHide());
    EXPECT_FALSE(window->menuHide());
    EXPECT_EQ(window->menuCount(), 0);
    // An unknown name raises an error that carries the name, unlike an omitted name, which just
    // returns false.
    EXPECT_ERROR(window->menuShow("mnuNieMa"), "mnuNieMa");
    window->release();
    settle();
}

TEST(QsForm, ClosedFromItsOwnMenuKeepsThatMenuUntilTheMenuHasDoneWithTheClick)
{
    // The menu whose item closes the window still finishes handling the click after the item's handler returns.
    QPointer<QMenu> menu;
    bool menuLivedOn = false;
    registerMenuDefinition("mnuZamykane", [&](QMenuBar& bar, QsForm& window) {
        menu = bar.addMenu("Formularz");
        // The window is the context object of the connection, so the handler is disconnected when
        // the window is destroyed.
        QObject::connect(menu->addAction("Zamknij"), &QAction::triggered, &window, [&] {
            window.release();
            // Read inside the handler, straight after release(): the menu must still exist here,
            // and may go only once the queued deletion runs.
            menuLivedOn = !menu.isNull();
        });
    });
    QStringList steps;
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    ASSERT_TRUE(window->menuShow("mnuZamykane"));
    menu->actions().front()->trigger();
    EXPECT_TRUE(menuLivedOn);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(menu.isNull());
}

TEST(QsForm, MakesItsToolbarOnceAndEnablesItsButtonsByItsFlags)
{
    QStringList steps;
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    int made = 0;
    QsToolButton* sort = nullptr;
    // The factory counts its calls. The first toolbarShow() makes the bar, the second returns
    // false, and activating the window does not make another, so the count stays at 1.
    window->setToolbarClass([&](QsForm& owner) {
        ++made;
        auto* bar = new QToolBar;
        sort = new QsToolButton(bar);
        sort->setOwner(&owner);
        sort->setActionFlag("cansort");
        bar->addWidget(sort);
        return bar;
    });
    EXPECT_TRUE(window->toolbarShow());
    EXPECT_FALSE(window->toolbarShow());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(sort->isEnabled());
    // The button carries the action flag "cansort" and follows this property of its owner; after
    // the refresh it is enabled.
    window->setCanSort(true);
    window->refresh();
    EXPECT_TRUE(sort->isEnabled());
    window->release();
    settle();
}

TEST(QsForm, TellsTheListsBoundToItOfStoredRecords)
{
    QStringList steps;
    QPointer<RecordWindow> list = QsForm::create<RecordWindow>(steps, "panFirmy");
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps, "frmFirma");
    // The first window is the one that reports changes, the second the list that hears of them.
    bindChanges(*window, *list);
    // Both windows write to the same list of steps, so the entries from their creation are dropped
    // first. The single "ADD17" that follows then shows that just one of them was told.
    steps.clear();
    emit window->recordChanged("ADD", 17);
    EXPECT_EQ(steps, QStringList{"ADD17"});

    // Closes the form bound to the list but leaves the list itself open.
    EXPECT_TRUE(list->closeAllForms());
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(list.isNull());
    list->release();
    settle();
}

TEST(QsForm, HelpOpensNothingWithoutAHelpFile)
{
    QStringList steps;
    QPointer<RecordWindow> window = QsForm::create<RecordWindow>(steps);
    window->setHelpContextId(12);
    // With a path that does not exist, showHelp() leaves the last topic at 0 even though a context
    // id of 12 is set.
    setHelpFile("/nie/ma/tarvo.chm");
    window->showHelp();
    EXPECT_EQ(window->lastHelpTopic(), 0);
    // The help file is set for the whole program, not for this window, so it is cleared before
    // other tests run.
    setHelpFile({});
    window->release();
    settle();
}

/// A window over three rows of companies that counts its refreshes.
class RowsWindow : public QsForm {
public:
    RowsWindow()
        : QsForm("frmRows")
    {
        setMainRows(std::make_shared<RowList>(QStringList{"nazwa", "nip"},
            QList<QVariantList>{{QString("Alfa"), QString("111")}, {QString("Beta"), QString("222")},
                {QString("Gamma"), QString("333")}}));
    }
    // Replaces the base refresh instead of extending it, so a call is counted and does nothing
    // more.
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST(QsForm, StepsThroughItsRowsWithinTheirEndsOnlyWhereItsFlagsAllow)
{
    RowsWindow window;
    EXPECT_EQ(window.recordNumber(), 1);
    EXPECT_FALSE(window.goNext()) << "every step is off at first";
    EXPECT_EQ(window.recordNumber(), 1);
    // Neither setting the rows in the constructor nor the refused step has refreshed the window,
    // so the counts below start from zero.
    EXPECT_EQ(window.refreshes, 0);
    window.setGoTopFlag(true);
    window.setGoBottomFlag(true);
    window.setGoPrevFlag(true);
    window.setGoNextFlag(true);

    struct Step {
        bool (QsForm::*go)();
        int record;
    };
    // Starts on record 1 of 3. Stepping back from 1 stays on 1, and the third goNext stays on 3; a
    // step at either end still returns true and still refreshes, which is why seven steps give
    // seven refreshes.
    const Step steps[] = {{&QsForm::goPrev, 1}, {&QsForm::goNext, 2}, {&QsForm::goNext, 3}, {&QsForm::goNext, 3},
        {&QsForm::goPrev, 2}, {&QsForm::goTop, 1}, {&QsForm::goBottom, 3}};
    for (const Step& step : steps) {
        EXPECT_TRUE((window.*step.go)());
        EXPECT_EQ(window.recordNumber(), step.record);
    }
    EXPECT_EQ(window.refreshes, 7);

    // Without rows the record number is 0, and goTop() refuses although its flag is still on.
    window.setMainRows(std::make_shared<RowList>(QStringList{"nazwa"}));
    EXPECT_EQ(window.recordNumber(), 0);
    EXPECT_FALSE(window.goTop()) << "no rows, nowhere to go";
}

TEST(QsForm, FindsTheFirstRowThatMeetsALogicalCondition)
{
    RowsWindow window;
    // The row index counts from 0 while recordNumber() counts from 1: "333" is in row 2, which is
    // record 3. Column 1 is "nip".
    const auto nipIs = [](const QString& nip) {
        return [nip](const RowSource& rows, qsizetype row) { return QVariant(rows.value(row, 1) == nip); };
    };
    window.setGoNextFlag(true);
    window.goNext();
    EXPECT_TRUE(window.find(nipIs("333")));
    EXPECT_EQ(window.recordNumber(), 3);
    EXPECT_FALSE(window.find(nipIs("999")));
    EXPECT_EQ(window.recordNumber(), 3) << "not found: the current row stays";
    // One refresh for goNext() and one for each search, including the one that found nothing.
    EXPECT_EQ(window.refreshes, 3);

    // Returns the name, a text and not a logical value, so find() gives up without moving or
    // refreshing.
    const auto notLogical = [](const RowSource& rows, qsizetype row) { return rows.value(row, 0); };
    EXPECT_FALSE(window.find(notLogical));
    EXPECT_EQ(window.recordNumber(), 3);
    EXPECT_EQ(window.refreshes, 3) << "no condition: nothing searched, nothing refreshed";
}

TEST(QsForm, WritesItsRowsToAFileOrTheClipboard)
{
    RowsWindow window;
    QTemporaryDir folder;
    const QString path = folder.filePath("firmy.txt");
    EXPECT_FALSE(window.exportRows("TSV", path)) << "export is off at first";
    EXPECT_FALSE(QFile::exists(path));
    window.setExportFlag(true);
    // An unknown format is refused before a file is made, even with export switched on.
    EXPECT_FALSE(window.exportRows("CSV", path));
    EXPECT_FALSE(QFile::exists(path));

    window.setGoBottomFlag(true);
    // Moves to record 3 first, so that finding record 1 afterwards is the work of the export.
    window.goBottom();
    // The format name is taken in lower case too. Names fill five characters, so "Alfa" gets one
    // blank before its number and "Gamma" none.
    ASSERT_TRUE(window.exportRows("sdf", path));
    EXPECT_EQ(readFile(path), "Alfa 111\r\nBeta 222\r\nGamma333\r\n");
    EXPECT_EQ(window.recordNumber(), 1) << "back on the first row";

    // Emptied first, so the text found below must come from the export. Without a path the rows go
    // to the clipboard, quoted, with tabs between values.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(window.exportRows("TSV"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\"Alfa\"\t\"111\"\r\n\"Beta\"\t\"222\"\r\n\"Gamma\"\t\"333\"\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"firmy.txt"}) << "no file for the clipboard";
}

/// A wizard that counts how often it was refreshed.
class CountingWizard : public QsWizard {
public:
    CountingWizard()
        : QsWizard("frmWizTest")
    {
        for (int page = 1; page <= 3; ++page)
            pages()->addPage(QString("pag%1").arg(page), QString("Krok %1").arg(page));
    }
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

/// The modal seam's own way with a window that is no dialog: it waits until the window is closed, or is gone.
TEST(QsWizard, RunsModallyUntilReleasedOrClosed)
{
    ModalRunner real; // the runner that shows windows to a person, not the tests' own
    QPointer<CountingWizard> wizard = QsForm::create<CountingWizard>();
    // Queued before runWindow(), which does not return while the wizard is open; the timer fires
    // once events are handled inside it.
    QTimer::singleShot(0, wizard, [&] {
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_EQ(wizard->windowModality(), Qt::ApplicationModal);
        wizard->cancel();
    });
    real.runWindow(*wizard);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());

    wizard = QsForm::create<CountingWizard>();
    // Hiding also ends the modal run, but the wizard is not deleted, so the test still has to
    // release it.
    QTimer::singleShot(0, wizard, [&] { wizard->hide(); });
    real.runWindow(*wizard);
    EXPECT_FALSE(wizard.isNull()) << "hidden, not released";
    wizard->release();
}

TEST(QsWizard, ReportsProgressOnlyOnItsWorkPageAndCancelsByClosing)
{
    QPointer<CountingWizard> wizard = QsForm::create<CountingWizard>();
    wizard->show();
    wizard->progressUpdate("Wysyłanie", 50);
    EXPECT_EQ(wizard->refreshes, 0) << "page 1";
    // Progress refreshes the wizard on the last page, not on page 1: start and finish add one
    // refresh each, which makes 2.
    wizard->pages()->pageLast();
    wizard->progressStart("Wysyłanie");
    wizard->progressFinish("Gotowe");
    EXPECT_EQ(wizard->refreshes, 2);

    wizard->pages()->pageFirst();
    wizard->cancel();
    settle();
    EXPECT_TRUE(wizard.isNull());

    wizard = QsForm::create<CountingWizard>();
    wizard->show();
    wizard->close();
    settle();
    EXPECT_TRUE(wizard.isNull()) << "closed without a question";
}

} // namespace
} // namespace tarvo::ui
