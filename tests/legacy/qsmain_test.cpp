// The older main windows: windows, menus, toolbars and panels made by module name, the panel shown answering for
// the window, and the information file of named entries.
#include "support/testing.h"

#include "core/options.h"
#include "legacy/qsmain.h"
#include "legacy/qsmainform_old.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTemporaryDir>

namespace tarvo::legacy {
namespace {

/// A window that refuses to close while `refuse` is set.
class Stubborn : public QWidget {
public:
    // It starts set, so the first close is turned down until a test clears it.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event leaves the window open and makes close() return false. The base
        // handler accepts the event, and the widget then goes if it has WA_DeleteOnClose.
        if (refuse)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

// Each factory logs its call in `calls`, so a test can read which modules were made, in what order
// and with what arguments. The factories capture `this`, so they may run only while the fixture
// lives.
class Modules : public testing::Test {
protected:
    Modules()
    {
        // The intro is not put in `owned`, because it goes with the main window. A second owner
        // would delete it twice.
        modules.addForm("dlgIntro", [this](QWidget& caller, int mode) {
            calls.append(QString("intro %1 %2").arg(caller.objectName()).arg(mode));
            auto* window = new QWidget;
            window->setObjectName("dlgIntro");
            return window;
        });
        // The object name differs from the module name here, so finding an open window again
        // cannot rest on the two being equal.
        modules.addForm("Klienci", [this](QWidget&, int mode) {
            calls.append(QString("klienci %1").arg(mode));
            auto* window = new QWidget;
            window->setObjectName("frmKlienci");
            owned.emplace_back(window);
            return window;
        });
        // The name is captured by value, since the loop's reference ends with the loop and the
        // factory runs much later.
        for (const QString& name : {QString("mnuGlowny"), QString("mnuPomoc")})
            modules.addMenu(name, [this, name](QMenuBar& bar, QWidget&, const QString& menuName) {
                calls.append(name + " as " + menuName);
                bar.addMenu(name);
            });
        modules.addToolbar("tbrGlowny", [this](QWidget& window) {
            calls.append("toolbar");
            return new QToolBar("Główny", &window);
        });
    }

