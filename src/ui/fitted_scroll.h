// A scroll area as large as what it holds, as far as the screen has room: a dialog whose pages are taller than a
// small or strongly scaled screen keeps its buttons in sight, and its pages scroll.
#pragma once

#include <QScrollArea>

namespace tarvo::ui {

class FittedScroll : public QScrollArea {
public:
    /// Takes the widget; of the screen's height it leaves the rest to the window's other parts.
    explicit FittedScroll(QWidget* content, double shareOfScreen = 0.7, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    double share_;
};

} // namespace tarvo::ui
