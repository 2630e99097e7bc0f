#include "ui/error_handler.h"

#include "core/error.h"
#include "ui/debugger.h"

#include <QFile>
#include <QMessageBox>
#include <QScopedValueRollback>

namespace tarvo::ui {
namespace {

QString messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& raised) {
        return raised.message();
    } catch (const std::exception& raised) {
        return QString::fromLocal8Bit(raised.what());
    } catch (...) {
        return {};
    }
}

} // namespace

QString QsError::appMode() const
{
    return mainWindowExists() ? mainMode_ : appMode_;
}

QString QsError::appName() const
{
    return mainWindowExists() ? mainName_ : appName_;
}

QString QsError::appVersion() const
{
    return mainWindowExists() ? mainVersion_ : appVersion_;
}

void QsError::setMainWindow(QWidget* window, const QString& mode, const QString& name, const QString& version)
{
    mainWindow_ = window;
    mainMode_ = mode;
    mainName_ = name;
    mainVersion_ = version;
}

ErrorInfo QsError::getErrorInfo(const std::exception_ptr& error) const
{
    return ErrorInfo::collect(error, appName(), appVersion());
}

void QsError::handleError(const std::exception_ptr& error) noexcept
{
    if (reporting_)
        return;
    const QScopedValueRollback reporting(reporting_, true);
    try {
        const ErrorInfo info = getErrorInfo(error);
        const ErrorAction action = errorBox(QStringLiteral("Nieobsłużony wyjątek."),
            QStringLiteral("Wystapił nieoczekiwany błąd. Zaleca się uruchomić ponownie program."), info.details());
        if (action == ErrorAction::Debug)
            breakIntoDebugger();
    } catch (...) {
        showStop(QStringLiteral("Komunikat"), "Nieobsłużony wyjątek.\r\r" + messageOf(std::current_exception()));
    }
}

ErrorAction QsError::errorBox(const QString& title, const QString& description, const QString& details)
{
    showStop(QStringLiteral("Wystąpił nieoczekiwany błąd"), title + '\r' + description + '\r' + details);
    return ErrorAction::Cancel;
}

void QsError::showStop(const QString& caption, const QString& text) noexcept
{
    try {
        QMessageBox box(QMessageBox::Critical, caption, shownLines(text), QMessageBox::Ok);
        box.exec();
    } catch (...) {
        // Nothing is left that could show it.
    }
}

void QsError::logToFile(const ErrorInfo& info, const QString& path)
{
    const auto field = [](QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' '); };
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QString("%1\t%2\t%3\t%4\t\r\n")
                       .arg(info.dateTime.toString(Qt::ISODate), QString::number(info.number), field(info.message),
                           field(info.stack))
                       .toUtf8());
}

ErrorAction AppError::errorBox(const QString& title, const QString& description, const QString& details)
{
    const bool choices = offersDevelopmentChoices();
    try {
        const ErrorAction action = reporter_.showError(title, description, details, choices);
        return choices ? action : ErrorAction::Cancel;
    } catch (...) {
        showStop(QStringLiteral("Komunikat"), "Nieobsłużony wyjątek.\r\r" + messageOf(std::current_exception()));
        return ErrorAction::Cancel;
    }
}

} // namespace tarvo::ui
