/*
 * Keeps one toolbar per open module, matching module names without regard to case. show() counts a
 * further request for a toolbar that still exists or has a new one made from the module table, and
 * hide() drops the entry and its toolbar. An entry whose toolbar has been destroyed elsewhere no
 * longer counts as open.
 */
#include "legacy/modules.h"

#include "ui/simple_controls.h"

#include <QMainWindow>

namespace tarvo::legacy {

const OpenToolbars::Entry* OpenToolbars::find(const QString& module) const
{
    for (const Entry& entry : entries_)
        if (entry.toolbar && entry.module.compare(module, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

bool OpenToolbars::show(QWidget& window, const ModuleTable& modules, const QString& module)
{
    if (module.isEmpty())
        return false;
    for (Entry& entry : entries_)
        if (entry.toolbar && entry.module.compare(module, Qt::CaseInsensitive) == 0) {
            ++entry.count;
            return true;
        }
    const ModuleTable::Toolbar& make = modules.toolbar(module);
    window.show();
    QToolBar* toolbar = make(window);
    if (toolbar == nullptr)
        return false;
    auto* main = qobject_cast<QMainWindow*>(&window);
    // The maker may already have added the toolbar to the window; it is not added twice.
    if (main != nullptr && toolbar->parent() != main)
        main->addToolBar(toolbar);
    entries_.append({module, toolbar, 1});
    return true;
}

bool OpenToolbars::hide(const QString& module)
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].module.compare(module, Qt::CaseInsensitive) == 0) {
            // The entry goes even when its toolbar is already destroyed and the pointer null.
            const QPointer<QToolBar> toolbar = entries_.takeAt(i).toolbar;
            if (toolbar) {
                toolbar->hide();
                toolbar->deleteLater();
            }
            return true;
        }
    return false;
}

void OpenToolbars::hideAll()
{
    // Ends because each pass removes at least the front entry, whose name matches itself.
    while (!entries_.isEmpty())
        hide(entries_.front().module);
}

void OpenToolbars::refresh()
{
    for (const Entry& entry : entries_)
        if (entry.toolbar)
            for (ui::QsToolButton* button : entry.toolbar->findChildren<ui::QsToolButton*>())
                button->refresh();
}

} // namespace tarvo::legacy
