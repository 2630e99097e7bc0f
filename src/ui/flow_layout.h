// A layout that puts its items in a row and wraps them onto further rows where the width runs out, as a bar of
// filters does on a narrow or strongly scaled screen.
#pragma once

#include <QLayout>
#include <QList>

namespace tarvo::ui {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    /// The room between two items of a row, and between two rows.
    void setSpacings(int horizontal, int vertical);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Lays the items out in the rectangle, moving them only when told; gives the height they take.
    int arrange(const QRect& rect, bool move) const;

    QList<QLayoutItem*> items_;
    int horizontal_ = 12;
    int vertical_ = 4;
};

} // namespace tarvo::ui
