// The application's error dialog: what went wrong, the technical details behind a button, and the report sent to the
// maker or copied to the clipboard.
#pragma once

#include "ui/error_reporter.h"
#include "ui/message_dialogs.h"

#include <QPlainTextEdit>
#include <QToolButton>

namespace tarvo::ui {

/// Sends an error report to the maker's message service, adding who sends it; raises Error when it cannot.
class ErrorReportSender {
public:
    virtual ~ErrorReportSender() = default;
    virtual void sendError(const QString& title, const QString& details) = 0;
};

/// The sender that error dialogs offer; none until the application installs one, and then no sending is offered.
ErrorReportSender* errorReportSender();
void setErrorReportSender(ErrorReportSender* sender);

/// `dlgErrorBox`. Opens collapsed; "Debug" and "Ignoruj" are offered only with the development choices, which
/// release mode withholds once the main window exists.
class DlgErrorBox : public QsDialog {
    Q_OBJECT

public:
    explicit DlgErrorBox(QWidget* parent = nullptr);

    QString title() const { return face_->title(); }
    QString description() const { return face_->description(); }
    QString details() const { return details_->toPlainText(); }
    void setTitle(const QString& title) { face_->setTitle(title); }
    void setDescription(const QString& description) { face_->setDescription(description); }
    void setDetails(const QString& details) { details_->setPlainText(shownLines(details)); }

    void setDevelopmentChoices(bool offered);
    bool expanded() const { return !details_->isHidden(); }
    void showDetails();
    void hideDetails();

    /// The button that closed the dialog; Cancel too when it was closed otherwise.
    ErrorAction action() const { return action_; }

    /// Asks, then sends the title and details; the dialog stays open either way.
    void send();
    /// The application's name, version and installation (while the main window exists), the title, the description
    /// and the details, each ended by a carriage return, replace the clipboard's content.
    void copy();
    QString report() const;

private:
    void finish(ErrorAction action);

    MessageFace* face_;
    QPlainTextEdit* details_;
    QToolButton* detailsButton_;
    QToolButton* sendButton_;
    QPushButton* debug_;
    QPushButton* ignore_;
    QPushButton* close_;
    ErrorAction action_ = ErrorAction::Cancel;
};

/// Shows the reports of the handler of unhandled errors in the error dialog.
class DialogErrorReporter : public ErrorReporter {
public:
    ErrorAction showError(
        const QString& title, const QString& description, const QString& details, bool developmentChoices) override;
};

} // namespace tarvo::ui
