#include "legacy/qsmain.h"

#include "core/commaitems.h"
#include "core/error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvo::legacy {
namespace {

/// The document element of an information file that is written for the first time.
const QString infoRoot = QStringLiteral("INFO");

} // namespace

QsMain::QsMain(const ModuleTable& modules, const QString& name, QWidget* parent)
    : QsForm(name, parent)
    , modules_(modules)
{
    setWindowTitle(QStringLiteral("Main"));
    setCentralWidget(new QWidget(this));
}

QsMainPanel& QsMain::panelShow(const QString& name)
{
    QsMainPanel* shown = panel(name);
    QWidget* area = centralWidget();
    setUpdatesEnabled(false);
    if (shown == nullptr) {
        shown = modules_.panel(name)(*this);
        if (shown == nullptr)
            throw Error(QStringLiteral("Nie można utworzyć panelu: ") + name);
        shown->setParent(area);
        shown->setObjectName(name);
        panels_.emplace_back(name, shown);
    }
    shown->setGeometry(panelLeft, panelTop, std::max(0, area->width() - panelLeft - panelRight),
        std::max(0, area->height() - panelTop - panelBottom));
    if (shown != activePanel_) {
        if (activePanel_) {
            activePanel_->hide();
            activePanel_->setEnabled(false);
        }
        activePanel_ = shown;
        shown->setEnabled(true);
        shown->show();
    }
    shown->setFocus();
    setUpdatesEnabled(true);
    refresh();
    return *shown;
}

void QsMain::panelCloseAll()
{
    for (auto& [name, panel] : panels_)
        delete panel.data();
    panels_.clear();
    activePanel_ = nullptr;
}

QStringList QsMain::panels() const
{
    QStringList names;
    for (const auto& [name, panel] : panels_)
        names.append(name);
    return names;
}

QsMainPanel* QsMain::panel(const QString& name) const
{
    for (const auto& [own, panel] : panels_)
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return panel;
    return nullptr;
}

void QsMain::naviBarHide()
{
    if (naviBar) {
        naviBar->hide();
        naviBar->setEnabled(false);
    }
    for (auto& [name, panel] : panels_)
        if (panel)
            panel->setGeometry(0, panel->y(), panel->width() + panel->x(), panel->height());
}

bool QsMain::printReport(int mode, const QString& reportName)
{
    return activePanel_ != nullptr && activePanel_->printReport(mode, reportName);
}

QWidget* QsMain::doForm(const QString& name)
{
    QWidget* window = modules_.form(name)(*this, 0);
    if (window != nullptr)
        window->show();
    return window;
}

bool QsMain::toolbarShow(const QString& module)
{
    return toolbars_.show(*this, modules_, module.isEmpty() ? toolbarClass : module);
}

QString QsMain::infoGet(const QString& name) const
{
    return xml_.getTag(name);
}

void QsMain::infoSet(const QString& name, const QString& value)
{
    if (!xml_.nodeExists(QStringLiteral("/*")))
        xml_.createDocument(infoRoot);
    xml_.setTag(name, value);
}

void QsMain::infoSave()
{
    if (!xml_.nodeExists(QStringLiteral("/*")))
        xml_.createDocument(infoRoot);
    xml_.save(infoFile);
}

bool QsMain::infoLoad()
{
    if (infoFile.isEmpty() || !QFileInfo(infoFile).isFile()) {
        xml_.loadNew();
        return false;
    }
    // A file that cannot be read raises rather than read as empty, so that saving never writes over it.
    return xml_.loadFile(infoFile);
}

bool QsMain::fontRestore()
{
    const QString font = QsForm::getOption(QStringLiteral("Font"));
    if (font.isEmpty())
        return false;
    fontSet(getParam(font, 1), getParam(font, 2).trimmed().toInt());
    return true;
}

void QsMain::getSettings()
{
    QsForm::getSettings();
    const QString file = getOption(QStringLiteral("DataFile"));
    if (!file.isEmpty())
        infoFile = file;
    infoLoad();
}

void QsMain::dataClose()
{
    toolbars_.hideAll();
    QCoreApplication::exit(0);
}

} // namespace tarvo::legacy
