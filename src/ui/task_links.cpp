#include "ui/task_links.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>

namespace tarvo::ui {
namespace {

QsButton* linkButton(QWidget* parent)
{
    auto* button = new QsButton(QString(), parent);
    button->setCursor(Qt::PointingHandCursor);
    // Enter runs a focused link as Space does.
    button->setAutoDefault(true);
    button->setFlat(true);
    return button;
}

QsLabel* linkLabel(const QString& text, bool wraps, QWidget* parent)
{
    auto* label = new QsLabel(text, parent);
    label->setCursor(Qt::PointingHandCursor);
    label->setWordWrap(wraps);
    return label;
}

void underline(QLabel* label, bool on)
{
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace

QColor paneColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight).lighter(185);
}

int shiftAltCtrl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0)
        + (modifiers & Qt::AltModifier ? 4 : 0);
}

QsTskMain::QsTskMain(QWidget* parent)
    : QsContainer(parent)
    , button_(linkButton(this))
    , title_(linkLabel(QStringLiteral("Tytuł"), false, this))
    , description_(linkLabel(QStringLiteral("Opis zadania - może być stosunkowo długi i w dwóch liniach."), true, this))
{
    setCursor(Qt::PointingHandCursor);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    button_->setIconSize(QSize(32, 32));
    setBackgroundRole(QPalette::Window);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title_);
    texts->addWidget(description_);
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(button_, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);

    for (QWidget* part : std::initializer_list<QWidget*>{button_, title_, description_})
        part->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, &QsTskMain::clicked);
}

void QsTskMain::setPicture(const QIcon& picture)
{
    button_->setIcon(picture);
}

void QsTskMain::setTitle(const QString& title)
{
    title_->setText(title);
    button_->setAccessibleName(title);
}

void QsTskMain::setDescription(const QString& description)
{
    description_->setText(description);
    button_->setAccessibleDescription(description);
}

void QsTskMain::activate()
{
    if (window()->isActiveWindow() && !button_->hasFocus())
        button_->setFocus(Qt::OtherFocusReason);
    highlighted_ = true;
    setAutoFillBackground(true);
    underline(title_, true);
}

void QsTskMain::deactivate()
{
    highlighted_ = false;
    setAutoFillBackground(false);
    underline(title_, false);
}

void QsTskMain::enterEvent(QEnterEvent* event)
{
    QsContainer::enterEvent(event);
    activate();
}

void QsTskMain::leaveEvent(QEvent* event)
{
    QsContainer::leaveEvent(event);
    deactivate();
}

bool QsTskMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool text = watched == title_ || watched == description_;
    switch (event->type()) {
    case QEvent::Enter:
        activate();
        break;
    case QEvent::FocusIn:
        if (watched == button_)
            activate();
        break;
    case QEvent::FocusOut:
        if (watched == button_)
            deactivate();
        break;
    case QEvent::MouseButtonPress:
        if (text && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            button_->setDown(true);
        break;
    case QEvent::MouseButtonRelease:
        if (text && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            button_->setDown(false);
            emit clicked();
        }
        break;
    default:
        break;
    }
    return QsContainer::eventFilter(watched, event);
}

QsTskSecondary::QsTskSecondary(QWidget* parent)
    : QsContainer(parent)
    , button_(linkButton(this))
    , caption_(linkLabel(QStringLiteral("Tekst etykiety"), true, this))
{
    button_->setIconSize(QSize(16, 16));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(button_, 0, Qt::AlignTop);
    layout->addWidget(caption_, 1);
    for (QWidget* part : std::initializer_list<QWidget*>{button_, caption_})
        part->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, &QsTskSecondary::clicked);
}

void QsTskSecondary::setPicture(const QIcon& picture)
{
    button_->setIcon(picture);
}

void QsTskSecondary::setCaption(const QString& caption)
{
    caption_->setText(caption);
    button_->setAccessibleName(caption);
}

void QsTskSecondary::activate()
{
    highlighted_ = true;
    underline(caption_, true);
    button_->setFlat(false);
}

void QsTskSecondary::deactivate()
{
    highlighted_ = false;
    underline(caption_, false);
    button_->setFlat(true);
}

bool QsTskSecondary::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        activate();
        break;
    case QEvent::Leave:
        deactivate();
        break;
    case QEvent::FocusIn:
        if (watched == button_)
            activate();
        break;
    case QEvent::FocusOut:
        if (watched == button_)
            deactivate();
        break;
    case QEvent::MouseButtonPress:
        mouseShift_ = shiftAltCtrl(static_cast<QMouseEvent*>(event)->modifiers());
        if (watched == caption_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            button_->setDown(true);
        break;
    case QEvent::MouseButtonRelease:
        if (watched == caption_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            button_->setDown(false);
            emit clicked();
        }
        break;
    default:
        break;
    }
    return QsContainer::eventFilter(watched, event);
}

TskMain::TskMain(QWidget* parent)
    : QsTskMain(parent)
{
    QPalette shown = palette();
    shown.setColor(QPalette::Window, paneColour(shown));
    setPalette(shown);
}

LblTitle::LblTitle(const QString& text, QWidget* parent)
    : QsLabel(text.isEmpty() ? QStringLiteral(" Napis") : text, parent)
{
    QPalette shown = palette();
    shown.setColor(QPalette::Window, paneColour(shown));
    setPalette(shown);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

} // namespace tarvo::ui
