// What a form author builds a declaration window's own sub-dialogs and grids on.
#pragma once

#include "ui/control.h"
#include "ui/grid.h"
#include "ui/qsdialog.h"

#include <QPointer>

namespace tarvo::app {

class FrmForm;

/// `frmdialog`: a sub-dialog of a declaration window. Its controls bound to the window's cursors report their changes
/// to the window's rules through dataChange; it has the context-help button in its title bar.
class FrmDialog : public ui::QsDialog, public ui::WhatsThisHost {
    Q_OBJECT

public:
    /// The dialog belongs to the declaration window when one is given.
    explicit FrmDialog(FrmForm* parentForm, QWidget* parent = nullptr);

    FrmForm* parentForm() const { return parentForm_; }

    /// A field of the window's document was changed through the dialog, "c_form.p27": the window's rules follow it,
    /// for an attachment's field on the attachment shown, and the window shows the outcome. Raises for an unknown
    /// field; nothing happens without a window.
    void dataChange(const QString& key);
    /// The field help of the control, as the declaration window shows it.
    void showWhatsThisHelp(QWidget* control) override;

    /// "ADD" and "EDIT" change nothing; "READ" makes every input of the dialog read-only and disables its combo boxes
    /// and check boxes, which have no read-only state. Another raises "SetMode(): Niewłaściwy tryb.".
    void setMode(const QString& mode);
    QString mode() const { return mode_; }

private:
    QPointer<FrmForm> parentForm_;
    QString mode_;
};

/// `frmgrid`: a grid with commands for its rows. A double click and Enter edit, Insert adds, Delete deletes, Ctrl+C
/// copies and Ctrl+V pastes, each key taken by the grid; the commands do nothing until a subclass gives them a body.
class FrmGrid : public ui::QsGrid {
    Q_OBJECT

public:
    explicit FrmGrid(QWidget* parent = nullptr);

    /// What the grid offers; its commands read them.
    bool canImport = false;
    bool canExport = false;
    bool canCopy = true;
    bool canPaste = false;
    bool canAdd = true;
    bool canEdit = true;
    bool canDelete = true;

    virtual void cmdAdd() {}
    virtual void cmdEdit() {}
    virtual void cmdDelete() {}
    virtual void cmdCopy() {}
    virtual void cmdPaste() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace tarvo::app
