// The base of every toolbar: it belongs to the window that makes it and docks where that window keeps it.
#pragma once

#include <QPointer>
#include <QToolBar>

namespace tarvo::ui {

class QsToolbar : public QToolBar {
    Q_OBJECT

public:
    /// Dock codes as the options keep them: floating, top, left, right, bottom.
    enum Dock { Floating = -1, Top = 0, Left = 1, Right = 2, Bottom = 3 };

    /// With a window it docks in that window at once, where the window's options keep it.
    explicit QsToolbar(const QString& name, QWidget* parentForm = nullptr);

    QWidget* parentForm() const { return parentForm_; }
    void setWindowSettings(bool on) { windowSettings_ = on; }
    void setDockPositionDefault(Dock dock) { dockDefault_ = dock; }

    /// Docks at the kept place, "dock,left,top", when the toolbar keeps one, else at the default.
    void getSettings();
    /// Keeps the current place, when the toolbar keeps one.
    void saveSettings();
    /// The dock code where the toolbar is now.
    Dock dock() const;

private:
    QString optionName() const;

    QPointer<QWidget> parentForm_;
    bool windowSettings_ = false;
    Dock dockDefault_ = Top;
};

} // namespace tarvo::ui
