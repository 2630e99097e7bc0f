// The frame of the two batch wizards of e-filing: pages without tabs, the three buttons under them, a progress page
// that keeps painting and that a question can stop between two declarations, and the list on the first page.
#pragma once

#include "app/efiling/context.h"
#include "app/efiling/run_list.h"
#include "ui/app_windows.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace tarvo::app {

class BatchWizard : public ui::Wiz {
    Q_OBJECT

public:
    BatchWizard(const QString& name, EfilingContext& context, QWidget* parent = nullptr);

    ui::QsButton* btnPrev() const { return prev_; }
    ui::QsButton* btnNext() const { return next_; }
    ui::QsButton* btnCancel() const { return cancel_; }
    ui::QsGrid* grdMain() const { return grid_; }
    RunList& list() { return *list_; }
    const RunList& list() const { return *list_; }
    /// Of the progress page shown last.
    QString progressMessage() const { return progressText_->text(); }
    int progressValue() const { return progressBar_->value(); }

    /// On the progress page asks whether to stop after the current declaration; elsewhere closes the wizard.
    void cancel() override;
    void progressUpdate(const QString& message, int percent) override;

    /// Sets the buttons: whether "Wstecz" and the next button are enabled, and the two captions.
    void setButtons(bool prev, bool next, const QString& nextCaption, const QString& cancelCaption);
    /// Shows a page of a run of four: the list ("Dalej"), the start page that begins the run with the action's
    /// button, the progress page with no way on, and the summary that only closes.
    void showRunPage(int page, const QString& action);

    /// The run's report, a declaration or file a block, lines ending with CR LF; a wizard whose summary has no
    /// report button keeps none.
    virtual QString report() const { return {}; }
    /// Shows the report in the text viewer.
    void genReport();

protected:
    /// A page with its heading; the first one holds the list with its two links.
    QVBoxLayout* addPage(const QString& name, const QString& heading);
    /// The list page: heading, grid and the links "Zaznacz wszystkie" and "Odwróć zaznaczenie".
    void addListPage(const QString& heading);
    /// A progress page: the third, and any later one that the wizard adds.
    void addProgressPage(const QString& heading, const QString& name = QStringLiteral("pagProgress"));
    virtual QString stopQuestion() const = 0;
    bool onProgressPage() const;
    /// A read-only box of a count, with its label, in the grid layout.
    static QLabel* addCount(QGridLayout& grid, const QString& caption);
    /// A block of counts on the page, one under the other, in the order of their captions.
    static QList<QLabel*> addCounts(QVBoxLayout& page, const QStringList& captions);
    /// The button "Wyświetl raport" on the page, which shows the run's report.
    void addReportButton(QVBoxLayout& page);
    /// Lists the declarations that the query finds, only the one of `frmid` when that is not 0; false, after saying
    /// so, when they cannot be read, the list then left as it was.
    bool listDeclarations(const store::DeclarationQuery& query, int frmid);
    /// Runs the step for each declaration chosen, with its progress "Deklaracja n z total", until the run is stopped.
    /// A step that fails writes its error in the row's log and, unless errors are ignored, says it under `failure`
    /// and asks `question` whether to go on.
    void eachChosen(
        int total, const QString& failure, const QString& question, const std::function<void(RunListRow& row)>& step);
    /// After a failure: asks whether to go on with the rest, ignoring further errors, or to stop the run.
    void askToGoOn(const QString& question);

    void closeEvent(QCloseEvent* event) override;

    EfilingContext& context_;

private:
    bool askToStop();

    ui::QsButton* prev_;
    ui::QsButton* next_;
    ui::QsButton* cancel_;
    ui::QsGrid* grid_ = nullptr;
    RunList* list_ = nullptr;
    QLabel* progressText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    /// Each progress page by its number, with its message line and bar.
    std::map<int, std::pair<QLabel*, QProgressBar*>> progress_;
};

/// A count with a blank between thousands and units.
QString groupedCount(int count);

} // namespace tarvo::app
