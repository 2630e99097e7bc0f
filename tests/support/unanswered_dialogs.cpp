// Test programs of windows fail a test, rather than hang, when a window shows a dialog that no preset answer waits for.
#include "ui/modal.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

/// What a person would read in the dialog, to tell which one it was.
std::string describe(const QWidget& dialog)
{
    QString text = dialog.windowTitle();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            text += " | " + label->text();
    return text.toStdString();
}

class UnansweredDialogs : public tarvo::ui::ModalRunner {
public:
    void run(QDialog& dialog) override
    {
        ADD_FAILURE() << "a dialog that no test answers: " << describe(dialog);
        dialog.reject();
    }
    void runMenu(QMenu&, const QPoint&) override { ADD_FAILURE() << "a pop-up menu that no test answers"; }
    void runWindow(QWidget& window) override
    {
        ADD_FAILURE() << "a modal window that no test drives: " << describe(window);
        window.hide();
    }
};

UnansweredDialogs runner;
const tarvo::ui::ScopedModalRunner inForce(runner);

} // namespace
