// The simple base controls: container, shape, image, command button, label, list box, spinner, check box and the
// toolbar button.
#pragma once

#include "ui/control.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace tarvo::ui {

/// A borderless area that holds other controls.
class QsContainer : public Control<QFrame> {
    Q_OBJECT

public:
    explicit QsContainer(QWidget* parent = nullptr);
};

/// A frame or line on a page; it has the background of what holds it.
class QsShape : public Control<QFrame> {
    Q_OBJECT

public:
    explicit QsShape(QFrame::Shape shape = QFrame::Box, QWidget* parent = nullptr);
};

/// A bar that the user drags sideways with the left button, under the west-east sizing pointer. It moves alone,
/// neighbours staying where they are, and stops 20 pixels before its container's right edge.
class QsSplitter : public QsShape {
    Q_OBJECT

public:
    explicit QsSplitter(QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// A picture that fills the control.
class QsImage : public Control<QLabel> {
    Q_OBJECT

public:
    explicit QsImage(const QIcon& picture = {}, QWidget* parent = nullptr);
    void setPicture(const QIcon& picture);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QIcon picture_;
};

class QsButton : public Control<QPushButton> {
    Q_OBJECT

public:
    /// The caption may mark its access key with "&".
    explicit QsButton(const QString& caption = {}, QWidget* parent = nullptr);
};

/// A label whose text is shown as it stands: an "&" in a name is no access key, "<" no markup.
class QsLabel : public Control<QLabel> {
    Q_OBJECT

public:
    explicit QsLabel(const QString& text = {}, QWidget* parent = nullptr);

    /// The label names the control: the control's accessible name becomes the label's text, and the label's
    /// access key, marked by an "&" in the caption, moves the focus to it.
    static QsLabel* forControl(const QString& caption, QWidget* control, QWidget* parent = nullptr);
};

class QsListBox : public Control<QListView> {
    Q_OBJECT

public:
    explicit QsListBox(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class QsSpinner : public Control<QSpinBox> {
    Q_OBJECT

public:
    explicit QsSpinner(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

/// Checked until a data source or the window says otherwise.
class QsCheckBox : public Control<QCheckBox> {
    Q_OBJECT

public:
    explicit QsCheckBox(const QString& caption = {}, QWidget* parent = nullptr);
};

/// A toolbar button, outside the tab order, enabled by a logical property of the window that owns the toolbar.
class QsToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit QsToolButton(QWidget* parent = nullptr);

    /// The name of a logical property of the owner; empty leaves the button always enabled.
    void setActionFlag(const QByteArray& property) { actionFlag_ = property; }
    void setOwner(QObject* owner) { owner_ = owner; }
    /// Enabled when there is no flag, or the owner's flag property holds true; disabled when the property is
    /// missing, is not logical, or there is no owner.
    void refresh();
    /// Whether Shift alone was held at the last mouse press or release.
    bool shiftHeld() const { return shift_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QByteArray actionFlag_;
    QPointer<QObject> owner_;
    bool shift_ = false;
};

} // namespace tarvo::ui
