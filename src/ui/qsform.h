// The base of every window that is not a small dialog: the order of its life, its mode, its own menu bar and
// toolbar, its boxes, its help, its remembered place and the signal by which it tells lists that a record was saved.
#pragma once

#include "core/rowsource.h"
#include "ui/control.h"
#include "ui/error_reporter.h"

#include <QMainWindow>
#include <QToolBar>

#include <functional>
#include <memory>
#include <vector>

namespace tarvo::ui {

class QsForm : public QMainWindow, public WhatsThisHost {
    Q_OBJECT
    Q_PROPERTY(bool cansort READ canSort)
    Q_PROPERTY(bool canfilter READ canFilter)

public:
    /// The name keys the window's options ("frmFirma"); windows of one kind share them.
    explicit QsForm(const QString& name, QWidget* parent = nullptr);
    ~QsForm() override;

    /// Makes the window and loads it: its data open, its place and settings are read, its menu bar is shown and
    /// its start-up runs. It stays hidden until its caller has prepared it.
    template <typename Window, typename... Arguments>
    static Window* create(Arguments&&... arguments)
    {
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        window->load();
        return window;
    }
    void load();

    QString name() const { return objectName(); }
    /// "READ", "EDIT" or "ADD".
    QString mode() const { return mode_; }
    virtual void setMode(const QString& mode) { mode_ = mode; }

    bool canSort() const { return canSort_; }
    bool canFilter() const { return canFilter_; }
    void setCanSort(bool on) { canSort_ = on; }
    void setCanFilter(bool on) { canFilter_ = on; }

    // Hooks of the windows that keep records; the base does nothing.
    virtual void requery() {}
    virtual void add() {}
    virtual void remove() {}
    virtual void edit() {}
    /// False when the record could not be stored.
    virtual bool save() { return true; }
    virtual void revert() {}
    virtual void navigate(const QString& target) { (void)target; }
    /// Whether the window holds changes that are not stored.
    virtual bool isDataModified() { return false; }

    /// `curalias`: the rows of the window's main cursor, in their order and filter, which the window steps through,
    /// searches and writes out. The first row becomes current; with no rows none is.
    void setMainRows(std::shared_ptr<const RowSource> rows);
    const RowSource* mainRows() const { return mainRows_.get(); }
    /// The current row from 1; 0 with no rows.
    int recordNumber() const { return record_; }

    bool goTopFlag() const { return goTopFlag_; }
    bool goBottomFlag() const { return goBottomFlag_; }
    bool goPrevFlag() const { return goPrevFlag_; }
    bool goNextFlag() const { return goNextFlag_; }
    void setGoTopFlag(bool on) { goTopFlag_ = on; }
    void setGoBottomFlag(bool on) { goBottomFlag_ = on; }
    void setGoPrevFlag(bool on) { goPrevFlag_ = on; }
    void setGoNextFlag(bool on) { goNextFlag_ = on; }

    // Each moves over the main rows and refreshes the window; false, and nothing moves, while its flag is off or
    // the window has no rows. A step before the first row stays on the first, one beyond the last on the last.
    bool goTop();
    bool goBottom();
    bool goPrev();
    bool goNext();

    /// A condition over one of the main rows, by its index from 0; it gives a logical value.
    using RowCondition = std::function<QVariant(const RowSource& rows, qsizetype row)>;
    /// Makes the first row, from the first, that meets the condition current, and refreshes the window. Not found:
    /// the row that was current stays so (the first when there was none). A condition that gives anything but a
    /// logical value is no condition: false at once, and nothing moves.
    bool find(const RowCondition& condition);

    bool exportFlag() const { return exportFlag_; }
    void setExportFlag(bool on) { exportFlag_ = on; }
    /// Writes every main row: "SDF" as lines of fixed-width fields, "TSV" as lines of tab-separated fields with
    /// text in quotation marks. Without a destination the text goes to the clipboard and no file is made. False
    /// while export is off, without rows, or for any other format; afterwards the first row is current.
    virtual bool exportRows(const QString& format, const QString& destination = {});

    /// The window's options, "Position" among them.
    QString getOption(const QString& name) const;
    bool setOption(const QString& name, const QString& value) const;

