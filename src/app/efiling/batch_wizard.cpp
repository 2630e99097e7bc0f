// The batch wizards' frame: the page frame is taken out of the window's centre so that the buttons can stand below
// it, and its tabs are hidden, since only the buttons lead from page to page.
#include "app/efiling/batch_wizard.h"

#include "app/efiling/dlgtxtpreview.h"
#include "core/clock.h"
#include "core/error.h"
#include "ui/boxes.h"
#include "ui/task_links.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvo::app {

QString groupedCount(int count)
{
    // 12345 has five digits: chopped(3) leaves 12 and right(3) gives 345, so the result is "12
    // 345". 999 stays as it is.
    const QString digits = QString::number(count);
    return digits.size() > 3 ? digits.chopped(3) + u' ' + digits.right(3) : digits;
}

BatchWizard::BatchWizard(const QString& name, EfilingContext& context, QWidget* parent)
    : Wiz(name, parent)
    , context_(context)
    , prev_(new ui::QsButton(QStringLiteral("&Wstecz")))
    , next_(new ui::QsButton(QStringLiteral("&Dalej")))
    , cancel_(new ui::QsButton(QStringLiteral("Anuluj")))
{
    setCanSort(true);
    setCanFilter(true);
    // Taking the frame out also takes it from the window's ownership; otherwise setCentralWidget()
    // below would delete it together with the pages.
    QWidget* frame = takeCentralWidget();
    pages()->tabBar()->hide();
    pages()->setDocumentMode(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(prev_);
    buttons->addWidget(next_);
    buttons->addWidget(cancel_);
    next_->setDefault(true);
    next_->setAutoDefault(true);
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    setCentralWidget(centre);
    connect(prev_, &QPushButton::clicked, this, [this] { prev(); });
    connect(next_, &QPushButton::clicked, this, [this] { next(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    // Escape goes the same way as the cancel button: a question on a progress page, closing
    // elsewhere.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });
    resize(720, 480);
}

QVBoxLayout* BatchWizard::addPage(const QString& name, const QString& heading)
{
    ui::QsPage* page = pages()->addPage(name, heading);
    auto* layout = new QVBoxLayout(page);
    auto* title = new ui::LblTitle(QStringLiteral(" ") + heading);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);
    return layout;
}

// Creates grid_ and list_, which are null until then. list() dereferences list_ without a check,
// so a wizard must add this page before it uses the list.
void BatchWizard::addListPage(const QString& heading)
{
    QVBoxLayout* layout = addPage(QStringLiteral("pagLista"), heading);
    grid_ = new ui::QsGrid;
    grid_->setObjectName(QStringLiteral("grdMain"));
    grid_->setAccessibleName(heading);
    grid_->setRightClickHeaderMenu(QString::fromLatin1(ui::gridHeaderMenu));
    listing().setGrid(grid_);
    list_ = new RunList(*grid_, this);
    auto* all = new ui::QsTskSecondary;
    all->setObjectName(QStringLiteral("tskZaznacz"));
    all->setCaption(QStringLiteral("Zaznacz wszystkie"));
    auto* invert = new ui::QsTskSecondary;
    invert->setObjectName(QStringLiteral("tskOdwroc"));
    invert->setCaption(QStringLiteral("Odwróć zaznaczenie"));
    connect(all, &ui::QsTskSecondary::clicked, this, [this] { list_->selectAll(); });
    connect(invert, &ui::QsTskSecondary::clicked, this, [this] { list_->selectInvert(); });
    auto* links = new QHBoxLayout;
    links->addWidget(all);
    links->addWidget(invert);
    links->addStretch();
    layout->addWidget(grid_, 1);
    layout->addLayout(links);
    // The widget context limits F3 to the moments when the grid itself has the focus.
    auto* search = new QShortcut(QKeySequence(Qt::Key_F3), grid_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(search, &QShortcut::activated, this, [this] { filter({}); });
}

void BatchWizard::addProgressPage(const QString& heading, const QString& name)
{
    QVBoxLayout* layout = addPage(name, heading);
    auto* text = new QLabel;
    text->setObjectName(QStringLiteral("lblProgress"));
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setAccessibleName(heading);
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addStretch();
    // The page has just been added, so the count is its number from 1: the third page gets key 3.
    // onProgressPage() and progressUpdate() look the key up by activePage(), so both must number
    // the pages alike.
    progress_[pages()->count()] = {text, bar};
    // The first progress page is the default, so that progressMessage() and progressValue() have
    // something to read before the first update.
    if (!progressText_) {
        progressText_ = text;
        progressBar_ = bar;
    }
}

bool BatchWizard::onProgressPage() const
{
    return progress_.contains(activePage());
}

QLabel* BatchWizard::addCount(QGridLayout& grid, const QString& caption)
{
    auto* value = new QLabel;
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(80);
    value->setFrameShape(QFrame::StyledPanel);
    value->setAccessibleName(caption);
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow setTextInteractionFlags(), which sets a focus policy of its own. With Tab focus
    // the count can be reached and copied from the keyboard.
    value->setFocusPolicy(Qt::TabFocus);
    // Read once, before the caption is added: adding it can raise rowCount(), and the value would
    // land a row lower.
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(caption), row, 0);
    grid.addWidget(value, row, 1);
    return value;
}

QList<QLabel*> BatchWizard::addCounts(QVBoxLayout& page, const QStringList& captions)
{
    auto* grid = new QGridLayout;
    QList<QLabel*> counts;
    for (const QString& caption : captions)
        counts.append(addCount(*grid, caption));
    // Column 2 is empty and takes the spare width, which keeps the captions and counts together at
    // the left.
    grid->setColumnStretch(2, 1);
    page.addLayout(grid);
    return counts;
}

void BatchWizard::addReportButton(QVBoxLayout& page)
{
    auto* report = new ui::QsButton(QStringLiteral("Wyświetl &raport"));
    connect(report, &QPushButton::clicked, this, [this] { genReport(); });
    auto* row = new QHBoxLayout;
    row->addWidget(report);
    row->addStretch();
    page.addLayout(row);
}

void BatchWizard::genReport()
{
    DlgTxtPreview viewer(this);
    viewer.displayTxt(report());
    viewer.showModal();
}

bool BatchWizard::listDeclarations(const store::DeclarationQuery& query, int frmid)
{
    try {
        std::vector<store::DeclarationListRow> rows;
        // The inner try only puts a prefix before the message of an Error; both that and other
        // exceptions end in the outer handler.
        try {
            rows = context_.store.declarations(query);
        } catch (const Error& error) {
            throw Error(QStringLiteral("DataRequery(): Błąd przy odczycie danych.\n") + error.message());
        }
        // With frmid 7 only rows with that frmid stay; 0 keeps all that the query found.
        if (frmid != 0)
            std::erase_if(rows, [frmid](const store::DeclarationListRow& row) { return row.frmid != frmid; });
        list().setRows(rows);
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        return false;
    }
    return true;
}

void BatchWizard::eachChosen(
    int total, const QString& failure, const QString& question, const std::function<void(RunListRow& row)>& step)
{
    int n = 0;
    for (int row : list().chosenRows()) {
        // Stopping is a flag looked at between steps, never an interruption of one. If the user
        // stops during progressUpdate() below, this row's step still runs and the check after it
        // ends the loop.
        if (isCanceled())
            break;
        ++n;
        // n is raised before the step, so with a total of 3 the bar shows 33, 66 and 100, the last
        // while the third declaration is still being worked on. A total of 0 would divide by zero
        // and gives 100 instead.
        progressUpdate(QStringLiteral("Deklaracja %1 z %2").arg(n).arg(total), total > 0 ? 100 * n / total : 100);
        RunListRow& shown = list().at(row);
        try {
            step(shown);
        } catch (...) {
            const QString message = ui::currentErrorMessage();
            // Written before any question, so the row keeps its error whatever the user answers
            // and also when errors are ignored. The limit of 254 includes the six characters of
            // the prefix, which leaves 248 for the message.
            shown.log = {now(), -1, (QStringLiteral("Błąd: ") + message).left(254)};
            if (!ignoreErrors()) {
                errorBox(failure, {}, message);
                askToGoOn(question);
            }
        }
        if (isCanceled())
            break;
    }
}

// Agreeing makes eachChosen() only log later failures; refusing sets the flag that it checks right
// after the failed step.
void BatchWizard::askToGoOn(const QString& question)
{
    if (questionBox(question, QStringLiteral("Ewentualne kolejne błędy będą ignorowane.")))
        setIgnoreErrors(true);
    else
        setCanceled(true);
}

void BatchWizard::setButtons(bool prev, bool next, const QString& nextCaption, const QString& cancelCaption)
{
    prev_->setEnabled(prev);
    next_->setEnabled(next);
    next_->setText(nextCaption);
    cancel_->setText(cancelCaption);
}

void BatchWizard::showRunPage(int page, const QString& action)
{
    // Page 2 enables both buttons. Page 3 disables both and keeps "Anuluj", which there asks
    // whether to stop; page 4 disables both and shows "Zamknij".
    if (page == 1)
        setButtons(false, true, QStringLiteral("&Dalej"), QStringLiteral("Anuluj"));
    else
        setButtons(page == 2, page == 2, action, page <= 3 ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
    // Pages are numbered from 1 here, but the frame's index starts at 0.
    pages()->setCurrentIndex(page - 1);
    refresh();
}

bool BatchWizard::askToStop()
{
    // Once the run is being stopped, another press while the current declaration finishes asks
    // nothing more. True is returned only when this call stopped the run.
    if (isCanceled())
        return false;
    if (questionBox(stopQuestion()))
        setCanceled(true);
    return isCanceled();
}

void BatchWizard::cancel()
{
    // The wizard stays open here even when the user agrees to stop; the run has to come to its own
    // end first.
    if (onProgressPage()) {
        askToStop();
        return;
    }
    release();
}

void BatchWizard::closeEvent(QCloseEvent* event)
{
    if (onProgressPage()) {
        askToStop();
        // The close can arrive through processEvents() while eachChosen() is still on the call
        // stack, so the window must outlive the event whatever the answer was.
        event->ignore();
        return;
    }
    event->accept();
    release();
}

void BatchWizard::progressUpdate(const QString& message, int percent)
{
    const auto shown = progress_.find(activePage());
    // On a page without a progress bar the update is dropped, and events are not processed either.
    if (shown == progress_.end())
        return;
    // The current pair follows the page shown, so the public getters read the progress page
    // updated last.
    progressText_ = shown->second.first;
    progressBar_ = shown->second.second;
    progressText_->setText(message);
    // 0 changes the message and leaves the bar where it was. The first of 250 declarations gives
    // 100 * 1 / 250 = 0, so the bar does not move for it.
    if (percent != 0)
        progressBar_->setValue(percent);
    refresh();
    // The run occupies the thread of the interface, so painting, the cancel button and Escape get
    // their turn here. Slots, and with them cancel() or closeEvent(), can therefore run before
    // this call returns, and callers must look at isCanceled() afterwards.
    QApplication::processEvents();
}

} // namespace tarvo::app
