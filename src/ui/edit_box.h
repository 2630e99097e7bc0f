// The multi-line text box of every window.
#pragma once

#include "ui/control.h"

#include <QPlainTextEdit>

namespace tarvo::ui {

class QsEditBox : public Control<QPlainTextEdit> {
    Q_OBJECT

public:
    explicit QsEditBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tarvo::ui
