/*
 * Builds the main window's menus and ties each entry to an operation of the window or of a panel.
 * Registration stores `fill` under a name; `fill` then works on the bar and the form it is handed.
 * Entries are made through one local helper, and those that depend on the panel or the history are
 * kept as pointers, so that `follow` can switch them on and off. A triggered list entry looks up
 * the panel in front at that moment and acts on it, so the menus hold no panel themselves.
 */
#include "app/main/mnumain.h"

#include "app/main/mainwindow.h"
#include "app/panels/list_print.h"
#include "app/panels/pandeklaracje.h"
#include "ui/menu_definitions.h"
#include "ui/pictures.h"

#include <QMenu>

namespace tarvo::app {
namespace {

/// The panel in front; the list entries act on it.
ui::Pan* front(MainWindow& window)
{
    return window.activePanel();
}

void fill(QMenuBar& bar, ui::QsForm& form)
{
    // The definition is handed a plain form, while the entries call MainWindow's own members. For
    // a form of another class the cast gives null and the bar gets no menus.
    auto* window = qobject_cast<MainWindow*>(&form);
    if (!window)
        return;
    // The menu owns the action, and the window is the context of the connection, so the operation
    // is cut off when the window is destroyed. Without `keys` an empty sequence is set, which
    // means no shortcut.
    const auto item = [window](QMenu* menu, const QString& caption, auto operation, const QKeySequence& keys = {}) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, window, operation);
        return action;
    };

