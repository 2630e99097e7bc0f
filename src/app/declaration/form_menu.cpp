/*
 * Builds the menu bars and toolbars of the declaration windows and keeps their commands enabled or
 * disabled as the window's properties say. A menu item can carry the name of such a property;
 * refreshDeclarationCommands() reads the name back from the item and asks the window for the
 * value. The menu functions are registered by name and run later on the window whose bar is being
 * filled, while the toolbars are made directly for a given window. The commands themselves are
 * lambdas that call the window's methods.
 */
#include "app/declaration/form_menu.h"

#include "app/declaration/declaration_pictures.h"
#include "app/declaration/frmform.h"
#include "app/printing/printing_pictures.h"
#include "ui/menu_definitions.h"
#include "ui/qsform.h"
#include "ui/qstoolbar.h"
#include "ui/simple_controls.h"

#include <QApplication>
#include <QMenuBar>
#include <QWhatsThis>

namespace tarvo::app {
namespace {

// The dynamic property under which item() stores the name of a window property and
// refreshDeclarationCommands() finds it.
constexpr const char* flagProperty = "actionflag";

// Adds an entry to the menu, which owns it. A null flag leaves the entry out of the refresh, so it
// stays enabled.
QAction* item(
    QMenu* menu, const QString& caption, const QKeySequence& shortcut, const char* flag, std::function<void()> action)
{
    QAction* entry = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        entry->setShortcut(shortcut);
        entry->setShortcutContext(Qt::WindowShortcut);
    }
    if (flag)
        entry->setProperty(flagProperty, QByteArray(flag));
    // The menu is the connection's context: when it is destroyed the connection goes too, and with
    // it the window pointer that the action may have captured.
    QObject::connect(entry, &QAction::triggered, menu, std::move(action));
    return entry;
}

/// Cut, copy and paste on whatever box has the focus.
void onFocused(const char* operation)
{
    // The operation is looked up by name at run time, so it works for any widget with such a slot,
    // as QLineEdit and QTextEdit have. On another widget the call fails and nothing is changed.
    if (QWidget* focused = QApplication::focusWidget())
        QMetaObject::invokeMethod(focused, operation);
}

void fillEditMenu(QMenuBar& bar)
{
    QMenu* edit = bar.addMenu(QStringLiteral("&Edycja"));
    // item() gives these shortcuts to the whole window, where they would compete with the focused
    // box for the same keys; the loop below narrows them again.
    item(edit, QStringLiteral("Wytnij"), QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, [] { onFocused("cut"); });
    item(edit, QStringLiteral("Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, [] { onFocused("copy"); });
    item(edit, QStringLiteral("Wklej"), QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, [] { onFocused("paste"); });
    // The boxes handle these keys themselves; the items are for the mouse.
    for (QAction* action : edit->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
}

void fillHelpMenu(QMenuBar& bar, FrmForm* window)
{
    QMenu* help = bar.addMenu(QStringLiteral("&Pomoc"));
    // As in the main menu, the help entry is offered only where the help file is installed.
    if (!ui::helpFile().isEmpty())
        item(help, QStringLiteral("Pomoc"), QKeySequence(Qt::Key_F1), nullptr, [window] { window->showHelp(); });
    // In this mode the next click on a control asks for its help instead of operating it.
    item(help, QStringLiteral("Opis pola formularza"), QKeySequence(Qt::CTRL | Qt::Key_F1), nullptr,
        [] { QWhatsThis::enterWhatsThisMode(); });
    help->addSeparator();
    item(help, QStringLiteral("O formularzu..."), {}, nullptr, [window] { window->about(); });
}

/// The older windows have one document and no Ministry document: saving and printing only, and no view menu.
void fillOlderMenu(QMenuBar& bar, ui::QsForm& base)
{
    // A menu definition receives the general window type; a window that is not an FrmForm keeps
    // its bar unchanged.
    auto* window = dynamic_cast<FrmForm*>(&base);
    if (!window)
        return;
    QMenu* form = bar.addMenu(QStringLiteral("&Formularz"));
    item(form, QStringLiteral("Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), "cansave", [window] { window->save(); });
    form->addSeparator();
    item(form, QStringLiteral("Ustawienia drukowania..."), {}, nullptr, [window] { window->printSetup(); });
    item(form, QStringLiteral("Podgląd wydruku"), {}, nullptr, [window] { window->printPreview(); });
    item(form, QStringLiteral("Drukuj..."), {}, nullptr, [window] { window->printDialog(); });
    form->addSeparator();
    item(form, QStringLiteral("Zamknij"), QKeySequence(Qt::ALT | Qt::Key_F4), nullptr, [window] { window->cancel(); });
    // The flags are read again each time the menu opens. Between openings, Ctrl+S follows the
    // state left by the last refresh.
    QObject::connect(form, &QMenu::aboutToShow, window, [window] { refreshDeclarationCommands(*window); });
    fillEditMenu(bar);
    fillHelpMenu(bar, window);
}

void fillMenu(QMenuBar& bar, ui::QsForm& base)
{
    auto* window = dynamic_cast<FrmForm*>(&base);
    if (!window)
        return;
    QMenu* form = bar.addMenu(QStringLiteral("&Formularz"));
    item(form, QStringLiteral("Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), "cansave", [window] { window->save(); });
    form->addSeparator();
    item(form, QStringLiteral("Załączniki"), {}, "form_zal", [window] { window->manageZal(); });
    form->addSeparator();
    item(form, QStringLiteral("Wczytaj z pliku"), {}, "canimport", [window] { window->import(); });
    item(form, QStringLiteral("Zapisz do pliku"), {}, "canexport", [window] { window->exportMf(); });
    item(form, QStringLiteral("Podgląd dokumentu Xml"), {}, nullptr, [window] { window->showXml(); });
    form->addSeparator();
    item(form, QStringLiteral("Ustawienia drukowania..."), {}, nullptr, [window] { window->printSetup(); });
    item(form, QStringLiteral("Podgląd wydruku"), {}, nullptr, [window] { window->printPreview(); });
    item(form, QStringLiteral("Drukuj..."), {}, nullptr, [window] { window->printDialog(); });
    form->addSeparator();
    // Closing from the menu asks about unsaved changes as the window's own button does.
    item(form, QStringLiteral("Zamknij"), QKeySequence(Qt::ALT | Qt::Key_F4), nullptr, [window] { window->cancel(); });
    // Attachments, import, export and saving carry flags here, so their state must be current
    // before the menu is seen.
    QObject::connect(form, &QMenu::aboutToShow, window, [window] { refreshDeclarationCommands(*window); });

    fillEditMenu(bar);

    QMenu* view = bar.addMenu(QStringLiteral("&Widok"));
    QAction* main = item(view, QStringLiteral("Deklaracja"), {}, nullptr, [window] { window->showDok(); });
    // A click on a checkable entry switches its mark before showDok() is called.
    main->setCheckable(true);
    window->setViewMenu(view);

    fillHelpMenu(bar, window);
}

// Makes a text-only button, which pictured() or addHelpButton() then gives an icon. A null flag
// leaves it independent of the window's properties.
ui::QsToolButton* button(QToolBar* bar, ui::QsForm& window, const char* name, const QString& caption,
    const QString& tooltip, const char* flag, std::function<void()> action)
{
    auto* button = new ui::QsToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(tooltip);
    // A button without a caption is announced to screen readers by its tooltip, as the help button
    // is.
    button->setAccessibleName(caption.isEmpty() ? tooltip : caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setOwner(&window);
    if (flag)
        button->setActionFlag(flag);
    // The window is the connection's context, so an action that captured the window cannot run
    // after the window is gone, even if the bar still exists.
    QObject::connect(button, &QToolButton::clicked, &window, std::move(action));
    bar->addWidget(button);
    return button;
}

/// The button shows its picture beside its caption.
void pictured(ui::QsToolButton* button, const QIcon& picture)
{
    button->setIcon(picture);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void addHelpButton(QToolBar* bar, ui::QsForm& window)
{
    // The empty caption makes button() use "Pomoc" as the accessible name, which the icon alone
    // would not supply.
    ui::QsToolButton* help =
        button(bar, window, "btnPomoc", {}, QStringLiteral("Pomoc"), nullptr, [] { QWhatsThis::enterWhatsThisMode(); });
    help->setIcon(declarationPicture(QStringLiteral("help")));
    help->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

/// Save, preview and print, which both toolbars carry.
void addSaveAndPrintButtons(QToolBar* bar, ui::QsForm& window, const OlderToolbarCommands& commands)
{
    // The button called btnZamknij runs the save command and follows `cansave`; it does not close
    // the window.
    pictured(
        button(bar, window, "btnZamknij", QStringLiteral("Zapisz"), QStringLiteral("Zapisz"), "cansave", commands.save),
        declarationPicture(QStringLiteral("save")));
    bar->addSeparator();
    pictured(button(bar, window, "btnPodglad", QStringLiteral("Podgląd"), QStringLiteral("Podgląd wydruku"), nullptr,
                 commands.preview),
        declarationPicture(QStringLiteral("preview")));
    pictured(
        button(bar, window, "btnDrukuj", QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), nullptr, commands.print),
        printingPicture(QStringLiteral("print")));
}

// Print goes straight to printReport() here, whereas the menus' "Drukuj..." calls printDialog().
// The lambdas hold a reference to the window and must not be called after it is destroyed.
OlderToolbarCommands commandsOf(FrmForm& window)
{
    return {[&window] { window.save(); }, [&window] { window.printPreview(); }, [&window] { window.printReport(); }};
}

// The bar has no parent yet, so the caller must add it to a window or delete it.
ui::QsToolbar* emptyToolbar(const QString& name)
{
    auto* bar = new ui::QsToolbar(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    // Unlike the policy that ignores the click, this one does not pass it on to the parent, so a
    // right click on the bar cannot open a menu there that hides toolbars.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

} // namespace

// Takes its commands from the caller and needs only a QsForm, so a window that is not an FrmForm
// can use it as well.
QToolBar* makeOlderToolbar(ui::QsForm& window, const OlderToolbarCommands& commands)
{
    ui::QsToolbar* bar = emptyToolbar(QStringLiteral("tbrForm_old"));
    addSaveAndPrintButtons(bar, window, commands);
    bar->addSeparator();
    addHelpButton(bar, window);
    return bar;
}

void registerDeclarationMenu()
{
    // The initialiser of the static runs on the first call only, so later calls register nothing
    // again.
    static const bool registered = [] {
        ui::registerMenuDefinition(QStringLiteral("mnuForm"), fillMenu);
        ui::registerMenuDefinition(QStringLiteral("mnuForm_old"), fillOlderMenu);
        return true;
    }();
    (void)registered;
}

QToolBar* makeDeclarationToolbar(FrmForm& window)
{
    // The form decides the style, so the window must already have its form when its toolbar is
    // made.
    if (window.form().info().olderStyle)
        return makeOlderToolbar(window, commandsOf(window));
    ui::QsToolbar* bar = emptyToolbar(QStringLiteral("tbrForm"));
    pictured(button(bar, window, "btnHome", QStringLiteral("Deklaracja"), QStringLiteral("Wyświetl deklarację"),
                 nullptr, [&window] { window.showDok(); }),
        declarationPicture(QStringLiteral("declaration")));
    pictured(button(bar, window, "btnZal", QStringLiteral("Załączniki"), QStringLiteral("Menadżer załączników"),
                 "form_zal", [&window] { window.manageZal(); }),
        declarationPicture(QStringLiteral("attachments")));
    bar->addSeparator();
    // The button called btnSend runs validateMf() and follows `canvalidate`.
    pictured(button(bar, window, "btnSend", QStringLiteral("Sprawdź"),
                 QStringLiteral("Zweryfikuj poprawność deklaracji"), "canvalidate", [&window] { window.validateMf(); }),
        declarationPicture(QStringLiteral("check")));
    bar->addSeparator();
    addSaveAndPrintButtons(bar, window, commandsOf(window));
    bar->addSeparator();
    addHelpButton(bar, window);
    return bar;
}

void refreshDeclarationCommands(FrmForm& window)
{
    // The search is recursive: the items are children of their menus, and the menus are children
    // of the bar.
    for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
        const QByteArray flag = action->property(flagProperty).toByteArray();
        // Items without a flag are left alone. A flag naming a property that the window does not
        // have reads as false and disables its item.
        if (!flag.isEmpty())
            action->setEnabled(window.property(flag.constData()).toBool());
    }
    window.toolbarRefresh();
}

} // namespace tarvo::app
