#include "ui/error_dialog.h"

#include "core/error.h"
#include "ui/app_identity.h"
#include "ui/pictures.h"
#include "ui/system_box.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>

namespace tarvo::ui {
namespace {

ErrorReportSender* installedSender = nullptr;

/// The key is the button's way in from the keyboard, since it stays out of the tab order.
QToolButton* pictureButton(const QString& picture, const QString& tip, const QKeySequence& key, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(ui::picture(picture));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    // Kept out of the tab order: the keyboard goes between the answers.
    button->setFocusPolicy(Qt::NoFocus);
    button->setShortcut(key);
    return button;
}

} // namespace

ErrorReportSender* errorReportSender()
{
    return installedSender;
}

void setErrorReportSender(ErrorReportSender* sender)
{
    installedSender = sender;
}

DlgErrorBox::DlgErrorBox(QWidget* parent)
    : QsDialog(parent)
    , face_(new MessageFace(QStyle::SP_MessageBoxCritical, QStringLiteral("<Tytuł>"), QStringLiteral("<Opis>"), this))
    , details_(new QPlainTextEdit(this))
    , detailsButton_(pictureButton(QStringLiteral("details"), QStringLiteral("Pokaż szczegółowe informacje"),
          QKeySequence(Qt::ALT | Qt::Key_S), this))
    , sendButton_(pictureButton(
          QStringLiteral("send"), QStringLiteral("Wyślij raport o błędzie"), QKeySequence(Qt::ALT | Qt::Key_W), this))
    , debug_(new QPushButton(QStringLiteral("Debug"), this))
    , ignore_(new QPushButton(QStringLiteral("Ignoruj"), this))
    , close_(new QPushButton(QStringLiteral("Zamknij"), this))
{
    setWindowTitle(QStringLiteral("Komunikat"));
    setDetails(QStringLiteral("<Szczegóły>"));
    details_->setReadOnly(true);
    details_->setAccessibleName(QStringLiteral("Szczegóły"));
    details_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    details_->setMinimumHeight(details_->fontMetrics().lineSpacing() * 8);
    details_->hide();
    QToolButton* copyButton = pictureButton(QStringLiteral("copy"),
        QStringLiteral("Kopiuj raport o błędzie do schowka"), QKeySequence(Qt::ALT | Qt::Key_K), this);
    sendButton_->setVisible(errorReportSender() != nullptr);
    close_->setDefault(true);
    close_->setFocus();
    setDevelopmentChoices(!releaseMode());

    connect(detailsButton_, &QToolButton::clicked, this, [this] {
        expanded() ? hideDetails() : showDetails();
        close_->setFocus();
    });
    connect(sendButton_, &QToolButton::clicked, this, [this] {
        send();
        close_->setFocus();
    });
    connect(copyButton, &QToolButton::clicked, this, [this] {
        copy();
        close_->setFocus();
    });
    connect(debug_, &QPushButton::clicked, this, [this] { finish(ErrorAction::Debug); });
    connect(ignore_, &QPushButton::clicked, this, [this] { finish(ErrorAction::Ignore); });
    connect(close_, &QPushButton::clicked, this, [this] { finish(ErrorAction::Cancel); });

    auto* buttons = new QHBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{detailsButton_, sendButton_, copyButton})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QWidget* button : std::initializer_list<QWidget*>{debug_, ignore_, close_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(face_);
    layout->addLayout(buttons);
    layout->addWidget(details_);
}

void DlgErrorBox::setDevelopmentChoices(bool offered)
{
    debug_->setVisible(offered);
    ignore_->setVisible(offered);
}

void DlgErrorBox::showDetails()
{
    details_->show();
}

void DlgErrorBox::hideDetails()
{
    details_->hide();
}

void DlgErrorBox::finish(ErrorAction action)
{
    action_ = action;
    action == ErrorAction::Cancel ? cancel() : ok();
}

void DlgErrorBox::send()
{
    ErrorReportSender* sender = errorReportSender();
    if (!sender
        || !systemBox(this, BoxIcon::Question, BoxButtons::YesNo, QStringLiteral("Komunikat"),
            QStringLiteral("Czy chcesz wysłać raport o błędzie?")))
        return;
    QString failure;
    try {
        sender->sendError(title(), details());
    } catch (const Error& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isNull())
        systemBox(this, BoxIcon::Information, BoxButtons::Ok, QStringLiteral("Komunikat"),
            QStringLiteral("Raport został wysłany."));
    else
        systemBox(this, BoxIcon::Stop, BoxButtons::Ok, QStringLiteral("Komunikat"),
            QStringLiteral("Błąd podczas transmisji.\r\r") + failure);
}

QString DlgErrorBox::report() const
{
    QStringList lines;
    if (mainWindowExists()) {
        const AppIdentity identity = appIdentity();
        lines << identity.name << identity.version << identity.installId;
    }
    const auto asReported = [](QString text) { return text.replace(u'\n', u'\r'); };
    lines << asReported(title()) << asReported(description()) << asReported(details());
    QString text;
    for (const QString& line : lines)
        text += line + u'\r';
    return text;
}

void DlgErrorBox::copy()
{
    QGuiApplication::clipboard()->setText(report());
}

ErrorAction DialogErrorReporter::showError(
    const QString& title, const QString& description, const QString& details, bool developmentChoices)
{
    DlgErrorBox box;
    box.setTitle(title);
    box.setDescription(description);
    box.setDetails(details);
    box.setDevelopmentChoices(developmentChoices);
    box.showModal();
    return box.action();
}

} // namespace tarvo::ui
