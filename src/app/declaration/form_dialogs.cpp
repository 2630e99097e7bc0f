/*
 * Passes a sub-dialog's field changes to the rules of its declaration window, locks the dialog's
 * inputs for reading, and turns keys and double clicks in a grid into commands. The dialog holds
 * its window through a QPointer, so dataChange() does nothing once the window has been destroyed.
 * The grid calls its commands as virtual methods, so a subclass's override is what runs.
 */
#include "app/declaration/form_dialogs.h"

#include "app/declaration/frmform.h"
#include "core/error.h"
#include "ui/field_help.h"
#include "ui/option_group.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarvo::app {

FrmDialog::FrmDialog(FrmForm* parentForm, QWidget* parent)
    : QsDialog(parent ? parent : parentForm)
    , parentForm_(parentForm)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

void FrmDialog::dataChange(const QString& key)
{
    if (!parentForm_)
        return;
    declaration::Declaration& declaration = parentForm_->declaration();
    const declaration::FieldRef field = declaration.field(key);
    // A field of the main cursor is reported with an empty document name, another field with the
    // attachment now active. The report comes before the refresh so that the window shows what the
    // rules made of the change.
    declaration.report(field.cursor == declaration::Document::mainCursor ? QString() : parentForm_->activeDok(), field);
    parentForm_->refresh();
}

void FrmDialog::showWhatsThisHelp(QWidget* control)
{
    ui::InfMessage::showFor(control);
}

void FrmDialog::setMode(const QString& mode)
{
    // Checked first, so a wrong mode leaves both the controls and mode_ as they were.
    if (mode != u"ADD" && mode != u"EDIT" && mode != u"READ")
        throw Error(QStringLiteral("SetMode(): Niewłaściwy tryb."));
    if (mode == u"READ") {
        // Only controls that exist at this moment are locked, so build the dialog before calling
        // this. The search is recursive and also finds the line edit inside an editable combo box;
        // that one is skipped because its combo box is disabled as a whole.
        for (QWidget* child : findChildren<QWidget*>()) {
            // Neither a combo box nor a check box has a read-only state of its own.
            if (qobject_cast<QComboBox*>(child) || qobject_cast<QCheckBox*>(child))
                child->setEnabled(false);
            else if (auto* line = qobject_cast<QLineEdit*>(child); line && !qobject_cast<QComboBox*>(line->parent()))
                line->setReadOnly(true);
            else if (auto* text = qobject_cast<QTextEdit*>(child))
                text->setReadOnly(true);
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
                plain->setReadOnly(true);
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(child))
                spin->setReadOnly(true);
            else if (auto* group = qobject_cast<ui::QsOptionGroup*>(child))
                group->setReadOnly(true);
        }
    }
    mode_ = mode;
}

FrmGrid::FrmGrid(QWidget* parent)
    : QsGrid(parent)
{
}

void FrmGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter on the numeric keypad arrives with the keypad modifier, which would otherwise keep it
    // from counting as a plain key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    void (FrmGrid::*command)() = nullptr;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Insert:
            command = &FrmGrid::cmdAdd;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            command = &FrmGrid::cmdEdit;
            break;
        case Qt::Key_Delete:
            command = &FrmGrid::cmdDelete;
            break;
        default:
            break;
        }
    } else if (modifiers == Qt::ControlModifier) {
        if (event->key() == Qt::Key_C)
            command = &FrmGrid::cmdCopy;
        else if (event->key() == Qt::Key_V)
            command = &FrmGrid::cmdPaste;
    }
    // Other keys, and known keys with further modifiers such as Shift+Delete, keep the base grid's
    // behaviour.
    if (!command) {
        QsGrid::keyPressEvent(event);
        return;
    }
    event->accept();
    (this->*command)();
}

void FrmGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    cmdEdit();
}

} // namespace tarvo::app
