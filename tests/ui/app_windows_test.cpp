/*
 * Drives real panels, windows and the main toolbar without a user, and checks what they show,
 * store and return. A small panel over a three-row model stands in for a list window, and
 * PresetAnswers deals with the dialogs that open on the way. Those calls block until their dialog
 * closes, so an answer has to be queued before the call that needs it, and answers are used up in
 * queue order. Windows come from QsForm::create and end with release() and then settle(), which
 * must run before the options they store are read back.
 */
#include "support/testing.h"

#include "core/options.h"
#include "printing/printers.h"
#include "ui/app_windows.h"
#include "ui/error_dialog.h"
#include "ui/small_dialogs.h"

#include "preset_answers.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

/// The companies panel in small: a list of short names and names.
class CompaniesPanel : public Pan {
public:
    CompaniesPanel()
        : Pan("panFirmy")
    {
        setWindowTitle("Firmy");
        model.setHorizontalHeaderLabels({"Skrót", "Nazwa firmy"});
        // The rows are deliberately out of order. Ascending by short name gives Abc, Łódź, Zabrze
        // only under Polish collation, because by code point Ł would come after Z. The quotes,
        // ampersand and percent sign check that filter and export take them literally.
        for (const auto& [skrot, nazwa] : std::vector<std::pair<QString, QString>>{
                 {"Zabrze", "Huta \"Pokój\""}, {"Abc", "ABC & Syn"}, {"Łódź", "Łódzkie 100%"}})
            model.appendRow({new QStandardItem(skrot), new QStandardItem(nazwa)});
        auto* grid = new QsGrid;
        // The first name of each pair is the one that sort() and filter() accept, as in
        // "colNazwa".
        grid->setRows(&model, {{"colSkrot", "curFirmy.skrot"}, {"colNazwa", "curFirmy.nazwa_firmy"}});
        listing().setGrid(grid);
        setCentralWidget(grid);
        setCanSort(true);
        setCanFilter(true);
    }

    // Records the target instead of opening a panel, so that a test can compare the order of
    // requests.
    void navigate(const QString& target) override { navigated.append(target); }

    QStringList shown() const
    {
        QStringList names;
        // Reads through the grid's own model and not the member below, so the names come in the
        // sorted and filtered order that the user sees.
        for (int row = 0; row < listing().grid()->model()->rowCount(); ++row)
            names.append(listing().grid()->model()->index(row, 0).data().toString());
        return names;
    }

    // The qualified call matters: an unqualified listing() would find this overload again and
    // recurse without end. The cast is needed because the base accessor is called on a non-const
    // panel.
    GridListing& listing() const { return const_cast<CompaniesPanel*>(this)->Pan::listing(); }

    QStandardItemModel model;
    QStringList navigated;
};

