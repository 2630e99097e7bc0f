// The run marks every chosen declaration in its log before it goes on to the next, so that the summary and the
// report say what became of each, also after a stop or a failure.
#include "app/wizards/list_run_wizard.h"

#include "app/efiling/dlgtxtpreview.h"
#include "core/clock.h"
#include "ui/boxes.h"

#include <QHBoxLayout>

namespace tarvo::app {

// Leads the user through four pages: the list, the start page, the progress and the summary.
// next() leaves the list through selectDoc() and the start page through prepare(), then shows the
// progress page, runs everything in runAll() and ends on the summary. What ties the steps together
// is the log of each row: runAll() empties it, runOne() fills it, a failing finish() corrects it,
// and both the totals and report() are taken from it.
ListRunWizard::ListRunWizard(const QString& name, const Workspace& workspace, RunTexts texts, QWidget* parent)
    : ListRunWizard(name, std::make_unique<OwnedContext>(workspace), std::move(texts), parent)
{
}

// The context is made on the heap before the frame that refers to it, and the wizard keeps it for its whole life.
ListRunWizard::ListRunWizard(const QString& name, std::unique_ptr<OwnedContext> owned, RunTexts texts, QWidget* parent)
    : BatchWizard(name, owned->context, parent)
    , owned_(std::move(owned))
    , texts_(std::move(texts))
{
    setWindowTitle(texts_.title);
    addListPage(texts_.listHeading);
    listLayout_ = new QVBoxLayout;
    // The list page has to be the first one added and be laid out by a QVBoxLayout, since it is
    // fetched here as widget 0.
    qobject_cast<QVBoxLayout*>(pages()->widget(0)->layout())->addLayout(listLayout_);

    QVBoxLayout* start = addPage(QStringLiteral("pagStart"), texts_.heading);
    auto* counts = new QGridLayout;
    toRun_ = addCount(*counts, texts_.countCaption);
    counts->setColumnStretch(2, 1);
    start->addLayout(counts);
    startLayout_ = new QVBoxLayout;
    start->addLayout(startLayout_);
    start->addStretch();

    addProgressPage(texts_.heading);

    QVBoxLayout* summary = addPage(QStringLiteral("pagRaport"), texts_.heading + QStringLiteral(" - podsumowanie"));
    auto* totals = new QGridLayout;
    summarySelected_ = addCount(*totals, QStringLiteral("Liczba wybranych deklaracji:"));
    summaryDone_ = addCount(*totals, texts_.done);
    summarySkipped_ = addCount(*totals, texts_.skipped);
    summaryFailed_ = addCount(*totals, QStringLiteral("Liczba deklaracji, przy których wystąpił błąd:"));
    totals->setColumnStretch(2, 1);
    summary->addLayout(totals);
    auto* report = new ui::QsButton(QStringLiteral("Wyświetl &raport"));
    connect(report, &QPushButton::clicked, this, [this] { genReport(); });
    auto* reportRow = new QHBoxLayout;
    reportRow->addWidget(report);
    reportRow->addStretch();
    summary->addLayout(reportRow);
    summary->addStretch();
    // Comes last because it needs the pages and the buttons' frame in place. Within a constructor
    // the call reaches this class's own showPage(), not that of a derived wizard.
    showPage(1);
}

// Counts the choice anew each time the list page is left, so going back and choosing differently
// also updates the number on the start page. With nothing chosen the user gets a message and stays
// on the list.
bool ListRunWizard::selectDoc()
{
    docSelected_ = int(list().chosenRows().size());
    if (docSelected_ == 0) {
        messageBox(QStringLiteral("Wybierz jakieś deklaracje."), texts_.noneChosen);
        return false;
    }
    toRun_->setText(groupedCount(docSelected_));
    return true;
}

void ListRunWizard::showPage(int page)
{
    switch (page) {
    case 1:
        setButtons(false, true, QStringLiteral("&Dalej"), QStringLiteral("Anuluj"));
        break;
    case 2:
        setButtons(true, true, texts_.runCaption, QStringLiteral("Anuluj"));
        break;
    case 3:
        setButtons(false, false, texts_.runCaption, QStringLiteral("Anuluj"));
        break;
    // The summary takes its numbers from the counters, so runAll() must have finished before this
    // page is shown.
    default:
        setButtons(false, false, texts_.runCaption, QStringLiteral("Zamknij"));
        summarySelected_->setText(groupedCount(docSelected_));
        summaryDone_->setText(groupedCount(docDone_));
        summarySkipped_->setText(groupedCount(docSkipped_));
        summaryFailed_->setText(groupedCount(docFailed_));
        break;
    }
    // Pages are numbered from 1 here but from 0 in the page widget: page 4 is index 3.
    pages()->setCurrentIndex(page - 1);
    refresh();
}

// A false from selectDoc() or prepare() leaves the page as it is. On the progress and summary
// pages neither branch applies, so the call does nothing there.
void ListRunWizard::next()
{
    if (activePage() == 1 && selectDoc()) {
        showPage(2);
    } else if (activePage() == 2 && prepare()) {
        showPage(3);
        runAll();
        showPage(4);
    }
}

void ListRunWizard::prev()
{
    if (activePage() == 2)
        showPage(1);
}

void ListRunWizard::runAll()
{
    setCanceled(false);
    setIgnoreErrors(false);
    progressStart(texts_.progress);
    // The choice is taken once, so that clearing the logs, correcting them after a failed finish()
    // and counting them all go over the same rows.
    const QList<int> chosen = list().chosenRows();
    // An entry left from an earlier run would be counted again; a row that still has an empty
    // entry at the end was not reached.
    for (int row : chosen)
        list().at(row).log = {};
    eachChosen(int(chosen.size()), texts_.failure, texts_.goOn, [this](RunListRow& shown) { runOne(shown); });
    try {
        finish();
    } catch (...) {
        const QString message = ui::currentErrorMessage();
        errorBox(texts_.failure, {}, message);
        // Nothing of the run was kept: what each declaration's log says did not come about.
        for (int row : chosen)
            if (list().at(row).log.logresult == 1)
                list().at(row).log = {now(), -1, (QStringLiteral("Błąd: ") + message).left(254)};
    }
    // Each comparison adds 0 or 1. Five chosen rows logged 1, 1, 0 with a text, -1 and not at all
    // give 2 done, 1 skipped and 1 failed; the fifth is in none of these, so after a stop the
    // three can add up to less than docSelected_.
    docDone_ = docSkipped_ = docFailed_ = 0;
    for (int row : chosen) {
        const efiling::LogEntry& log = list().at(row).log;
        docDone_ += log.logresult == 1;
        docSkipped_ += log.logresult == 0 && !log.logdescr.isEmpty();
        docFailed_ += log.logresult == -1;
    }
    progressFinish(texts_.heading + QStringLiteral(" zakończone."));
}

// The lines follow the rows chosen at the moment of the call, while the totals are those stored by
// selectDoc() and runAll(), so the two agree only as long as the choice is not changed after the
// run.
QString ListRunWizard::report() const
{
    QStringList lines{
        texts_.title, QStringLiteral("Data: ") + now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), {}};
    for (int row : list().chosenRows())
        lines.append(reportLine(list().at(row)));
    lines.append(QString());
    lines.append(QStringLiteral("Liczba wybranych deklaracji: ") + QString::number(docSelected_));
    lines.append(texts_.done + u' ' + QString::number(docDone_));
    lines.append(texts_.skipped + u' ' + QString::number(docSkipped_));
    lines.append(QStringLiteral("Liczba deklaracji, przy których wystąpił błąd: ") + QString::number(docFailed_));
    return lines.join(QStringLiteral("\r\n"));
}

void ListRunWizard::genReport()
{
    DlgTxtPreview viewer(this);
    viewer.displayTxt(report());
    viewer.showModal();
}

} // namespace tarvo::app
