/*
 * Carries a main window from loading to destruction and gives it record steps, export, help, a
 * toolbar and stacked menus. load runs the opening hooks in a fixed order; closing by the user and
 * by release meet in tearDown, which does its work once. Steps and searches change the same
 * current record number, counted from 1, and then call refresh, which by default updates the
 * toolbar buttons. Options are kept under the window's object name.
 */
#include "ui/qsform.h"

#include "core/delimitedtext.h"
#include "core/error.h"
#include "core/files.h"
#include "core/options.h"
#include "core/windows1250.h"
#include "ui/app_identity.h"
#include "ui/menu_definitions.h"
#include "ui/simple_controls.h"
#include "ui/system_box.h"
#include "ui/window_position.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QUrl>

#include <algorithm>

namespace tarvo::ui {
namespace {

QString& helpFilePath()
{
    static QString path;
    return path;
}

/// Keeps the height of a window of fixed size when a bar comes or goes.
class HeightKeeper {
public:
    // Height and fixedness are read here, so a keeper must be made before the bar changes; the
    // destructor restores the height when the caller's scope ends.
    explicit HeightKeeper(QWidget& window)
        : window_(window)
        , height_(window.height())
        , fixed_(!isSizable(window))
    {
    }
    ~HeightKeeper()
    {
        if (fixed_)
            window_.setFixedHeight(height_);
    }
    Q_DISABLE_COPY_MOVE(HeightKeeper)

private:
    QWidget& window_;
    int height_;
    bool fixed_;
};

} // namespace

void setHelpFile(const QString& path)
{
    helpFilePath() = path;
}

QString helpFile()
{
    return helpFilePath();
}

QsForm::QsForm(const QString& name, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form"));
}

QsForm::~QsForm()
{
    // A window destroyed without closing, with what holds it, stores nothing: its own steps of closing are gone by
    // now, and the base's would store what the window never asked for.
    tornDown_ = true;
}

void QsForm::load()
{
    // tearDown stores settings only when this is set, so a window that was never loaded does not
    // overwrite its kept position.
    loaded_ = true;
    dataOpen();
    messageTexts_.fill(QStringLiteral(" "), std::max<qsizetype>(messageTexts_.size(), 1));
    getSettings();
    menuShow();
    startup();
}

QString QsForm::getOption(const QString& name) const
{
    return Options(objectName()).get(name);
}

bool QsForm::setOption(const QString& name, const QString& value) const
{
    return Options(objectName()).set(name, value);
}

void QsForm::getSettings()
{
    restoreWindowPosition(*this, Options(objectName()));
}

void QsForm::setSettings()
{
    storeWindowPosition(*this, Options(objectName()));
}

void QsForm::messageBox(const QString& message, const QString& description)
{
    systemBox(this, BoxIcon::Information, BoxButtons::Ok, windowTitle(),
        description.isEmpty() ? message : message + QStringLiteral("\r\r") + description);
}

bool QsForm::questionBox(const QString& question, const QString& description)
{
    return systemBox(this, BoxIcon::Question, BoxButtons::YesNo, windowTitle(),
        description.isEmpty() ? question : question + QStringLiteral("\r\r") + description);
}

ErrorAction QsForm::errorBox(const QString& title, const QString& description, const QString& details)
{
    QString text = title;
    for (const QString& part : {description, details})
        if (!part.isEmpty())
            text += u'\r' + part;
    systemBox(this, BoxIcon::Stop, BoxButtons::Ok, QStringLiteral("Wystąpił nieoczekiwany błąd"), text);
    return ErrorAction::Cancel;
}

void QsForm::about()
{
    messageBox(appIdentity().name);
}

void QsForm::message(const QString& text, int number)
{
    if (number < 1)
        number = 1;
    // Number 3 with one text present adds two blanks, then writes index 2.
    while (messageTexts_.size() < number)
        messageTexts_.append(QStringLiteral(" "));
    messageTexts_[number - 1] = text;
}

void QsForm::setMainRows(std::shared_ptr<const RowSource> rows)
{
    mainRows_ = std::move(rows);
    record_ = mainRows_ && mainRows_->rowCount() > 0 ? 1 : 0;
}

bool QsForm::goTo(bool flag, qsizetype record)
{
    if (!flag || !mainRows_ || mainRows_->rowCount() == 0)
        return false;
    // The empty case is gone by now, as clamp needs an upper bound of at least 1. With 5 rows, a
    // step from 5 asks for 6, stays on 5 and still returns true.
    record_ = int(std::clamp<qsizetype>(record, 1, mainRows_->rowCount()));
    refresh();
    return true;
}

bool QsForm::goTop()
{
    return goTo(goTopFlag_, 1);
}

bool QsForm::goBottom()
{
    return goTo(goBottomFlag_, mainRows_ ? mainRows_->rowCount() : 0);
}

bool QsForm::goPrev()
{
    return goTo(goPrevFlag_, qsizetype(record_) - 1);
}

bool QsForm::goNext()
{
    return goTo(goNextFlag_, qsizetype(record_) + 1);
}

bool QsForm::find(const RowCondition& condition)
{
    if (!condition || !mainRows_)
        return false;
    const qsizetype count = mainRows_->rowCount();
    bool found = false;
    for (qsizetype row = 0; row < count && !found; ++row) {
        const QVariant met = condition(*mainRows_, row);
        // The type is tested before toBool, which would also turn numbers and texts into a logical
        // value. This return leaves the record as it was and skips refresh.
        if (met.metaType().id() != QMetaType::Bool)
            return false;
        if (met.toBool()) {
            record_ = int(row + 1);
            found = true;
        }
    }
    // With 5 rows, record 3 stays 3; 8, beyond the end, becomes 1; without rows it becomes 0.
    if (!found)
        record_ = record_ >= 1 && record_ <= count ? record_ : (count > 0 ? 1 : 0);
    refresh();
    return found;
}

bool QsForm::exportRows(const QString& format, const QString& destination)
{
    const QString kind = format.trimmed().toUpper();
    if (!exportFlag_ || !mainRows_ || (kind != u"SDF" && kind != u"TSV"))
        return false;
    const QString text = kind == u"SDF" ? fixedWidthText(*mainRows_) : quotedTabText(*mainRows_);
    // The clipboard takes the text itself: no file is left behind.
    if (destination.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    else
        writeFile(destination, toWindows1250(text));
    record_ = mainRows_->rowCount() > 0 ? 1 : 0;
    refresh();
    return true;
}

void QsForm::showHelp(int topic)
{
    const QString file = helpFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    // Recorded only once the file is known to exist; topic 0 with a window topic of 12 records 12.
    lastHelpTopic_ = topic != 0 ? topic : helpContextId_;
    // The platform's viewer opens the file at its start: it takes no topic.
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QsForm::toolbarShow()
{
    // Each activation calls this, so a bar already present must end it; after toolbarHide the next
    // activation builds a new one.
    if (!toolbarFactory_ || toolbar_)
        return false;
    show();
    const HeightKeeper height(*this);
    toolbar_ = toolbarFactory_(*this);
    addToolBar(toolbar_);
    toolbarRefresh();
    return true;
}

void QsForm::toolbarHide()
{
    if (!toolbar_)
        return;
    removeToolBar(toolbar_);
    delete toolbar_;
    toolbar_ = nullptr;
}

void QsForm::toolbarRefresh()
{
    if (!toolbar_)
        return;
    for (QsToolButton* button : toolbar_->findChildren<QsToolButton*>())
        button->refresh();
}

bool QsForm::menuShow(const QString& definition)
{
    const QString name = definition.isEmpty() ? menuFileName_ : definition;
    if (name.isEmpty())
        return false;
    // Looked up before the bar is touched, so an unknown name throws with the old items still in
    // place.
    const MenuDefinition fill = menuDefinition(name);
    if (!fill)
        throw Error(QStringLiteral("MenuShow(): Definicja menu nie istnieje: ") + name);
    const HeightKeeper height(*this);
    QMenuBar* bar = menuBar();
    // The items shown before wait, kept by the stack, under the new ones until those go.
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    fill(*bar, *this);
    menuStack_.push_back(bar->actions());
    return true;
}

bool QsForm::menuHide()
{
    if (menuStack_.empty())
        return false;
    const HeightKeeper height(*this);
    QMenuBar* bar = menuBar();
    // Later, not now: the window may be closing from an item of one of these menus, which still handles its click
    // when the item's handler returns.
    for (QAction* action : menuStack_.back()) {
        bar->removeAction(action);
        // A submenu's action belongs to its menu and goes with it. A plain action is deleted only
        // when the bar is its parent; others are merely taken off the bar.
        if (QMenu* menu = action->menu())
            menu->deleteLater();
        else if (action->parent() == bar)
            action->deleteLater();
    }
    menuStack_.pop_back();
    // Qt disposes of the old bar here, and menuBar() makes a fresh one at the next menuShow.
    if (menuStack_.empty())
        setMenuBar(nullptr);
    else
        bar->addActions(menuStack_.back());
    return true;
}

void QsForm::release()
{
    // Set before anything else, so that a close event during the release asks no question and
    // closeAllForms passes this window by.
    releasing_ = true;
    hide();
    tearDown();
    deleteLater();
}

bool QsForm::closeAllForms()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    show();
    for (QWidget* widget : windows) {
        auto* form = qobject_cast<QsForm*>(widget);
        // Windows sharing this one's name stay open too, and those already being released are not
        // released twice.
        if (!form || form == this || form->objectName() == objectName() || form->releasing_)
            continue;
        form->release();
    }
    return true;
}

void QsForm::fontSet(const QString& family, int pointSize)
{
    // Measured before setFont, as the ratios compare old and new: an average width going from 6 to
    // 9 gives 1.5, and 400 pixels become 600.
    const QFontMetricsF before(font());
    const QFont font(family, pointSize);
    const QFontMetricsF after(font);
    const double widthRatio = after.averageCharWidth() / before.averageCharWidth();
    const double heightRatio = after.height() / before.height();
    setFont(font);
    resize(qRound(width() * widthRatio), qRound(height() * heightRatio));
}

bool QsForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        toolbarShow();
    return QMainWindow::event(event);
}

void QsForm::closeEvent(QCloseEvent* event)
{
    if (!releasing_ && isDataModified()) {
        // "Nie" keeps the window open with its changes, as does a save that fails.
        if (!questionBox(QStringLiteral("Czy chcesz zamknąć formatkę i zapisać wprowadzone zmiany?")) || !save()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    hide();
    tearDown();
    deleteLater();
}

void QsForm::tearDown()
{
    if (tornDown_)
        return;
    // Marked before the work, so that a hook which closes the window again does not start it a
    // second time.
    tornDown_ = true;
    toolbarHide();
    while (menuHide()) {
    }
    // Settings are stored before dataClose, so an overriding setSettings still finds the data
    // open.
    if (loaded_)
        setSettings();
    // The lists bound to this window, and the windows this list listens to, let go.
    disconnect(this, &QsForm::recordChanged, nullptr, nullptr);
    dataClose();
}

void bindChanges(QsForm& window, QsForm& list)
{
    // The virtual slot reaches the list's own override. Qt drops the connection when either window
    // dies; binding twice would deliver each record twice.
    QObject::connect(&window, &QsForm::recordChanged, &list, &QsForm::changed);
}

} // namespace tarvo::ui
