// The one seam through which every window shows its modal dialogs, so that tests can answer them in place of a person.
#pragma once

#include <QDialog>
#include <QMenu>

namespace tarvo::ui {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;

    /// Shows the dialog modally and returns once it is hidden; the dialog's own state then holds the answer.
    virtual void run(QDialog& dialog);

    /// Shows the pop-up menu at the point and triggers the action chosen, if any.
    virtual void runMenu(QMenu& menu, const QPoint& at);

    /// Shows a window that is no dialog (a wizard) modally and returns once it is hidden or gone.
    virtual void runWindow(QWidget& window);
};

/// The runner in force: the one installed last that still lives, else the one that shows the real dialog.
ModalRunner& modalRunner();

/// For a runner that answers in place of a person: clicks the dialog's button of that caption (access-key marks
/// aside), or rejects the dialog when it has none.
void pressButton(QDialog& dialog, const QString& caption);

/// Puts a runner in force for as long as this object lives.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner& runner);
    ~ScopedModalRunner();
    Q_DISABLE_COPY_MOVE(ScopedModalRunner)

private:
    ModalRunner* previous_;
};

} // namespace tarvo::ui
