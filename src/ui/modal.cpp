#include "ui/modal.h"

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
    installed = previous_;
}

} // namespace tarvo::ui
