// The frame of the batch wizards of the declarations list and of the archive: the declarations to choose from, a
// start page, a run over the chosen ones that stops between two of them when asked, and a summary with its report.
#pragma once

#include "app/efiling/batch_wizard.h"
#include "app/wizards/wizard_context.h"

#include <memory>

namespace tarvo::app {

/// What a wizard says on its pages and in its questions.
struct RunTexts {
    QString title;
    QString listHeading;
    QString heading;      ///< of the start, progress and summary pages
    QString countCaption; ///< of the count on the start page
    QString runCaption;   ///< of the button that starts the run
    QString noneChosen;   ///< the description of the message when nothing is chosen
    QString progress;     ///< the progress line as the run starts
    QString failure;      ///< the error box of a failed declaration
    QString goOn;         ///< the question after it
    QString stop;         ///< the question of the cancel button during the run
    QString done;         ///< the summary's count of declarations that succeeded
    QString skipped;      ///< the summary's count of those left as they were
};

class ListRunWizard : public BatchWizard {
    Q_OBJECT

public:
    ListRunWizard(const QString& name, const Workspace& workspace, RunTexts texts, QWidget* parent = nullptr);

    bool selectDoc();
    void showPage(int page) override;
    void next() override;
    void prev() override;
    /// Runs over the chosen declarations in the list's order; the summary page follows.
    void runAll();

    int docSelected() const { return docSelected_; }
    int docDone() const { return docDone_; }
    int docSkipped() const { return docSkipped_; }
    int docFailed() const { return docFailed_; }
    /// A line for every chosen declaration: what it is and what became of it.
    QString report() const;
    void genReport();

protected:
    QString stopQuestion() const override { return texts_.stop; }
    /// Before the run, on the start page; false keeps the wizard there. The user was told why.
    virtual bool prepare() { return true; }
    /// One declaration: sets its log, 1 done and 0 left as it was; raises when it failed.
    virtual void runOne(RunListRow& row) = 0;
    /// After the last declaration, also after a stop; raises when the run's result could not be kept.
    virtual void finish() {}

    /// Below the list and on the start page, for what a wizard asks besides the choice.
    QVBoxLayout* listLayout() const { return listLayout_; }
    QVBoxLayout* startLayout() const { return startLayout_; }

private:
    ListRunWizard(const QString& name, std::unique_ptr<OwnedContext> owned, RunTexts texts, QWidget* parent);

    std::unique_ptr<OwnedContext> owned_;
    RunTexts texts_;
    QVBoxLayout* listLayout_;
    QVBoxLayout* startLayout_;
    QLabel* toRun_;
    QLabel* summarySelected_;
    QLabel* summaryDone_;
    QLabel* summarySkipped_;
    QLabel* summaryFailed_;
    int docSelected_ = 0;
    int docDone_ = 0;
    int docSkipped_ = 0;
    int docFailed_ = 0;
};

} // namespace tarvo::app
