#include "legacy/qsmainform_old.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>

namespace tarvo::legacy {

QsMainFormOld::QsMainFormOld(const ModuleTable& modules, const QString& name, QWidget* parent)
    : QsForm(name, parent)
    , modules_(modules)
{
    setWindowTitle(QStringLiteral("Main Form"));
}

QWidget* QsMainFormOld::runLinked(const QString& module, bool showThis)
{
    if (showThis)
        show();
    QWidget* window = modules_.form(module)(*this, 0);
    if (window == nullptr)
        return nullptr;
    if (window->parent() == nullptr)
        connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    window->show();
    return window;
}

bool QsMainFormOld::showIntroForm()
{
    if (introFormName.isEmpty())
        return false;
    introForm_ = runLinked(introFormName, true);
    return true;
}

bool QsMainFormOld::showAboutForm()
{
    if (aboutFormName.isEmpty())
        return false;
    aboutForm_ = runLinked(aboutFormName, false);
    return true;
}

bool QsMainFormOld::showOptionDialog()
{
    if (optionDialogName.isEmpty())
        return false;
    optionDialog_ = runLinked(optionDialogName, true);
    return true;
}

bool QsMainFormOld::closeAllForm()
{
    // A window that closes may take others with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows.append(widget);
    show();
    for (QWidget* widget : windows) {
        if (widget == nullptr)
            continue;
        // Popup menus and tool tips are top-level widgets too, but no windows; a hidden window of the
        // application's is still open.
        if (widget == this || qobject_cast<QToolBar*>(widget) || qobject_cast<QMenu*>(widget))
            continue;
        if (!widget->isVisible() && !qobject_cast<ui::QsForm*>(widget))
            continue;
        if (!widget->close())
            return false;
    }
    return true;
}

bool QsMainFormOld::release()
{
    if (!closeAllForm())
        return false;
    QsForm::release();
    return true;
}

bool QsMainFormOld::menuShow(const QString& module)
{
    const QString name = module.isEmpty() ? menuFileName : module;
    if (name.isEmpty())
        return false;
    const ModuleTable::Menu& fill =
        modules_.menu(QFileInfo(name).suffix().isEmpty() ? name : QFileInfo(name).completeBaseName());
    QMenuBar* bar = menuBar();
    const QList<QAction*> shown = bar->actions();
    for (QAction* action : shown)
        bar->removeAction(action);
    savedMenus_.push_back(shown);
    fill(*bar, *this, QStringLiteral("mnu") + objectName().mid(3));
    return true;
}

bool QsMainFormOld::menuHide()
{
    if (savedMenus_.empty())
        return false;
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions()) {
        bar->removeAction(action);
        if (action->menu() != nullptr && action->menu()->parent() == bar)
            action->menu()->deleteLater();
    }
    bar->addActions(savedMenus_.back());
    savedMenus_.pop_back();
    return true;
}

void QsMainFormOld::menuRefresh()
{
    if (!savedMenus_.empty())
        menuBar()->update();
}

bool QsMainFormOld::toolbarShow(const QString& module)
{
    return toolbars_.show(*this, modules_, module.isEmpty() ? toolbarClass : module);
}

bool QsMainFormOld::toolbarHide(const QString& module)
{
    return toolbars_.hide(module.isEmpty() ? toolbarClass : module);
}

QWidget* QsMainFormOld::doForm(const QString& name, int mode, bool newInstance)
{
    if (!newInstance) {
        const QString wanted = (QStringLiteral("FRM") + name).toUpper();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName().toUpper() == wanted) {
                widget->show();
                widget->raise();
                return widget;
            }
    }
    QWidget* window = modules_.form(name)(*this, mode);
    if (window != nullptr)
        window->show();
    return window;
}

void QsMainFormOld::refresh()
{
    toolbarRefresh();
    menuRefresh();
}

std::optional<QString> QsMainFormOld::getOption(const QString& name) const
{
    (void)name;
    return std::nullopt;
}

bool QsMainFormOld::setOption(const QString& name, const QString& value) const
{
    (void)name;
    (void)value;
    return false;
}

void QsMainFormOld::startup()
{
    showIntroForm();
    menuShow();
    toolbarShow();
    if (startupMode == 1)
        openData(false);
    else if (startupMode == 2)
        openData(true);
}

void QsMainFormOld::dataClose()
{
    toolbars_.hideAll();
    while (menuHide()) {
    }
    QCoreApplication::exit(0);
}

} // namespace tarvo::legacy