    virtual void messageBox(const QString& message, const QString& description = {});
    virtual bool questionBox(const QString& question, const QString& description = {});
    virtual ErrorAction errorBox(const QString& title, const QString& description = {}, const QString& details = {});
    /// The application's short name.
    virtual void about();

    /// The window's status text of that number, from 1; no window shows them.
    void message(const QString& text, int number = 1);
    QString messageText(int number) const { return messageTexts_.value(number - 1); }

    /// Opens the application's help at the topic, or at the window's own with 0; nothing without a help file.
    void showHelp(int topic = 0);
    void setHelpContextId(int topic) { helpContextId_ = topic; }
    /// The topic the help was last opened at; 0 before.
    int lastHelpTopic() const { return lastHelpTopic_; }
    int helpContextId() const { return helpContextId_; }
    void showWhatsThisHelp(QWidget* control) override { (void)control; }

    /// The toolbar the window shows from its first activation, made by the factory.
    void setToolbarClass(std::function<QToolBar*(QsForm&)> factory) { toolbarFactory_ = std::move(factory); }
    QToolBar* toolbar() const { return toolbar_; }
    bool toolbarShow();
    void toolbarHide();
    /// The toolbar's buttons look again at whether they are enabled.
    void toolbarRefresh();
    /// What the window does when its state may have changed; the base refreshes the toolbar.
    virtual void refresh() { toolbarRefresh(); }

    /// Shows the named menu definition as the window's menu bar, stacking any shown before; false without a name.
    bool menuShow(const QString& definition = {});
    /// Takes the menu bar shown last away, giving back the one before it; false when none is shown.
    bool menuHide();
    int menuCount() const { return int(menuStack_.size()); }
    void setMenuFileName(const QString& definition) { menuFileName_ = definition; }

    /// Closes by code: no unsaved-changes question, but the same tearing down. A window closed either way is
    /// destroyed, so it is made with `create`; the subclasses' own steps of closing run only then, not in the
    /// destructor.
    void release();
    /// Releases every other window; false, and the rest left open, once one refuses.
    bool closeAllForms();

    /// Takes another font; the layouts give the window its new size.
    void fontSet(const QString& family, int pointSize);

signals:
    /// A record was stored: "ADD" for a new one, "EDIT" for a changed one, with its key.
    void recordChanged(const QString& mode, qint64 key);

public slots:
    /// The handler a list binds to the windows it opens; the base does nothing.
    virtual void changed(const QString& mode, qint64 key)
    {
        (void)mode;
        (void)key;
    }

protected:
    // The steps of the life of a window; the base opens and closes nothing, and keeps "Position".
    virtual void dataOpen() {}
    virtual void dataClose() {}
    virtual void startup() {}
    virtual void getSettings();
    virtual void setSettings();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// The toolbar and menu bar go, the settings are stored and the data closed, once.
    void tearDown();
    /// Makes the row current, kept within the rows, and refreshes; false when the flag is off or there are none.
    bool goTo(bool flag, qsizetype record);

    QString mode_ = QStringLiteral("READ");
    bool canSort_ = false;
    bool canFilter_ = false;
    bool releasing_ = false;
    bool tornDown_ = false;
    bool loaded_ = false;
    int helpContextId_ = 0;
    std::shared_ptr<const RowSource> mainRows_;
    int record_ = 0;
    bool goTopFlag_ = false;
    bool goBottomFlag_ = false;
    bool goPrevFlag_ = false;
    bool goNextFlag_ = false;
    bool exportFlag_ = false;
    int lastHelpTopic_ = 0;
    QStringList messageTexts_;
    QString menuFileName_;
    /// The items of each menu definition shown, the one on top in the menu bar.
    std::vector<QList<QAction*>> menuStack_;
    std::function<QToolBar*(QsForm&)> toolbarFactory_;
    QToolBar* toolbar_ = nullptr;
};

/// Lets the list hear of every record the window stores, for as long as both live.
void bindChanges(QsForm& window, QsForm& list);

/// The application's help file, opened by every window's help when it exists.
void setHelpFile(const QString& path);
QString helpFile();

} // namespace tarvo::ui