    ModuleTable modules;
    QStringList calls;
    // Declared last and so destroyed first: the windows go while `modules` and `calls` still
    // exist.
    std::vector<std::unique_ptr<QWidget>> owned;
};

using QsMainFormOldTest = Modules;

/// A main window as an application would make it: its modules and start-up mode set as it is made.
class Glowny : public QsMainFormOld {
public:
    // The base constructor has finished before these fields are set, so the start-up that reads
    // them has to come later. The test gets it by making the window through ui::QsForm::create.
    Glowny(const ModuleTable& modules, QStringList& calls, int mode)
        : QsMainFormOld(modules, "frmGlowny")
        , calls_(calls)
    {
        introFormName = "dlgIntro";
        // The module is registered as "mnuGlowny", so the extension is dropped before the lookup.
        menuFileName = "mnuGlowny.mpr";
        toolbarClass = "tbrGlowny";
        startupMode = mode;
    }

protected:
    void openData(bool exclusive) override { calls_.append(exclusive ? "data alone" : "data"); }

private:
    // A reference to the fixture's list, which must outlive the window. Sharing it puts the
    // opening of data in one sequence with the module calls.
    QStringList& calls_;
};

TEST_F(QsMainFormOldTest, OnceMadeItShowsTheIntroMenuAndToolbarThenOpensTheDataAsItsModeSays)
{
    // Mode 0 opens no data, 1 opens it shared and 2 opens it exclusively.
    for (const auto& [mode, data] : {std::pair{0, ""}, std::pair{1, "data"}, std::pair{2, "data alone"}}) {
        calls.clear();
        QPointer<Glowny> window = ui::QsForm::create<Glowny>(modules, calls, mode);
        // The intro gets mode 0 on each pass; the start-up mode affects only the data step that
        // comes last.
        QStringList expected{"intro frmGlowny 0", "mnuGlowny as mnuGlowny", "toolbar"};
        if (mode != 0)
            expected.append(data);
        EXPECT_EQ(calls, expected) << "mode " << mode;
        EXPECT_TRUE(window->isVisible()) << "the intro shows the main window";
        ASSERT_NE(window->introForm(), nullptr);
        EXPECT_TRUE(window->introForm()->isVisible());
        EXPECT_EQ(window->menuCount(), 1);
        EXPECT_EQ(window->toolbarCount(), 1);
        EXPECT_EQ(window->windowTitle(), "Main Form");

        // Taken before the delete, as the main window can't be asked for it afterwards.
        QPointer<QWidget> intro = window->introForm();
        delete window.data();
        // No event loop runs here, so objects given to deleteLater stay until their DeferredDelete
        // events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(intro.isNull()) << "linked to the main window";
    }
}

TEST_F(QsMainFormOldTest, MenusStackAndToolbarsCountTheirUses)
{
    QsMainFormOld window(modules, "frmPodglad");
    EXPECT_FALSE(window.menuShow()) << "no menu module named";
    EXPECT_FALSE(window.menuHide());
    EXPECT_FALSE(window.toolbarShow());
    EXPECT_FALSE(window.showAboutForm());
    // A missing name just gives false, but a name that is not in the table is an error.
    EXPECT_ERROR(window.menuShow("mnuBrak"), "Moduł nie istnieje: mnuBrak");

    // The bar is fetched anew on each call, because menuShow and menuHide change which one the
    // window has.
    const auto shownMenus = [&] {
        QStringList titles;
        for (QAction* action : window.menuBar()->actions())
            titles.append(action->text());
        return titles;
    };
    // Module names match without regard to case.
    window.menuShow("MNUGLOWNY");
    window.menuShow("mnuPomoc");
    // The menu's own name comes from the window: "frmPodglad" gives "mnuPodglad", whichever module
    // is shown.
    EXPECT_EQ(calls.last(), "mnuPomoc as mnuPodglad");
    EXPECT_EQ(shownMenus(), QStringList({"mnuPomoc"}));
    EXPECT_EQ(window.menuCount(), 2);
    EXPECT_TRUE(window.menuHide());
    EXPECT_EQ(shownMenus(), QStringList({"mnuGlowny"})) << "the bar saved by the last menuShow";
    EXPECT_TRUE(window.menuHide());
    EXPECT_TRUE(shownMenus().isEmpty()) << "the window's first bar";
    EXPECT_EQ(window.menuCount(), 0);

    EXPECT_TRUE(window.toolbarShow("tbrGlowny"));
    EXPECT_TRUE(window.isVisible()) << "a toolbar is made in a shown window";
    // The second call finds the toolbar already there and raises its count to 2. toolbarCount
    // counts toolbars, not uses, so it stays 1.
    EXPECT_TRUE(window.toolbarShow("TBRGLOWNY"));
    EXPECT_EQ(window.toolbarCount(), 1);
    EXPECT_EQ(window.toolbars().find("tbrGlowny")->count, 2);
    EXPECT_EQ(calls.count("toolbar"), 1);
    // The pointer is taken while the entry exists, since toolbarHide removes it.
    QPointer<QToolBar> toolbar = window.toolbars().find("tbrGlowny")->toolbar;
    EXPECT_TRUE(window.toolbarHide("tbrGlowny")) << "the first of the module goes, whatever its count";
    EXPECT_EQ(window.toolbarCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toolbar.isNull());
    EXPECT_FALSE(window.toolbarHide("tbrGlowny"));

    EXPECT_EQ(window.getOption("Position"), std::nullopt) << "it keeps no options";
    EXPECT_FALSE(window.setOption("Position", "1,1"));
}

TEST_F(QsMainFormOldTest, AWindowOfTheModuleThatIsOpenIsShownAgainUnlessANewOneIsAskedFor)
{
    QsMainFormOld window(modules, "frmGlowny");
    QWidget* first = window.doForm("Klienci", 3);
    EXPECT_EQ(calls, QStringList({"klienci 3"}));
    // Hiding does not close the window, so the next doForm shows this same one instead of calling
    // the factory.
    first->hide();
    EXPECT_EQ(window.doForm("KLIENCI"), first);
    EXPECT_TRUE(first->isVisible());
    // The third argument asks for a new window even though one of the module is open.
    QWidget* second = window.doForm("klienci", 1, true);
    EXPECT_NE(second, first);
    EXPECT_EQ(calls, QStringList({"klienci 3", "klienci 1"}));
    EXPECT_ERROR(window.doForm("Dostawcy"), "Moduł nie istnieje: Dostawcy");
}

TEST_F(QsMainFormOldTest, ItGoesOnlyWhenEveryOtherWindowAgreesToClose)
{
    // Made on the heap and watched by a QPointer, because a successful release deletes the window.
    QPointer<QsMainFormOld> window = ui::QsForm::create<QsMainFormOld>(modules, "frmGlowny");
    auto* stubborn = new Stubborn;
    stubborn->setAttribute(Qt::WA_DeleteOnClose);
    stubborn->show();
    QPointer<QWidget> other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();

    EXPECT_FALSE(window->release());
    // Pending deletions are carried out even after the refusal, so a main window wrongly queued
    // for deletion would be noticed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << "refused";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(stubborn->isVisible());

    // Once it agrees to close, `stubborn` deletes itself, so the pointer must not be used after
    // the next release.
    stubborn->refuse = false;
    EXPECT_TRUE(window->release());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(other.isNull()) << "every other window was asked";
}

/// A panel that counts what it was asked to do.
class Lista : public QsMainPanel {
public:
    QStringList done;

