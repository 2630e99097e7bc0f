// What the panels and the windows they open work on: the open data store, the tables supplied with the program and
// the declaration windows.
#pragma once

#include "store/store.h"
#include "store/supplied_tables.h"

#include <QString>

#include <memory>

namespace tarvo::app {

/// A declaration window as a list opens it; the form engine's window provides it.
class DeclarationWindow {
public:
    virtual ~DeclarationWindow() = default;
    /// A new declaration; false when it failed and was reported.
    virtual bool add() = 0;
    /// Sets the declaration's company: none without arguments, else its company XML (which may be empty) and key.
    virtual bool fillFirma() = 0;
    virtual bool fillFirma(const QString& info, int firid) = 0;
    /// Fills the new declaration from a stored one's documents; with `frontOnly` only its fixed parts, for a
    /// declaration in the form's current version.
    virtual bool fillForm(const QString& formmf, const QString& form, bool frontOnly) = 0;
    /// Reads a Ministry XML file into the new declaration and shows it.
    virtual bool importMf(const QString& file) = 0;
    /// Reads a Ministry XML file into a new declaration and stores it, unseen; returns its key, raises on failure.
    virtual int storeFile(const QString& file) = 0;
    /// Opens a stored declaration, editable.
    virtual bool edit(int frmid) = 0;
    /// Opens a stored declaration, read only.
    virtual bool requery(int frmid) = 0;
    /// Prints a stored declaration with all its documents without showing the window; empty settings take the
    /// window's kept ones. False when it failed, which the window reported.
    virtual bool printForm(int frmid, const QString& settings) = 0;
    /// The window itself, so that a list can hear of the declarations it stores.
    virtual QWidget* widget() = 0;
    /// Closes a window that its caller gives up on.
    virtual void release() = 0;
};

/// Prints a stored declaration through the window, which is released whatever the print gave; what the window
/// raises passes on.
bool printAndRelease(DeclarationWindow& window, int frmid, const QString& settings);

/// Opens the registered window of a form type and version, hidden.
class DeclarationWindows {
public:
    virtual ~DeclarationWindows() = default;
    /// The newest registered version when none is given; raises "Formularz nie jest zarejestrowany." without one.
    virtual DeclarationWindow* formCreate(const QString& typ, const QString& wer = {}) = 0;
};

/// Handed to every panel and to the windows it opens; it outlives them.
struct Workspace {
    store::Store& store;
    /// The supplied tables: the form-type registry, the schemas and the dictionaries.
    store::SuppliedTables supplied;
    /// Where declaration windows come from; none until the form windows exist.
    DeclarationWindows* declarations = nullptr;
};

} // namespace tarvo::app
