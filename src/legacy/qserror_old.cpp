/*
 * Turns an exception into a record of facts, keeps it in the handler's list and decides how the
 * user hears of it. One body goes straight to a question whether to start the debugger. The other
 * first climbs from the window to the outer ones, storing the error at every level, and lets the
 * outermost window either log it and stop the user or ask the same question. The button pressed
 * becomes the returned action, and Yes breaks into the debugger before returning.
 */
#include "legacy/qserror_old.h"

#include "core/error_info.h"
#include "ui/debugger.h"
#include "ui/modal.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace tarvo::legacy {
namespace {

/// Tabs and line ends inside a field would break the log's lines.
QString field(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
}

} // namespace

QsErrorOld::Facts QsErrorOld::store(
    const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window)
{
    const ErrorInfo info = getErrorInfo(error);
    Facts facts{number, info.message, method, line, info.stack};
    errors_.append(facts);
    // The number is the length of the handler's whole list, so errors received for other windows
    // count in it too.
    window.setProperty(countProperty, int(errors_.size()));
    return facts;
}

ui::ErrorAction QsErrorOld::oldError1(
    const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window)
{
    const Facts facts = store(error, number, method, line, window);
    return askForDebugger("Błąd - " + window.windowTitle(),
        QString("%1 (%2)\rw %3 (%4)\r\rWłączyć debuger?").arg(facts.message).arg(number).arg(method).arg(line));
}

ui::ErrorAction QsErrorOld::oldError2(
    const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window)
{
    // The parent's window lies above this one, so the recursion ends at a window without a parent.
    // An error in `load` of `child` inside `main` is stored twice: as `load` for `child`, then as
    // `child.load` for `main`.
    if (QWidget* outer = window.parentWidget() ? window.parentWidget()->window() : nullptr) {
        store(error, number, method, line, window);
        return oldError2(error, number, window.objectName() + u'.' + method, line, *outer);
    }
    const Facts facts = store(error, number, method, line, window);
    if (appMode() == u"R") {
        log(facts);
        showStop(QStringLiteral("Błąd"), QStringLiteral("Wystapił nieoczekiwany błąd. Uruchom ponownie program."));
        return ui::ErrorAction::Cancel;
    }
    return askForDebugger("Błąd - " + window.windowTitle(),
        QString("Numer: %1\rOpis: %2\rStos wywołań: %3\rMetoda: %4\rLinia: %5\r\rWłączyć debuger?")
            .arg(number)
            .arg(facts.message, facts.stack, method)
            .arg(line));
}

void QsErrorOld::log(const Facts& facts) const
{
    QString routines;
    // A stack of "a->b" is logged as "a/b/", with the empty parts dropped.
    for (const QString& routine : facts.stack.split(QStringLiteral("->"), Qt::SkipEmptyParts))
        routines += routine + u'/';
    QFile file(logFile_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QString("%1\t%2\t%3\t%4\r\n")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODate), field(facts.message))
                       .arg(facts.number)
                       .arg(field(routines))
                       .toUtf8());
}

ui::ErrorAction QsErrorOld::askForDebugger(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, ui::shownLines(text));
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Closing the box with Escape counts as Cancel, not as leave to go on.
    box.setEscapeButton(cancel);
    ui::modalRunner().run(box);
    if (box.clickedButton() == yes) {
        ui::breakIntoDebugger();
        return ui::ErrorAction::Debug;
    }
    return box.clickedButton() == no ? ui::ErrorAction::Ignore : ui::ErrorAction::Cancel;
}

} // namespace tarvo::legacy
