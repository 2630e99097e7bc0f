/*
 * Keeps one window and its identity for the whole program. The QPointer turns null when that
 * window is destroyed, so later reads fall back to the defaults.
 */
#include "ui/app_identity.h"

#include <QPointer>

namespace tarvo::ui {
namespace {

QPointer<QWidget> mainWindow;
AppIdentity mainIdentity;

} // namespace

void setMainWindow(QWidget* window, const AppIdentity& identity)
{
    mainWindow = window;
    mainIdentity = identity;
}

bool mainWindowExists()
{
    return !mainWindow.isNull();
}

AppIdentity appIdentity()
{
    return mainWindowExists() ? mainIdentity : AppIdentity{};
}

bool releaseMode()
{
    return mainWindowExists() && mainIdentity.mode == u"R";
}

} // namespace tarvo::ui
