#include "ui/qstoolbar.h"

#include "core/commaitems.h"
#include "core/options.h"

#include <QMainWindow>

namespace tarvo::ui {
namespace {

Qt::ToolBarArea area(QsToolbar::Dock dock)
{
    switch (dock) {
    case QsToolbar::Left:
        return Qt::LeftToolBarArea;
    case QsToolbar::Right:
        return Qt::RightToolBarArea;
    case QsToolbar::Bottom:
        return Qt::BottomToolBarArea;
    default:
        return Qt::TopToolBarArea;
    }
}

} // namespace

QsToolbar::QsToolbar(const QString& name, QWidget* parentForm)
    : QToolBar(QStringLiteral("Standard"), parentForm)
    , parentForm_(parentForm)
{
    setObjectName(name);
    setMovable(false);
    connect(this, &QToolBar::topLevelChanged, this, [this] { saveSettings(); });
    if (parentForm_) {
        getSettings();
        show();
    }
}

QString QsToolbar::optionName() const
{
    return objectName() + QStringLiteral("\\Position");
}

QsToolbar::Dock QsToolbar::dock() const
{
    if (isFloating())
        return Floating;
    auto* window = qobject_cast<QMainWindow*>(parentForm_.data());
    switch (window ? window->toolBarArea(this) : Qt::TopToolBarArea) {
    case Qt::LeftToolBarArea:
        return Left;
    case Qt::RightToolBarArea:
        return Right;
    case Qt::BottomToolBarArea:
        return Bottom;
    default:
        return Top;
    }
}

void QsToolbar::getSettings()
{
    auto* window = qobject_cast<QMainWindow*>(parentForm_.data());
    if (!window)
        return;
    Dock dock = dockDefault_;
    QPoint place;
    const QString kept = windowSettings_ ? Options(parentForm_->objectName()).get(optionName()) : QString();
    if (!kept.isEmpty()) {
        dock = Dock(std::clamp(getParam(kept, 1).trimmed().toInt(), -1, 3));
        place = QPoint(getParam(kept, 2).trimmed().toInt(), getParam(kept, 3).trimmed().toInt());
    }
    // A floating toolbar comes back docked at the top, at the place where it floated.
    window->addToolBar(area(dock), this);
    if (dock == Floating)
        move(place);
}

void QsToolbar::saveSettings()
{
    if (!windowSettings_ || !parentForm_)
        return;
    const QPoint place = pos();
    Options(parentForm_->objectName())
        .set(optionName(), QStringLiteral("%1,%2,%3").arg(int(dock())).arg(place.x()).arg(place.y()));
}

} // namespace tarvo::ui
