// The older declaration windows: their own menu and toolbar, without attachments, checks or Ministry files, and pages
// that fit the screen; TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

#include <QMenuBar>
#include <QToolButton>

namespace tarvo::app::test {
namespace {

using OlderWindow = WindowFixture;

QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            captions << action->text();
    return captions;
}

TEST_F(OlderWindow, HasTheOlderMenuAndToolbarAndFitsTheScreen)
{
    for (const declaration::RegisteredForm& registered : forms::registry().forms()) {
        if (!registered.form->info().olderStyle)
            continue;
        const declaration::FormInfo& info = registered.form->info();
        const std::string name = QStringLiteral("%1 %2").arg(info.type).arg(info.version).toStdString();
        FrmForm* window = open(registered);
        ASSERT_TRUE(window->addDeclaration()) << name;
        QStringList menus = captionsOf(window->menuBar()->actions());
        EXPECT_EQ(menus, QStringList({"&Formularz", "&Edycja", "&Pomoc"})) << name;
        const QList<QAction*> formMenu = window->menuBar()->actions().front()->menu()->actions();
        EXPECT_EQ(captionsOf(formMenu),
            QStringList({"Zapisz", "Ustawienia drukowania...", "Podgląd wydruku", "Drukuj...", "Zamknij"}))
            << name;
        // The toolbar comes when the window is first activated.
        window->toolbarShow();
        QStringList buttons;
        for (const QToolButton* button : window->toolbar()->findChildren<QToolButton*>())
            if (button->objectName().startsWith(u"btn"))
                buttons << button->objectName();
        EXPECT_EQ(buttons, QStringList({"btnZamknij", "btnPodglad", "btnDrukuj", "btnPomoc"})) << name;

        expectWholeAndFitting(*window, info.report);
        window->close();
    }
}

} // namespace
} // namespace tarvo::app::test