void settle()
{
    // No event loop runs between a test's statements, so deferred deletions would stay pending.
    // The null receiver carries them out for every object.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Pan, HeaderClicksSortUpThenDownThenUp)
{
    // The QPointer turns null once settle() has deleted the panel, instead of dangling.
    QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
    panel->show();
    QHeaderView* header = panel->listing().grid()->horizontalHeader();
    const QPoint first(header->sectionViewportPosition(0) + 5, 5);
    QStringList orders;
    for (int click = 0; click < 3; ++click) {
        // A header is a scroll area, so its mouse events belong to the viewport and not to the
        // header widget itself.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, first);
        orders.append(panel->listing().sortOrder() + ":" + panel->shown().join(","));
    }
    EXPECT_EQ(orders, QStringList({"Asc:Abc,Łódź,Zabrze", "Desc:Zabrze,Łódź,Abc", "Asc:Abc,Łódź,Zabrze"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    panel->release();
    settle();
}

TEST(Pan, SortsByTheDialogsChoiceAndCancellingChangesNothing)
{
    QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
    PresetAnswers answers;
    answers.press("Anuluj");
    // Called without a column, sort() asks through its dialog; a cancelled dialog gives false and
    // leaves the sort column unset.
    EXPECT_FALSE(panel->sort({}));
    EXPECT_EQ(panel->listing().sortColumn(), "");

    answers.then([](QDialog& dialog) {
        auto& sort = dynamic_cast<DlgSort&>(dialog);
        // With nothing sorted yet, the first column is offered.
        EXPECT_EQ(sort.columnName(), "colSkrot");
        sort.setColumnName("colNazwa");
        // Order 2 is descending. By full name that puts Łódzkie first, then Huta, then ABC, which
        // shown() lists by short name as Łódź, Zabrze, Abc.
        sort.setSortOrder(2);
        PresetAnswers::pressButton(dialog, "Sortuj");
    });
    EXPECT_TRUE(panel->sort({}));
    EXPECT_EQ(panel->shown(), QStringList({"Łódź", "Zabrze", "Abc"}));

    answers.then([](QDialog& dialog) {
        auto& sort = dynamic_cast<DlgSort&>(dialog);
        EXPECT_EQ(sort.columnName(), "colNazwa") << "the sorted column is offered";
        EXPECT_EQ(sort.sortOrder(), 2);
        dialog.close();
    });
    EXPECT_FALSE(panel->sort({}));
    answers.then([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<DlgErrorBox&>(dialog).title(), "Wystąpił błąd podczas sortowania.");
        EXPECT_THAT(dynamic_cast<DlgErrorBox&>(dialog).details().toStdString(), testing::HasSubstr("colNieMa"));
        PresetAnswers::pressButton(dialog, "Zamknij");
    });
    // With the column given, no choice is asked for. The unknown name ends in an error box whose
    // details contain it, and in false.
    EXPECT_FALSE(panel->sort("colNieMa", "Asc"));
    EXPECT_EQ(answers.shown.last(), "Komunikat") << "the failure is reported";
    panel->release();
    settle();
}

TEST(Pan, FiltersThroughTheSearchDialogAndMarksItsTitle)
{
    QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
    PresetAnswers answers;
    answers.then([](QDialog& dialog) {
        // The trailing spaces are dropped, as the filter text read back below is "100%". The
        // percent sign is no wildcard: only the full name "Łódzkie 100%" contains it.
        dialog.findChild<QsTextBox*>()->setText("100%  ");
        PresetAnswers::pressButton(dialog, "Znajdź");
    });
    EXPECT_TRUE(panel->filter({}));
    EXPECT_EQ(panel->shown(), QStringList{"Łódź"});
    EXPECT_EQ(panel->listing().filterText(), "100%");
    EXPECT_EQ(panel->title()->text(), "Firmy (filtr)");

    answers.then([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<DlgFindAll&>(dialog).searchText(), "100%");
        dialog.close();
    });
    EXPECT_FALSE(panel->filter({}));
    EXPECT_EQ(panel->shown(), QStringList{"Łódź"}) << "the close box changes nothing";

    answers.press("Pokaż wszystko");
    EXPECT_TRUE(panel->filter({}));
    EXPECT_EQ(panel->shown().size(), 3);
    EXPECT_EQ(panel->title()->text(), "Firmy");

    // With the text given, no dialog opens. The match ignores case and keeps the quotes, so
    // "pokój" in quotes finds Huta "Pokój".
    EXPECT_TRUE(panel->filter("\"pokój\"", "colNazwa"));
    EXPECT_EQ(panel->shown(), QStringList{"Zabrze"});
    EXPECT_TRUE(panel->filterClear());
    EXPECT_EQ(panel->shown().size(), 3);
    EXPECT_EQ(panel->title()->text(), "Firmy");

    panel->setCanFilter(false);
    EXPECT_FALSE(panel->filter("x"));
    panel->release();
    settle();
}

TEST(Pan, ExportsItsListToTheClipboardWithAHeaderLine)
{
    QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
    // The letter a occurs in Zabrze and, ignoring case, in Abc, but nowhere in the row of Łódź, so
    // the export below holds two rows.
    panel->filter("a", "");
    EXPECT_TRUE(panel->exportList());
    // The header line reads Skrot without its accent, so it does not repeat the model's label
    // Skrót; it agrees with the field names given to setRows().
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(), "Skrot\tNazwa firmy\r\nZabrze\tHuta \"Pokój\"\r\nAbc\tABC & Syn\r\n");
    panel->setExportFlag(false);
    EXPECT_FALSE(panel->exportList());
    panel->release();
    settle();
}

TEST(Pan, KeepsItsPrintSettingsButNoPosition)
{
    // Stored before the panel is created, since the panel must already have it right after
    // creation.
    Options("panFirmy").set("PrintSettings", "HP,A4,1");
    QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
    EXPECT_EQ(panel->printSettings(), "HP,A4,1");
    panel->release();
    settle();
    EXPECT_EQ(Options("panFirmy").get("Position"), "");
    EXPECT_EQ(Options("panFirmy").get("PrintSettings"), "HP,A4,1") << "a printer that is gone keeps what was stored";
}

TEST(Pan, KeepsItsPrintSettingsOverTheDefaultPrinterWithoutThePageChoice)
{
    const QString printer = printing::getDefaultPrinter(printing::systemPrinters());
    // Each pair holds the settings given to the open panel and those stored once it is gone. In
    // the second, the empty places are filled from 9,15,1,1,1,1 while the given 2 and 3 stay in
    // their positions, and the last three values, 0,2,5, are not stored.
    for (const auto& [open, kept] : std::initializer_list<std::pair<QString, QString>>{
             {"", printer + ",9,15,1,1,1,1"},
             {printer + ",,,2,,3,,0,2,5", printer + ",9,15,2,1,3,1"},
         }) {
        // Clears what the previous round or another test stored under the same panel name.
        Options("panFirmy").set("PrintSettings", "");
        QPointer<CompaniesPanel> panel = QsForm::create<CompaniesPanel>();
        panel->setPrintSettings(open);
        panel->release();
        settle();
        EXPECT_EQ(Options("panFirmy").get("PrintSettings"), kept);
    }
}

TEST(Frm, SpeaksThroughTheApplicationsDialogs)
{
    QPointer<Frm> window = QsForm::create<Frm>("frmFirma");
    PresetAnswers answers;
    // One answer for each of the three calls below, in their order. Closing the error box counts
    // as Cancel.
    answers.press("Zamknij").press("Tak").press("Zamknij");
    window->messageBox("Zapisano.");
    EXPECT_TRUE(window->questionBox("Czy usunąć?"));
    EXPECT_EQ(window->errorBox("Wystąpił błąd podczas zapisu.", "", "Save(): x"), ErrorAction::Cancel);
    EXPECT_EQ(answers.shown, QStringList({"Komunikat", "Komunikat", "Komunikat"}));
    window->release();
    settle();
}

TEST(TbrMain, NavigatesBetweenThePanels)
{
    QPointer<CompaniesPanel> window = QsForm::create<CompaniesPanel>();
    TbrMain bar(*window);
    QStringList captions;
    // Triggering an action reaches the window's navigate() at once, so captions and targets are
    // gathered in the same toolbar order.
    for (QAction* action : bar.actions())
        if (!action->isSeparator()) {
            captions.append(action->text());
            action->trigger();
        }
    EXPECT_EQ(captions, QStringList({"Start", "Deklaracje", "Firmy", "Formularze", "Wysyłka"}));
    EXPECT_EQ(window->navigated, QStringList({"panStart", "panDeklaracje", "panFirmy", "panFormularze", "panWysylka"}));
    window->release();
    settle();
}

} // namespace
} // namespace tarvo::ui
