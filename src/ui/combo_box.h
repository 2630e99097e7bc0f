// The base of every combo box: a list from a model, shown in one column and valued by another, that opens on the row
// the typed text begins.
#pragma once

#include "ui/control.h"

#include <QComboBox>

namespace tarvo::ui {

class QsComboBox : public Control<QComboBox> {
    Q_OBJECT

public:
    enum class Style { DropDownCombo, DropDownList };

    explicit QsComboBox(Style style = Style::DropDownCombo, QWidget* parent = nullptr);

    /// Whether the lists built by subclasses begin with a row that stands for all values.
    bool addAll() const { return addAll_; }
    void setAddAll(bool addAll) { addAll_ = addAll; }

    /// Rebuilds the list; subclasses fill their model here, and call it once they are made.
    virtual void requery() {}

    /// The column of the model that gives the value; the shown column is the model column.
    void setBoundColumn(int column) { boundColumn_ = column; }
    /// The bound column's value in the current row; invalid when no row is current.
    QVariant value() const;
    /// Makes current the first row whose bound value equals the value; none when no row has it.
    void setValue(const QVariant& value);

    /// With typed text and no row chosen, makes current the first row, in list order, whose shown text sorts at or
    /// after the text in upper case; the last row when none does.
    void positionOnTypedText();

protected:
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    /// A combo box's own check always passes.
    bool controlValid() const override { return true; }

private:
    bool addAll_ = true;
    int boundColumn_ = 0;
};

} // namespace tarvo::ui
