// Menu bars by name: a window names the definition of its menu bar, and the definition fills the bar for it.
#pragma once

#include <QMenuBar>
#include <QString>

#include <functional>

namespace tarvo::ui {

class QsForm;

/// Fills the menu bar of the window; its actions call the window's operations.
using MenuDefinition = std::function<void(QMenuBar& bar, QsForm& window)>;

void registerMenuDefinition(const QString& name, MenuDefinition definition);
/// The definition of that name; an empty function when none has it.
MenuDefinition menuDefinition(const QString& name);

} // namespace tarvo::ui
