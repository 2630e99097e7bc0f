// The windows that the recogniser opens for a form or a receipt, which the application shell provides.
#pragma once

#include "declaration/recogniser/tables.h"

#include <QString>

#include <memory>

namespace tarvo::declaration {

/// A registered declaration window or a receipt viewer, opened hidden; it belongs to whoever asked for it.
class RegisteredWindow {
public:
    virtual ~RegisteredWindow() = default;
    /// Reads the stored declaration, read only, and shows it.
    virtual void requery(int frmid) = 0;
    /// Prints the stored declaration, or its receipt, without showing the window.
    virtual void printForm(int frmid, const QString& printSettings = {}) = 0;
};

/// Opens the window module of a registered form or of a receipt viewer, hidden.
class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    /// Raises when the module cannot be opened.
    virtual std::unique_ptr<RegisteredWindow> openHidden(const QString& module) = 0;
};

/// The window of a registered form type and version, the newest registered version when none is given; types and
/// versions compare whole, trailing blanks aside. A type beginning with "UPO" opens the receipt viewer of that
/// version. Raises "Formularz nie jest zarejestrowany." with the type and version.
std::unique_ptr<RegisteredWindow> openFormWindow(
    const FormTypeRegistry& frt, WindowOpener& windows, const QString& typ, const QString& wer = {});

/// The receipt viewer of a receipt version, "05" when none is given; raises "Niewłaściwa wersja UPO" for another.
std::unique_ptr<RegisteredWindow> openReceiptViewer(WindowOpener& windows, const QString& wer = {});

} // namespace tarvo::declaration
