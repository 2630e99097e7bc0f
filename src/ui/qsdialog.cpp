/*
 * Gives small modal dialogs a common window style, a modal run, a font change and message boxes.
 * showModal clears the close-box mark and then hands over to the modal runner; a close event sets
 * the mark, which callers read afterwards. Two free functions build the box texts.
 */
#include "ui/qsdialog.h"

#include "ui/app_identity.h"
#include "ui/debugger.h"
#include "ui/modal.h"
#include "ui/system_box.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

namespace tarvo::ui {

QString messageText(const QString& message, const QString& description)
{
    return description.isEmpty() ? message : message + QStringLiteral("\r\r") + description;
}

QString errorText(const QString& title, const QString& description, const QString& details)
{
    // Empty parts leave no gap: title "A", no description and details "C" give "A\rC".
    QString text = title;
    for (const QString& part : {description, details})
        if (!part.isEmpty())
            text += u'\r' + part;
    return text;
}

QsDialog::QsDialog(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Dialog Form"));
}

void QsDialog::showModal()
{
    // Cleared on each run, since the same dialog may be shown again after its close box was used.
    closedByBox_ = false;
    modalRunner().run(*this);
}

void QsDialog::showEvent(QShowEvent* event)
{
    // Only the first showing sets the size rule and the font; later ones keep them.
    if (!shownOnce_) {
        shownOnce_ = true;
        // A dialog is never sizable: it takes the size its layout asks for.
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        if (fontSettings_)
            if (const QWidget* main = QApplication::activeWindow(); main && main != this)
                fontSet(main->font().family(), main->font().pointSize());
    }
    QDialog::showEvent(event);
}

void QsDialog::closeEvent(QCloseEvent* event)
{
    // The base handler rejects a visible dialog, so confirmed() is false as well.
    closedByBox_ = true;
    QDialog::closeEvent(event);
}

void QsDialog::fontSet(const QString& family, int pointSize)
{
    // Read before the font changes, because adjustSize alters the size the centre depends on.
    const QPoint centre = geometry().center();
    QFont font(family, pointSize);
    setFont(font);
    adjustSize();
    QRect placed = geometry();
    placed.moveCenter(centre);
    move(placed.topLeft());
}

void QsDialog::messageBox(const QString& message, const QString& description)
{
    systemBox(this, BoxIcon::Information, BoxButtons::Ok, windowTitle(), messageText(message, description));
}

bool QsDialog::questionBox(const QString& question, const QString& description)
{
    return systemBox(this, BoxIcon::Question, BoxButtons::YesNo, windowTitle(), messageText(question, description));
}

void QsDialog::errorBox(const QString& title, const QString& description, const QString& details)
{
    const QString text = errorText(title, description, details);
    if (releaseMode()) {
        systemBox(this, BoxIcon::Stop, BoxButtons::Ok, QStringLiteral("Błąd"), text);
        return;
    }
    // Only a yes goes on to the debugger.
    if (systemBox(this, BoxIcon::Stop, BoxButtons::YesNo, QStringLiteral("Błąd"),
            text + QStringLiteral("\rUruchomić debugger?")))
        breakIntoDebugger();
}

} // namespace tarvo::ui
