// The panels of the main window: made on first use, kept by name, shown one at a time, with a history to go back
// and forward through as a browser does.
#pragma once

#include "ui/app_windows.h"

#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace tarvo::app {

/// `qspanelmngr`. The manager holds the only lasting reference to each panel it made: closing it releases the panel.
class PanelManager {
public:
    /// Makes a panel by its name, hidden; raises when there is no such panel.
    using Factory = std::function<std::unique_ptr<ui::Pan>(const QString& name)>;

    /// The panels fill the host, the front one shown; the factory makes them.
    PanelManager(QStackedWidget& host, Factory factory);
    ~PanelManager();
    Q_DISABLE_COPY_MOVE(PanelManager)

    /// Creates the panel when needed, brings it to the front and records it in the history. Raises
    /// "PanelsShow(): Błąd podczas tworzenia formatki:" with the name and the reason when it cannot be made; then
    /// nothing is kept or recorded.
    ui::Pan& show(const QString& name);
    /// Releases every panel and empties the history.
    void close();
    /// Releases the one panel; its name stays in the history, where it is made again when gone back to.
    void close(const QString& name);

    /// False at the end of the history, or when switched off.
    bool panelNext();
    bool panelPrev();
    bool panelNextFlag() const;
    bool panelPrevFlag() const;
    void setPanelNextFlag(bool on) { nextFlag_ = on; }
    void setPanelPrevFlag(bool on) { prevFlag_ = on; }

    /// The panel at the current place of the history; null before the first show, after close, or when it is gone.
    ui::Pan* activePanel() const;
    /// The panel kept under the name; null when there is none.
    ui::Pan* panel(const QString& name) const;

    /// The names shown, in order, from 1; entry 0 is unused.
    const QStringList& history() const { return history_; }
    int panelIndex() const { return index_; }
    int count() const { return int(panels_.size()); }

    /// Run after the history moved, for the host's toolbar.
    std::function<void()> moved;

private:
    ui::Pan& make(const QString& name);
    void bringForward(ui::Pan& panel);
    bool moveTo(int index);

    void release(ui::Pan* panel);

    QStackedWidget& host_;
    Factory factory_;
    /// The stack is the panels' parent; a panel goes through its own release, which stores its settings.
    std::map<QString, QPointer<ui::Pan>> panels_;
    QStringList history_{QString()};
    int index_ = 0;
    bool nextFlag_ = true;
    bool prevFlag_ = true;
};

} // namespace tarvo::app
