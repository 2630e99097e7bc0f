// What a panel may ask of the main window that shows it, and how the main window makes a panel by its name.
#pragma once

#include "store/store.h"
#include "store/supplied_tables.h"
#include "ui/app_windows.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvo::app {

class DeclarationWindows;
struct EfilingContext;

/// The main window as its panels see it. A panel lives only while a store is open: every replacement of the store
/// and the main window's closing release all panels first, so a panel may keep the store's reference for its life.
///
/// The main window relies on nothing of a panel but `ui::Pan`: its name (the key it is kept under), its caption
/// (`windowTitle`), `requery()` to re-read its list with its own filters, and `navigate(target)`.
class Shell {
public:
    virtual ~Shell() = default;

    /// The open store; raises "Brak otwartych danych." when none is open.
    virtual store::Store& store() = 0;
    /// The tables supplied with the program.
    virtual const store::SuppliedTables& supplied() const = 0;
    /// Shows the named panel, re-reading it unless it is the start page; a failure is shown under the panel's title
    /// and gives false.
    virtual bool navigateTo(const QString& target) = 0;
    /// Shows the named panel through the history, creating it on first use, and gives it without re-reading it, so
    /// that the caller can re-read it with a filter of its own; raises when it cannot be created.
    virtual ui::Pan& showPanel(const QString& name) = 0;
    /// The window over which panels stand their dialogs.
    virtual QWidget* window() = 0;
    /// Where the panels get their declaration windows; none where no form windows are wanted.
    virtual DeclarationWindows* declarations() { return nullptr; }
    /// What the windows of declarations sent or to be sent share: made on first use, it lasts as long as the store;
    /// none where no such windows are wanted.
    virtual EfilingContext* efiling() { return nullptr; }
    /// Told the company that the declarations panel's filter names, none when it names no single company.
    virtual void setCompanyPreset(std::optional<int> firid) { (void)firid; }
};

/// Makes the panel of one name for the main window.
using PanelFactory = std::function<std::unique_ptr<ui::Pan>(Shell& shell)>;

} // namespace tarvo::app
