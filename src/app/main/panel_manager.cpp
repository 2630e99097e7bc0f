/*
 * Shows panels by name and moves through the names visited. `show` finds or makes a panel and
 * writes its name at the next place, while going back or forward only changes the place. Names and
 * panels are kept apart, so a name can outlast its panel, which is then made again on the way
 * back. Places count from 1, because entry 0 is a filler.
 */
#include "app/main/panel_manager.h"

#include "core/error.h"
#include "ui/boxes.h"

namespace tarvo::app {

PanelManager::PanelManager(QStackedWidget& host, Factory factory)
    : host_(host)
    , factory_(std::move(factory))
{
}

PanelManager::~PanelManager()
{
    for (auto& [name, panel] : panels_)
        release(panel);
}

void PanelManager::release(ui::Pan* panel)
{
    if (!panel)
        return;
    host_.removeWidget(panel);
    panel->release();
}

ui::Pan& PanelManager::make(const QString& name)
{
    std::unique_ptr<ui::Pan> made;
    try {
        made = factory_(name);
        if (!made)
            throw Error(QStringLiteral("Nie ma takiego panelu."));
    } catch (...) {
        // The error thrown above for a null result lands here too, so both kinds of failure get
        // the same prefix, the panel's name and the reason.
        throw Error(QStringLiteral("PanelsShow(): Błąd podczas tworzenia formatki:") + name + u'\r'
            + ui::currentErrorMessage());
    }
    ui::Pan* panel = made.release();
    host_.addWidget(panel);
    panels_[name] = panel;
    return *panel;
}

void PanelManager::bringForward(ui::Pan& panel)
{
    if (!host_.window()->isVisible())
        host_.window()->show();
    host_.setCurrentWidget(&panel);
    panel.show();
}

ui::Pan& PanelManager::show(const QString& name)
{
    ui::Pan* kept = panel(name);
    ui::Pan& shown = kept ? *kept : make(name);
    bringForward(shown);
    if (history_.size() == 1 && history_.front().isEmpty()) {
        index_ = 1;
        history_.append(name);
    } else {
        // With the names A, B, C and the index at 1, showing D raises the index to 2, cuts the
        // list to the filler and A, and appends D.
        ++index_;
        // Going somewhere new from the middle of the history forgets the way forward.
        history_.resize(index_);
        history_.append(name);
    }
    if (moved)
        moved();
    return shown;
}

void PanelManager::close()
{
    // The map is emptied before the first release, so a lookup made while a panel is being
    // released finds none.
    auto panels = std::move(panels_);
    panels_.clear();
    for (auto& [name, panel] : panels)
        release(panel);
    history_ = QStringList{QString()};
    index_ = 1;
    if (moved)
        moved();
}

void PanelManager::close(const QString& name)
{
    const auto found = panels_.find(name);
    if (found == panels_.end())
        return;
    QPointer<ui::Pan> panel = found->second;
    panels_.erase(found);
    release(panel);
}

bool PanelManager::panelNextFlag() const
{
    return nextFlag_ && index_ >= 1 && index_ < history_.size() - 1;
}

bool PanelManager::panelPrevFlag() const
{
    return prevFlag_ && index_ > 1;
}

bool PanelManager::moveTo(int index)
{
    const QString& name = history_.at(index);
    ui::Pan* kept = panel(name);
    // The index changes only after this succeeds; when the panel cannot be made, the place stays
    // as it was.
    bringForward(kept ? *kept : make(name));
    index_ = index;
    if (moved)
        moved();
    return true;
}

bool PanelManager::panelNext()
{
    return panelNextFlag() && moveTo(index_ + 1);
}

bool PanelManager::panelPrev()
{
    return panelPrevFlag() && moveTo(index_ - 1);
}

ui::Pan* PanelManager::activePanel() const
{
    if (index_ < 1 || index_ >= history_.size() || history_.at(index_).isEmpty())
        return nullptr;
    return panel(history_.at(index_));
}

ui::Pan* PanelManager::panel(const QString& name) const
{
    const auto found = panels_.find(name);
    return found == panels_.end() ? nullptr : found->second.data();
}

} // namespace tarvo::app