    bool add() override { return record("add"); }
    bool goNext() override { return record("next"); }
    bool printReport(int mode, const QString& reportName) override
    {
        return record(QString("print %1 %2").arg(mode).arg(reportName));
    }

private:
    // It returns true for each action, so a false from the window means the panel was not reached.
    bool record(const QString& what)
    {
        done.append(what);
        return true;
    }
};

class QsMainTest : public Modules {
protected:
    QsMainTest()
    {
        // The panels are made without a parent; the window that shows them takes them over and
        // deletes them in panelCloseAll.
        for (const QString& name : {QString("panFirmy"), QString("panDeklaracje")})
            modules.addPanel(name, [this](QWidget&) {
                ++made;
                return new Lista;
            });
    }

    // Counts factory calls, which tells a panel shown again from one made again.
    int made = 0;
};

TEST_F(QsMainTest, OnePanelIsShownAtATimeInsideTheMarginsAndAnswersForTheWindow)
{
    QsMain window(modules, "frmGlowny");
    window.resize(800, 600);
    // Shown before any geometry is read, so that the central widget has its laid-out size.
    window.show();
    window.panelLeft = 100;
    window.panelTop = 10;
    window.panelRight = 20;
    window.panelBottom = 30;
    auto* navi = new QWidget(window.centralWidget());
    window.naviBar = navi;
    EXPECT_FALSE(window.addFlag()) << "no panel shown";
    EXPECT_FALSE(window.panelAdd());

    // The cast holds because both panel factories return a Lista.
    auto& firmy = static_cast<Lista&>(window.panelShow("panFirmy"));
    const QSize area = window.centralWidget()->size();
    // Left and right take 100 + 20 = 120 from the width, top and bottom 10 + 30 = 40 from the
    // height.
    EXPECT_EQ(firmy.geometry(), QRect(100, 10, area.width() - 120, area.height() - 40));
    EXPECT_EQ(window.activePanel(), &firmy);
    auto& deklaracje = static_cast<Lista&>(window.panelShow("panDeklaracje"));
    EXPECT_FALSE(firmy.isVisible());
    EXPECT_FALSE(firmy.isEnabled());
    EXPECT_TRUE(deklaracje.isVisible());
    EXPECT_EQ(&window.panelShow("PANFIRMY"), &firmy) << "made once";
    EXPECT_TRUE(firmy.isEnabled());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(window.panels(), QStringList({"panFirmy", "panDeklaracje"}));
    EXPECT_EQ(window.panelCount(), 2);

    firmy.addFlag = true;
    deklaracje.goNextFlag = true;
    EXPECT_TRUE(window.addFlag());
    EXPECT_FALSE(window.goNextFlag()) << "the flag of the panel shown";
    EXPECT_TRUE(window.panelAdd());
    window.add();
    // `firmy` has no goNextFlag, so its goNext is not called and no "next" appears in `done`.
    EXPECT_FALSE(window.goNext());
    EXPECT_TRUE(window.printReport(2, "lista"));
    EXPECT_EQ(firmy.done, QStringList({"add", "add", "print 2 lista"}));
    EXPECT_TRUE(deklaracje.done.isEmpty());

    // Hiding the bar gives up the left margin: the panels start at 0 and only the right margin of
    // 20 is taken from the width. The hidden panel is moved too.
    window.naviBarHide();
    EXPECT_FALSE(navi->isVisible());
    EXPECT_FALSE(navi->isEnabled());
    EXPECT_EQ(firmy.geometry(), QRect(0, 10, area.width() - 20, area.height() - 40));
    EXPECT_EQ(deklaracje.geometry().left(), 0);

    QPointer<QsMainPanel> gone = &firmy;
    // The panels are deleted at once, without waiting for events, so `firmy` and `deklaracje` must
    // not be used below.
    window.panelCloseAll();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(window.panelCount(), 0);
    EXPECT_EQ(window.activePanel(), nullptr);
    EXPECT_FALSE(window.addFlag());
    EXPECT_ERROR(window.panelShow("panNieMa"), "Moduł nie istnieje: panNieMa");

    EXPECT_NE(window.doForm("Klienci"), nullptr);
    EXPECT_EQ(calls.last(), "klienci 0");
    window.toolbarClass = "tbrGlowny";
    // Without a name it takes toolbarClass, so the named call after it is the second use of the
    // same toolbar.
    EXPECT_TRUE(window.toolbarShow());
    EXPECT_TRUE(window.toolbarShow("tbrGlowny"));
    EXPECT_EQ(window.toolbars().find("tbrGlowny")->count, 2);
}

// Catches what fontRestore hands to fontSet, so the parsed option can be checked without a real
// font change.
class FontKeeper : public QsMain {
public:
    using QsMain::QsMain;
    QString fontName;
    int fontSize = 0;

