// The single-line entry and display box of every window; a box that holds a date steps it with the mouse wheel.
#pragma once

#include "ui/control.h"
#include "ui/search_members.h"

#include <QDate>
#include <QLineEdit>

namespace tarvo::ui {

class QsTextBox : public Control<QLineEdit>, public SearchMembers {
    Q_OBJECT

public:
    explicit QsTextBox(QWidget* parent = nullptr);

    /// A date shows in the Polish form, as "31.01.2023"; an invalid date empties the box.
    void setDate(const QDate& date);
    /// The date the box holds; invalid when its text is no date.
    QDate date() const;

    /// Moves the date by the steps of the wheel: days, months with Shift, years with Ctrl (a month step keeps the day
    /// or falls back to the month's last). Read-only boxes and boxes without a date are left alone.
    void stepDate(int notches, Qt::KeyboardModifiers modifiers);

    /// Selects the search buffer in the box's text, found as it stands or as a number in the box's mask.
    void searchShow() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

/// The Polish on-screen form of a date, whatever the machine's locale.
QString polishDate(const QDate& date);
QDate parsePolishDate(const QString& text);

} // namespace tarvo::ui
