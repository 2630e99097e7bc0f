// Printing a panel's list as it shows: the print dialog, then the list's template over the rows shown.
#pragma once

#include "ui/app_windows.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace tarvo::app {

/// A panel whose list can be printed; the main menu's print entry is enabled for it.
class PrintablePanel {
public:
    virtual ~PrintablePanel() = default;
    /// Asks for the printer and prints the list as it shows.
    virtual void print() = 0;
};

/// A value that every printed row carries, as the filters that a list's heading shows.
using ListConstant = std::pair<QString, QVariant>;

/// Asks for the printer and prints the list over the named template under the title, in the panel's print settings,
/// which keep what the dialog chose. False when cancelled or failed, which is shown.
bool printList(ui::Pan& panel, const QString& report, const QString& title, const QList<ListConstant>& constants = {});

} // namespace tarvo::app