    void fontSet(const QString& name, int size) override
    {
        fontName = name;
        fontSize = size;
    }
};

TEST_F(QsMainTest, TheInformationFileKeepsNamedEntriesAndTheFontComesFromItsOption)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("info.xml");
    // Set before the window is made, because the file is named and read during create.
    Options("frmInfo").set("DataFile", file);
    {
        // This local hides the fixture's counter of the same name. The window is gone at the end
        // of the block, so the next one can know the entries only from the file.
        std::unique_ptr<QsMain> made(ui::QsForm::create<QsMain>(modules, "frmInfo"));
        EXPECT_EQ(made->infoFile, file) << "the option names the file";
        EXPECT_EQ(made->iNazwa(), "") << "no file yet";
        made->infoSet("NAZWA", "Biuro Rachunkowe \"Saldo\"");
        made->infoSet("DATA_PR", "/dane/saldo/");
        // A name set twice keeps its last value, and the quotes have to survive the trip through
        // XML.
        made->infoSet("NAZWA", "Biuro Rachunkowe \"Saldo\" s.c.");
        made->infoSave();
    }
    std::unique_ptr<QsMain> again(ui::QsForm::create<QsMain>(modules, "frmInfo"));
    EXPECT_EQ(again->iNazwa(), "Biuro Rachunkowe \"Saldo\" s.c.");
    EXPECT_EQ(again->iDbPath(), "/dane/saldo/");
    EXPECT_EQ(again->infoGet("BRAK"), "");

    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<INFO><NAZWA>");
    // Closing flushes the text, so the window made next reads the damaged file.
    damaged.close();
    EXPECT_ERROR(ui::QsForm::create<QsMain>(modules, "frmInfo"), "info.xml") << "never read as empty";

    FontKeeper fonts(modules, "frmFont");
    EXPECT_FALSE(fonts.fontRestore());
    // The qualified call takes the QsForm version past any override; the old main window's own
    // setOption stores nothing.
    fonts.QsForm::setOption("Font", "DejaVu Sans,12");
    // The text is split at the comma: "DejaVu Sans" becomes the name and 12 the size.
    EXPECT_TRUE(fonts.fontRestore());
    EXPECT_EQ(fonts.fontName, "DejaVu Sans");
    EXPECT_EQ(fonts.fontSize, 12);
}

} // namespace
} // namespace tarvo::legacy
