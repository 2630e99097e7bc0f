/*
 * Shows modal dialogs, menus and windows through one replaceable runner. modalRunner returns the
 * one a ScopedModalRunner put in force, else the real one; an installed runner is not owned and
 * must outlive its scope.
 */
#include "ui/modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>

namespace tarvo::ui {
namespace {

ModalRunner* installed = nullptr;

} // namespace

void ModalRunner::run(QDialog& dialog)
{
    dialog.exec();
}

void ModalRunner::runMenu(QMenu& menu, const QPoint& at)
{
    menu.exec(at);
}

void pressButton(QDialog& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove(u'&') == caption) {
            button->click();
            return;
        }
    dialog.reject();
}

namespace {

/// Ends the loop of a modal window once the window hides.
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop& loop)
        : loop_(loop)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

} // namespace

void ModalRunner::runWindow(QWidget& window)
{
    // The window may be deleted while the loop runs: destroyed then ends the loop, and this
    // pointer turns null, so the filter is not removed from a dead object.
    QPointer<QWidget> shown(&window);
    QEventLoop loop;
    HideWatch watch(loop);
    window.installEventFilter(&watch);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    loop.exec();
    if (shown)
        shown->removeEventFilter(&watch);
}

ModalRunner& modalRunner()
{
    static ModalRunner real;
    return installed ? *installed : real;
}

ScopedModalRunner::ScopedModalRunner(ModalRunner& runner)
    : previous_(installed)
{
    installed = &runner;
}

ScopedModalRunner::~ScopedModalRunner()
{
    // Scopes must end in reverse order: with A and then B installed, the end of B puts A back in
    // force.
    installed = previous_;
}

} // namespace tarvo::ui
