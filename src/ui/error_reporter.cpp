/*
 * Builds a modal message box from the report's texts and turns the button pressed into an
 * ErrorAction.
 */
#include "ui/error_reporter.h"

#include <QMessageBox>
#include <QPushButton>

namespace tarvo::ui {

QString shownLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pairs must be gone by now: with single carriage returns replaced first, "a\r\nb" would
    // show an empty line between a and b.
    text.replace(u'\r', u'\n');
    return text;
}

ErrorAction MessageBoxErrorReporter::showError(
    const QString& title, const QString& description, const QString& details, bool developmentChoices)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Komunikat"), title);
    box.setInformativeText(shownLines(description));
    box.setDetailedText(shownLines(details));
    QPushButton* debug = developmentChoices ? box.addButton(QStringLiteral("Debug"), QMessageBox::ActionRole) : nullptr;
    QPushButton* ignore =
        developmentChoices ? box.addButton(QStringLiteral("Ignoruj"), QMessageBox::ActionRole) : nullptr;
    QPushButton* close = box.addButton(QStringLiteral("Zamknij"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();

    // Both pointers are null without the development choices, so a box closed by button, Escape or
    // otherwise then falls through to Cancel.
    if (debug && box.clickedButton() == debug)
        return ErrorAction::Debug;
    if (ignore && box.clickedButton() == ignore)
        return ErrorAction::Ignore;
    return ErrorAction::Cancel;
}

} // namespace tarvo::ui
