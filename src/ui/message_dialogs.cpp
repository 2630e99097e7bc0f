/*
 * Builds the information and question dialogs around a shared face of icon, headline and
 * explanation. Both dialogs make their face with sample texts that stand until the caller sets its
 * own, and wire their buttons straight to ok or cancel; the button box arranges the buttons, and
 * its accepted and rejected signals are not connected here.
 */
#include "ui/message_dialogs.h"

#include "ui/error_reporter.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

namespace tarvo::ui {
namespace {

/// The widest a headline or explanation grows before it wraps, in average characters.
constexpr int wrapCharacters = 70;

QLabel* textLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A message may hold characters such as < that automatic detection could take for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    // With an average character of 7 pixels the label stops growing at 490 and wraps there.
    label->setMaximumWidth(label->fontMetrics().averageCharWidth() * wrapCharacters);
    return label;
}

} // namespace

MessageFace::MessageFace(QStyle::StandardPixmap icon, const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent)
    , title_(textLabel(this))
    , description_(textLabel(this))
{
    auto* picture = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    // Measured after the bold font is set, since its characters may be wider: at 8 pixels the
    // headline keeps at least 320.
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);
    setTitle(title);
    setDescription(description);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title_);
    texts->addWidget(description_);
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

void MessageFace::setTitle(const QString& title)
{
    title_->setText(shownLines(title));
    // Taken from the label, so a screen reader gets the headline as shownLines returned it.
    title_->setAccessibleName(title_->text());
}

void MessageFace::setDescription(const QString& description)
{
    description_->setText(shownLines(description));
    // A hidden label takes no room in the layout, so a message without an explanation leaves no
    // gap for it.
    description_->setVisible(!description.isEmpty());
}

DlgMessageBox::DlgMessageBox(QWidget* parent)
    : QsDialog(parent)
    , face_(new MessageFace(QStyle::SP_MessageBoxInformation, QStringLiteral("Tytuł"), QStringLiteral("Opis"), this))
{
    setWindowTitle(QStringLiteral("Komunikat"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QsDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(face_);
    layout->addWidget(buttons);
}

DlgQuestionBox::DlgQuestionBox(QWidget* parent)
    : QsDialog(parent)
    , face_(new MessageFace(QStyle::SP_MessageBoxQuestion, QStringLiteral("Tytuł"), QStringLiteral("Opis"), this))
{
    setWindowTitle(QStringLiteral("Komunikat"));
    auto* buttons = new QDialogButtonBox(this);
    // The marks give Alt+T and Alt+N; pressButton strips them, so a runner asks for "Tak" or
    // "Nie".
    QPushButton* yes = buttons->addButton(QStringLiteral("&Tak"), QDialogButtonBox::YesRole);
    QPushButton* no = buttons->addButton(QStringLiteral("&Nie"), QDialogButtonBox::NoRole);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QsDialog::ok);
    connect(no, &QPushButton::clicked, this, &QsDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(face_);
    layout->addWidget(buttons);
}

} // namespace tarvo::ui
