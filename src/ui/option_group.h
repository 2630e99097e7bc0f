// A choice of one value among a few, each behind its own button; read-only shows it disabled.
#pragma once

#include "ui/control.h"

#include <QButtonGroup>
#include <QFrame>
#include <QRadioButton>

namespace tarvo::ui {

class QsOptionGroup;

/// A button of an option group: Enter moves on to the next button, and field help is the group's.
class QsOptionButton : public QRadioButton {
    Q_OBJECT

public:
    QsOptionButton(const QString& caption, QsOptionGroup* group);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QsOptionGroup* group_;
};

class QsOptionGroup : public Control<QFrame> {
    Q_OBJECT

public:
    explicit QsOptionGroup(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    /// Adds a button for the value; its caption may mark an access key with "&".
    QsOptionButton* addOption(const QString& caption, int value);
    QList<QsOptionButton*> buttons() const { return buttons_; }

    /// The chosen value; 0 when no button is chosen.
    int value() const;
    void setValue(int value);

    bool isReadOnly() const { return readOnly_; }
    /// A read-only group cannot be changed, and shows disabled.
    void setReadOnly(bool readOnly);

signals:
    void valueChanged(int value);

private:
    friend class QsOptionButton;
    void buttonFocusIn(QFocusEvent* event);
    void buttonFocusOut(QFocusEvent* event);
    void buttonWhatsThis() { askWhatsThis(); }

    QButtonGroup group_;
    QList<QsOptionButton*> buttons_;
    bool readOnly_ = false;
    bool focusInside_ = false;
};

} // namespace tarvo::ui
