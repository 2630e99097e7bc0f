// The base of the step-by-step wizards: one page a step, and a long operation that reports its progress and that the
// user can ask to stop between two of its items.
#pragma once

#include "ui/page_frame.h"
#include "ui/qsform.h"

namespace tarvo::ui {

class QsWizard : public QsForm {
    Q_OBJECT

public:
    /// The page of a running operation, which only a question can stop.
    static constexpr int progressPage = 999;
    /// The page on which progress updates let the user's clicks through.
    static constexpr int workPage = 3;

    explicit QsWizard(const QString& name, QWidget* parent = nullptr);

    /// The steps, one page each; the active page's number, from 1, is the wizard's state.
    QsPageFrame* pages() const { return pages_; }
    int activePage() const { return pages_->currentIndex() + 1; }

    /// Set when the user asked the running operation to stop; the operation looks at it between items.
    bool isCanceled() const { return canceled_; }
    void setCanceled(bool canceled) { canceled_ = canceled; }
    bool ignoreErrors() const { return ignoreErrors_; }
    void setIgnoreErrors(bool ignore) { ignoreErrors_ = ignore; }

    /// On the progress page, asks whether to stop the operation; on any other page, closes the wizard.
    virtual void cancel();
    virtual void next() { refresh(); }
    virtual void prev() { refresh(); }
    /// Subclasses enable the buttons and make the page active.
    virtual void showPage(int page) { (void)page; }

    /// While the work page is active, lets pending events through so that a click on cancel is seen.
    virtual void progressUpdate(const QString& message, int percent);
    void progressStart(const QString& message);
    void progressFinish(const QString& message) { progressUpdate(message, 100); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Asks whether to stop; true when the user said so.
    bool askToStop();

    QsPageFrame* pages_;
    bool canceled_ = false;
    bool ignoreErrors_ = false;
};

} // namespace tarvo::ui
