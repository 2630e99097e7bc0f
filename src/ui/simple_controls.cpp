#include "ui/simple_controls.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace tarvo::ui {

QsContainer::QsContainer(QWidget* parent)
    : Control<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
}

QsShape::QsShape(QFrame::Shape shape, QWidget* parent)
    : Control<QFrame>(parent)
{
    setFrameShape(shape);
    setFrameShadow(QFrame::Sunken);
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
}

QsSplitter::QsSplitter(QWidget* parent)
    : QsShape(QFrame::Box, parent)
{
    setCursor(Qt::SizeHorCursor);
}

void QsSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || !isEnabled() || !parentWidget()) {
        QsShape::mouseMoveEvent(event);
        return;
    }
    // The pointer in the container's coordinates, where the bar's own place is.
    const int pointer = mapToParent(event->position().toPoint()).x();
    move(std::min(parentWidget()->width() - 20, pointer), y());
}

QsImage::QsImage(const QIcon& picture, QWidget* parent)
    : Control<QLabel>(parent)
{
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
    setPicture(picture);
}

void QsImage::setPicture(const QIcon& picture)
{
    picture_ = picture;
    setPixmap(picture_.isNull() ? QPixmap() : picture_.pixmap(size()));
}

void QsImage::resizeEvent(QResizeEvent* event)
{
    Control<QLabel>::resizeEvent(event);
    if (!picture_.isNull())
        setPixmap(picture_.pixmap(size()));
}

QsButton::QsButton(const QString& caption, QWidget* parent)
    : Control<QPushButton>(caption, parent)
{
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
}

QsLabel::QsLabel(const QString& text, QWidget* parent)
    : Control<QLabel>(parent)
{
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
    setTextFormat(Qt::PlainText);
    setText(text);
}

QsLabel* QsLabel::forControl(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* label = new QsLabel(QString(), parent);
    label->setText(caption);
    label->setBuddy(control);
    QString name = caption;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    control->setAccessibleName(name);
    return label;
}

QsListBox::QsListBox(QWidget* parent)
    : Control<QListView>(parent)
{
    answersShiftF10_ = false;
    setUniformItemSizes(true);
}

void QsListBox::setModel(QAbstractItemModel* model)
{
    Control<QListView>::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { setChanged(true); });
}

void QsListBox::wheelEvent(QWheelEvent* event)
{
    wheelFocus(false);
    Control<QListView>::wheelEvent(event);
}

QsSpinner::QsSpinner(QWidget* parent)
    : Control<QSpinBox>(parent)
{
    connect(this, &QSpinBox::valueChanged, this, [this] { setChanged(true); });
}

void QsSpinner::focusInEvent(QFocusEvent* event)
{
    Control<QSpinBox>::focusInEvent(event);
    QTimer::singleShot(0, this, &QAbstractSpinBox::selectAll);
}

void QsSpinner::wheelEvent(QWheelEvent* event)
{
    // A read-only value is never changed by the wheel.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    wheelFocus(false);
    Control<QSpinBox>::wheelEvent(event);
}

QsCheckBox::QsCheckBox(const QString& caption, QWidget* parent)
    : Control<QCheckBox>(caption, parent)
{
    setChecked(true);
    connect(this, &QCheckBox::stateChanged, this, [this] { setChanged(true); });
}

QsToolButton::QsToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void QsToolButton::refresh()
{
    if (actionFlag_.isEmpty()) {
        setEnabled(true);
        return;
    }
    const QVariant flag = owner_ ? owner_->property(actionFlag_.constData()) : QVariant();
    setEnabled(flag.metaType() == QMetaType::fromType<bool>() && flag.toBool());
}

void QsToolButton::mousePressEvent(QMouseEvent* event)
{
    shift_ = event->modifiers() == Qt::ShiftModifier;
    QToolButton::mousePressEvent(event);
}

void QsToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    shift_ = event->modifiers() == Qt::ShiftModifier;
    QToolButton::mouseReleaseEvent(event);
}

} // namespace tarvo::ui