    QMenu* data = bar.addMenu(QStringLiteral("&Dane"));
    item(
        data, QStringLiteral("&Otwórz inne dane..."), [window] { window->openData(); }, QKeySequence::Open);
    item(data, QStringLiteral("&Utwórz nową bazę danych..."), [window] { window->createData(); });
    item(data, QStringLiteral("&Zarządzanie danymi..."), [window] { window->manageDb(); });
    data->addSeparator();
    item(data, QStringLiteral("Wykonaj &kopię zapasową danych..."), [window] { window->backup(); });
    item(data, QStringLiteral("&Przywróć dane z kopii zapasowej..."), [window] { window->restore(); });
    data->addSeparator();
    item(data, QStringLiteral("Archiwizuj &deklaracje..."), [window] { window->archExp(); });
    item(data, QStringLiteral("Odczytaj deklaracje z &archiwum..."), [window] { window->archImp(); });
    data->addSeparator();
    item(data, QStringLiteral("Wybór d&rukarki..."), [window] { window->printSetup(); });
    data->addSeparator();
    item(
        data, QStringLiteral("Zakoń&cz"), [window] { window->close(); }, QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu* view = bar.addMenu(QStringLiteral("&Widok"));
    // Captions are read as UTF-8 for their Polish letters; panel and picture names are plain
    // ASCII. The third row, for example, gives an entry that goes to panFirmy, with the picture
    // "companies" and the keys Ctrl+3.
    const struct {
        const char* caption;
        const char* panel;
        const char* picture;
        Qt::Key key;
    } panels[] = {
        {"&Strona główna", "panStart", "start", Qt::Key_1},
        {"&Deklaracje", "panDeklaracje", "declarations", Qt::Key_2},
        {"&Firmy i osoby fizyczne", "panFirmy", "companies", Qt::Key_3},
        {"F&ormularze", "panFormularze", "forms", Qt::Key_4},
        {"&Wysyłka", "panWysylka", "sending", Qt::Key_5},
    };
    for (const auto& panel : panels) {
        // The lambda below takes its own copy of the name, because the entry is triggered long
        // after this loop variable is gone.
        const QString name = QString::fromLatin1(panel.panel);
        QAction* action = item(
            view, QString::fromUtf8(panel.caption), [window, name] { window->navigateTo(name); },
            QKeySequence(Qt::CTRL | panel.key));
        action->setIcon(ui::picture(QString::fromLatin1(panel.picture)));
    }
    view->addSeparator();
    QAction* back = item(
        view, QStringLiteral("Ws&tecz"), [window] { window->panels().panelPrev(); },
        QKeySequence(Qt::ALT | Qt::Key_Left));
    QAction* forward = item(
        view, QStringLiteral("&Naprzód"), [window] { window->panels().panelNext(); },
        QKeySequence(Qt::ALT | Qt::Key_Right));

    QMenu* list = bar.addMenu(QStringLiteral("&Lista"));
    QAction* sort = item(list, QStringLiteral("&Sortuj..."), [window] {
        if (ui::Pan* panel = front(*window))
            panel->sort({});
    });
    QAction* search = item(
        list, QStringLiteral("S&zukaj..."),
        [window] {
            if (ui::Pan* panel = front(*window))
                panel->filter({});
        },
        QKeySequence::Find);
    QAction* all = item(list, QStringLiteral("Pokaż &wszystko"), [window] {
        if (ui::Pan* panel = front(*window))
            panel->filterClear();
    });
    list->addSeparator();
    QAction* print = item(
        list, QStringLiteral("&Drukuj listę..."),
        [window] {
            // The cast gives null both for no panel and for a panel that cannot print, so one test
            // covers the two cases.
            if (auto* panel = dynamic_cast<PrintablePanel*>(front(*window)))
                panel->print();
        },
        QKeySequence::Print);
    QAction* exported = item(list, QStringLiteral("&Eksportuj listę do schowka"), [window] {
        if (ui::Pan* panel = front(*window))
            panel->exportList();
    });

    list->addSeparator();
    QAction* validate = item(list, QStringLiteral("Sprawdź &poprawność deklaracji"), [window] {
        if (auto* panel = qobject_cast<PanDeklaracje*>(front(*window)))
            panel->validateMf();
    });

    // The entries of the list and the history follow the panel in front, so that their keys work when, and only
    // when, their entries would: they are set anew whenever the window's state may have changed and as a menu opens.
    const auto follow = [window, sort, search, all, print, exported, validate, back, forward] {
        // Every captured pointer is copied into the lambda, which outlives this call of `fill`.
        ui::Pan* panel = front(*window);
        sort->setEnabled(panel && panel->canSort());
        search->setEnabled(panel && panel->canFilter());
        // Showing everything makes sense only while a filter is set, so an empty filter text
        // disables the entry even on a panel that can filter.
        all->setEnabled(panel && panel->canFilter() && !panel->listing().filterText().isEmpty());
        print->setEnabled(dynamic_cast<PrintablePanel*>(panel) != nullptr);
        exported->setEnabled(panel && panel->exportFlag() && panel->listing().grid());
        validate->setEnabled(qobject_cast<PanDeklaracje*>(panel) != nullptr);
        back->setEnabled(window->panelPrevFlag());
        forward->setEnabled(window->panelNextFlag());
    };
    QObject::connect(list, &QMenu::aboutToShow, window, follow);
    QObject::connect(view, &QMenu::aboutToShow, window, follow);
    // Here the list menu is the context, not the window: the connection ends with the menu, so
    // `follow` is not called through it for entries that went with that menu.
    QObject::connect(window, &MainWindow::refreshed, list, follow);
    // Sets the first state by hand, before any of the signals above has come.
    follow();

    QMenu* tools = bar.addMenu(QStringLiteral("&Narzędzia"));
    item(tools, QStringLiteral("&Opcje..."), [window] { window->config(); });

    QMenu* help = bar.addMenu(QStringLiteral("&Pomoc"));
    if (!ui::helpFile().isEmpty())
        item(
            help, QStringLiteral("&Pomoc"), [window] { window->showHelp(); }, QKeySequence::HelpContents);
    // The maker's services are offered only where they are set.
    if (MainWindow::updateServiceSet()) {
        item(help, QStringLiteral("Sprawdź &aktualizacje..."), [window] {
            // The update tool replaces the program: the options are stored and the data closed first.
            if (window->appCheckUpdate())
                window->release();
        });
        item(help, QStringLiteral("&Wyślij wiadomość do producenta..."), [window] { window->sendMessage(); });
        // Added inside the condition, so that the help menu has no stray separator when the two
        // entries above are left out.
        help->addSeparator();
    }
    item(help, QStringLiteral("&O programie..."), [window] { window->about(); });
}

} // namespace

void registerMainMenu()
{
    ui::registerMenuDefinition(QStringLiteral("mnumain"), fill);
}

} // namespace tarvo::app
