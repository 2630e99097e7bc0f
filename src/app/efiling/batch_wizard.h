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
