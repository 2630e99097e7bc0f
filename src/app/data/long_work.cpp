#include "app/data/long_work.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <thread>

namespace tarvo::app {

void runLongWork(QWidget* parent, const QString& notice, const std::function<void()>& work)
{
    QProgressDialog progress(notice, QString(), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Proszę czekać"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    // Nothing may close the notice while the work runs: the work cannot be stopped half-way.
    progress.setWindowFlag(Qt::WindowCloseButtonHint, false);

    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    progress.show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    progress.hide();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tarvo::app
