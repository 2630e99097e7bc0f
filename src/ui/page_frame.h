// Pages behind tabs, as the declaration windows, dialogs and wizards show them.
#pragma once

#include "ui/control.h"

#include <QTabWidget>

namespace tarvo::ui {

/// A page of a page frame; its object name is the name by which the frame finds it.
class QsPage : public Control<QWidget> {
    Q_OBJECT

public:
    explicit QsPage(const QString& name, QWidget* parent = nullptr);
};

class QsPageFrame : public Control<QTabWidget> {
    Q_OBJECT

public:
    explicit QsPageFrame(QWidget* parent = nullptr);

    QsPage* addPage(const QString& name, const QString& caption);

    /// Shows the first page of that name, compared without regard to letter case, and gives it the focus; nothing
    /// happens when no page bears it.
    void activatePage(const QString& name);
    void pageFirst();
    void pageNext();
    void pagePrev();
    void pageLast();
};

} // namespace tarvo::ui
