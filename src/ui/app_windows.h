// The application's window bases: data windows, panels and wizards that speak through the application's dialogs,
// keep their print settings, and sort, filter and export the list in their grid.
#pragma once

#include "core/rowsource.h"
#include "ui/grid.h"
#include "ui/qsform.h"
#include "ui/qstoolbar.h"
#include "ui/qswizard.h"
#include "ui/task_links.h"

#include <QStatusBar>

#include <memory>

namespace tarvo::ui {

/// The sorting and filtering of a window's list through the sort and search dialogs, as panels and wizards share it.
class GridListing {
public:
    explicit GridListing(QsForm& window)
        : window_(window)
    {
    }

    QsGrid* grid() const { return grid_; }
    void setGrid(QsGrid* grid) { grid_ = grid; }
    /// The label that shows the window's caption, with " (filtr)" while a filter holds.
    void setTitle(QLabel* title) { title_ = title; }

    QString sortColumn() const { return sortColumn_; }
    QString sortOrder() const { return sortOrder_; }
    QString filterText() const { return filterText_; }
    QString filterColumn() const { return filterColumn_; }

    /// Without a column asks for one in the sort dialog; without an order sorts a new column ascending and the
    /// sorted one the other way. False when it was refused, cancelled or failed.
    bool sort(const QString& column, const QString& order);
    /// Without a text asks for one in the search dialog, whose "Pokaż wszystko" clears the filter. Every column is
    /// searched; the column is only remembered.
    bool filter(const QString& text, const QString& column);
    bool filterClear();

    /// Run after the filter changed, for the window's summary of its list.
    std::function<void()> dataSummary;

private:
    void showTitle();

    QsForm& window_;
    QsGrid* grid_ = nullptr;
    QLabel* title_ = nullptr;
    QString sortColumn_;
    QString sortOrder_ = QStringLiteral("Asc");
    QString filterText_;
    QString filterColumn_;
};

/// `frm`: the base of the data windows.
class Frm : public QsForm {
    Q_OBJECT

public:
    explicit Frm(const QString& name, QWidget* parent = nullptr);

    void messageBox(const QString& message, const QString& description = {}) override;
    bool questionBox(const QString& question, const QString& description = {}) override;
    ErrorAction errorBox(const QString& title, const QString& description = {}, const QString& details = {}) override;

    /// The window's print-settings string: the stored one as it opens, with the page choice after a print setup.
    /// As the window closes it is applied over the default printer and kept without the page choice.
    QString printSettings() const { return printSettings_; }
    void setPrintSettings(const QString& settings) { printSettings_ = settings; }

protected:
    void getSettings() override;
    void setSettings() override;

private:
    QString printSettings_;
};

/// `pan`: a panel, shown inside the main window and filling it, with its title, its list and a status bar whose
/// second part holds its counts.
class Pan : public QsForm, public GridHost {
    Q_OBJECT

public:
    explicit Pan(const QString& name, QWidget* parent = nullptr);

    void messageBox(const QString& message, const QString& description = {}) override;
    bool questionBox(const QString& question, const QString& description = {}) override;
    ErrorAction errorBox(const QString& title, const QString& description = {}, const QString& details = {}) override;

    bool canSort() const override { return QsForm::canSort(); }
    bool canFilter() const override { return QsForm::canFilter(); }
    bool sort(const QString& column, const QString& order = {}) override { return listing_.sort(column, order); }
    bool filter(const QString& text, const QString& column = {}) override { return listing_.filter(text, column); }
    bool filterClear() override { return listing_.filterClear(); }
    GridListing& listing() { return listing_; }

    /// Writes the list as tab-separated text with a header line, to the file or, without one, to the clipboard.
    bool exportList(const QString& destination = {});

    LblTitle* title() const { return title_; }
    /// The counts in the status bar.
    void setSummary(const QString& text);
    QString summary() const { return summary_->text(); }

    QString printSettings() const { return printSettings_; }
    void setPrintSettings(const QString& settings) { printSettings_ = settings; }

    /// The panel's own refresh, then the main window's, whose toolbar and state follow the panel.
    void refresh() override;

    /// The list as it shows, in its order and text filter, each value as its text on the screen: what a printed
    /// list shows. Its fields are those of the grid's columns.
    std::unique_ptr<RowSource> shownList() const;

protected:
    /// The rows and columns the export writes; the base takes the list as it shows them.
    virtual std::unique_ptr<RowSource> exportPrepareCursor();
    virtual void dataSummary() {}
    void getSettings() override;
    void setSettings() override;

private:
    GridListing listing_;
    LblTitle* title_;
    QLabel* summary_;
    QString printSettings_;
};

/// `wiz`: the base of the application's wizards, whose list lies on their page "pagLista".
class Wiz : public QsWizard, public GridHost {
    Q_OBJECT

public:
    explicit Wiz(const QString& name, QWidget* parent = nullptr);

    void messageBox(const QString& message, const QString& description = {}) override;
    bool questionBox(const QString& question, const QString& description = {}) override;
    ErrorAction errorBox(const QString& title, const QString& description = {}, const QString& details = {}) override;

    bool canSort() const override { return QsForm::canSort(); }
    bool canFilter() const override { return QsForm::canFilter(); }
    bool sort(const QString& column, const QString& order = {}) override { return listing_.sort(column, order); }
    bool filter(const QString& text, const QString& column = {}) override { return listing_.filter(text, column); }
    bool filterClear() override { return listing_.filterClear(); }
    GridListing& listing() { return listing_; }

    QString printSettings() const { return printSettings_; }
    void setPrintSettings(const QString& settings) { printSettings_ = settings; }

protected:
    void getSettings() override;
    void setSettings() override;

private:
    GridListing listing_;
    QString printSettings_;
};

/// The main toolbar: the buttons that move the main window between its panels.
class TbrMain : public QsToolbar {
    Q_OBJECT

public:
    /// The buttons call the window's navigate with the panel's name.
    explicit TbrMain(QsForm& window);
};

} // namespace tarvo::ui
