// The clickable entries of the task panes: a picture button with a caption beside it, highlighted while the mouse is
// over it or it has the focus, that runs one action when any of its parts is clicked.
#pragma once

#include "ui/simple_controls.h"

namespace tarvo::ui {

/// `qstskmain`: the large link of the start panel, with a title and a description of one or two lines. Hovering
/// over it in the active window moves the keyboard focus to it, so that Enter or Space runs it.
class QsTskMain : public QsContainer {
    Q_OBJECT

public:
    explicit QsTskMain(QWidget* parent = nullptr);

    void setPicture(const QIcon& picture);
    void setTitle(const QString& title);
    void setDescription(const QString& description);
    QsButton* button() const { return button_; }
    QsLabel* title() const { return title_; }
    QsLabel* description() const { return description_; }

    bool isHighlighted() const { return highlighted_; }
    void activate();
    void deactivate();

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QsButton* button_;
    QsLabel* title_;
    QsLabel* description_;
    bool highlighted_ = false;
};

/// `qstsksecondary`: the small link of the panes, with one caption. It takes the focus only from the keyboard or a
/// click.
class QsTskSecondary : public QsContainer {
    Q_OBJECT

public:
    explicit QsTskSecondary(QWidget* parent = nullptr);

    void setPicture(const QIcon& picture);
    void setCaption(const QString& caption);
    QsButton* button() const { return button_; }
    QsLabel* caption() const { return caption_; }

    /// Shift, Ctrl and Alt at the last mouse press on the link: 1, 2 and 4 added together.
    int mouseShift() const { return mouseShift_; }

    bool isHighlighted() const { return highlighted_; }
    void activate();
    void deactivate();

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QsButton* button_;
    QsLabel* caption_;
    int mouseShift_ = 0;
    bool highlighted_ = false;
};

/// `tskmain`: the large link as the windows place it, highlighted in a colour of its own.
class TskMain : public QsTskMain {
    Q_OBJECT

public:
    explicit TskMain(QWidget* parent = nullptr);
};

using TskSecondary = QsTskSecondary;

/// `lbltitle`: the title that heads every task pane and panel.
class LblTitle : public QsLabel {
    Q_OBJECT

public:
    explicit LblTitle(const QString& text = {}, QWidget* parent = nullptr);
};

/// The background of highlighted large links and of the titles of panes and panels.
QColor paneColour(const QPalette& palette);

/// The modifier keys as the links count them: Shift 1, Ctrl 2, Alt 4.
int shiftAltCtrl(Qt::KeyboardModifiers modifiers);

} // namespace tarvo::ui
