/*
 * Drives the grid through filtering, finding, sorting, typing, header clicks, column sizing,
 * rebinding and a speed check, over a small in-memory table model. A test typically hands the
 * model and a column list to setRows, acts on the grid and reads the result back through the
 * grid's own model, so it sees the rows as filtered and sorted. The model gives text for display
 * and typed values for editing, which lets the tests tell sorting by value from sorting by shown
 * text. The tests own the models, and answers to header menus are queued before the menu opens.
 */
#include "support/testing.h"

#include "core/error.h"
#include "ui/grid.h"

#include "preset_answers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>

#include <memory>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

struct Company {
    QString skrot;
    QString nazwa;
    QDate data;
    Decimal kwota;
    bool aktywna = false;
    QByteArray notatka;
};

/// Companies as a store would list them: texts, a date, an amount, a flag and a blob.
class Companies : public QAbstractTableModel {
public:
    explicit Companies(std::vector<Company> rows)
        : rows_(std::move(rows))
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }

    // Dates and amounts come in two forms: formatted text under DisplayRole and the typed value
    // under EditRole. The amount 1234.50 reads "1234,50" on display but stays a Decimal for
    // editing. The flag and the blob are the same for both roles.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const Company& company = rows_[index.row()];
        switch (index.column()) {
        case 0:
            return company.skrot;
        case 1:
            return company.nazwa;
        case 2:
            return role == Qt::DisplayRole ? QVariant(company.data.toString("dd.MM.yyyy")) : QVariant(company.data);
        case 3:
            return role == Qt::DisplayRole ? QVariant(company.kwota.toString(2).replace(u'.', u','))
                                           : QVariant::fromValue(company.kwota);
        case 4:
            return company.aktywna;
        default:
            return company.notatka;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The carriage return makes a caption of two lines, which the column list and auto-size
        // tests rely on. QStringList::value gives an empty string for a section out of range.
        return QStringList{"Skrót", "Nazwa\rfirmy", "Data", "Kwota", "Aktywna", "Notatka"}.value(section);
    }

    static constexpr int columns = 6;

    // Announces a model reset without touching the rows, so attached views start afresh on
    // unchanged data.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    std::vector<Company> rows_;
};

std::vector<Company> sample()
{
    // The order and spelling matter to the tests: Zabrze comes first and contains "ab" without
    // beginning with it, while Abc and Abx share their beginning. A new or moved row changes the
    // expected lists below.
    return {
        {"Zabrze", "Huta \"Pokój\" S.A.", QDate(2024, 1, 5), Decimal::fromUnits(123450, 2), true, {}},
        {"Abc", "ABC & Syn sp. j.", QDate(2023, 12, 31), Decimal(7), false, {}},
        {"Abx", "O'Neill 100% Polska", QDate(2024, 2, 29), Decimal::fromUnits(99, 2), true, {}},
        {"Łódź", "Łódzkie Zakłady", QDate(2022, 6, 1), Decimal(1000), false, {}},
        {"Lublin", "Lubelska Spółdzielnia", QDate(2021, 3, 15), Decimal(-5), true, {}},
        {"Ząbki", "Ząbkowskie Młyny", QDate(2020, 7, 7), Decimal(0), false, {}},
    };
}

// Entries follow the model's column order, and the blob in model column 5 is left out. A field may
// carry a prefix before a dot, which sortExpression drops.
QList<GridColumn> columnsOfCompanies()
{
    return {{"colSkrot", "curFirmy.skrot"}, {"colNazwa", "nazwa"}, {"colData", "curFirmy.data"}, {"colKwota", "kwota"},
        {"colAktywna", "curWysylka.selected"}};
}

// Reads through the grid's model rather than Companies, so the result follows the current filter
// and sort order.
QStringList shown(const QsGrid& grid, int column = 0)
{
    QStringList names;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        names.append(grid.model()->index(row, column).data().toString());
    return names;
}

// Takes the first column of the current row, whichever column is current. Without a current row
// the result is an empty string.
QString current(const QsGrid& grid)
{
    return grid.currentIndex().siblingAtColumn(0).data().toString();
}

TEST(ProportionalWidths, FillTheRoomAfterTheGridOrAColumnChanged)
{
    struct Case {
        QList<int> widths;
        int room;
        int position;
        QList<int> expected;
    };
    // Position 0 scales every column: 100 of 500 becomes 100 * 474 / 500 = 94.8, so 95. Otherwise
    // it is the changed column counted from 1: that column and those left of it stay, and the ones
    // to its right share the rest, so position 1 leaves 374 to split 150:250 into 140 and 234. For
    // the last column, those to its left share instead. Kept columns wider than the room leave 0,
    // and zero widths stay zero.
    const Case cases[] = {
        {{100, 150, 250}, 474, 0, {95, 142, 237}},
        {{100, 150, 250}, 474, 3, {90, 134, 250}},
        {{100, 150, 250}, 474, 1, {100, 140, 234}},
        {{100, 600, 250}, 474, 2, {100, 600, 0}},
        {{0, 0, 0}, 474, 0, {0, 0, 0}},
        {{100, 0, 0}, 474, 1, {100, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proportionalWidths(c.widths, c.room, c.position), c.expected)
            << c.position << " " << c.widths[0] << " " << c.widths[1];
}

class GridTest : public testing::Test {
protected:
    GridTest()
        : companies(sample())
    {
        grid.setRows(&companies, columnsOfCompanies());
    }

    // Declared before the grid, so it is constructed first and destroyed last; the grid never
    // outlives the model it was given.
    Companies companies;
    QsGrid grid;
};

TEST_F(GridTest, FiltersEveryColumnByLiteralTextWithoutRegardToCase)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    // Wildcards and quotes count as plain characters: "%" finds the name that contains it and "*"
    // finds nothing. Dates and amounts match as displayed, with "1234,50" written with a comma,
    // and the flag does not match "true".
    const Case cases[] = {
        {"abc", {"Abc"}},
        {"\"pokój\"", {"Zabrze"}},
        {"o'neill 100%", {"Abx"}},
        {"%", {"Abx"}},
        {"*", {}},
        {"&", {"Abc"}},
        {"ŁÓDZKIE", {"Łódź"}},
        {"29.02", {"Abx"}},
        {"1234,50", {"Zabrze"}},
        {"true", {}},
    };
    for (const Case& c : cases) {
        grid.filter(c.text);
        EXPECT_EQ(shown(grid), c.expected) << c.text;
    }
    // An empty text clears the filter, which brings back all six rows.
    grid.filter("");
    EXPECT_EQ(shown(grid).size(), 6);
    EXPECT_EQ(current(grid), "Zabrze") << "the first row becomes current";
}

TEST_F(GridTest, MatchesOneColumnByContainingBeginningOrEqualling)
{
    // The last argument picks the match: 0 contains, 1 begins with, 2 equals. "ab" is inside
    // Zabrze, so mode 0 lists it and mode 1 drops it.
    grid.filter("ab", "colSkrot", 0);
    EXPECT_EQ(shown(grid), QStringList({"Zabrze", "Abc", "Abx"}));
    grid.filter("ab", "colSkrot", 1);
    EXPECT_EQ(shown(grid), QStringList({"Abc", "Abx"}));
    grid.filter("Ab", "colSkrot", 2);
    EXPECT_EQ(shown(grid), QStringList{});
    // Each filter replaces the one before: the previous call left no rows, yet this one finds Abc.
    grid.filter("Abc", "colSkrot", 2);
    EXPECT_EQ(shown(grid), QStringList{"Abc"});

    EXPECT_ERROR(grid.filter("x", "colSkrot", 3), "GetFilterExpr(): Niepoprawny parametr.");
    EXPECT_ERROR(grid.filter("x", "colNieMa", 0), "colNieMa");
    EXPECT_EQ(shown(grid), QStringList{"Abc"}) << "a failed filter changes nothing";
}

TEST(QsGrid, AColumnOfDataThatCannotBeSearchedFailsTheFilter)
{
    Companies companies(sample());
    QsGrid grid;
    grid.setRows(&companies, columnsOfCompanies() << GridColumn{"colNotatka", "notatka"});
    // Naming a column keeps the blob out of the search, so this filter works. The next one names
    // none, reaches colNotatka and fails, leaving these rows shown.
    grid.filter("Abc", "colSkrot", 2);
    EXPECT_ERROR(grid.filter("x"), "GetFilterExpr(): Niewłaściwy typ danych.");
    EXPECT_EQ(shown(grid), QStringList{"Abc"});
}

TEST(QsGrid, WithoutRowsFilteringAndFindingFail)
{
    QsGrid grid;
    // Even the empty text, which otherwise clears a filter, is an error while the grid has no
    // rows.
    EXPECT_ERROR(grid.filter(""), "Filter(): CursorAdapter nie znaleziony.");
    EXPECT_ERROR(grid.find("a", "", 0), "Find(): CursorAdapter nie został znaleziony.");
}

TEST_F(GridTest, FindMovesToTheFirstMatchInTheCurrentOrder)
{
    grid.sortRows("colSkrot", "Desc");
    // In descending order Abx stands above Abc, so it is the first match; a search in the model's
    // order would stop at Abc. Zabrze only contains the text and is passed over.
    EXPECT_TRUE(grid.find("ab", "colSkrot", 1));
    EXPECT_EQ(current(grid), "Abx");
    EXPECT_FALSE(grid.find("Warszawa", "", 0));
    EXPECT_EQ(current(grid), "Abx");
}

TEST_F(GridTest, SortsTextsInThePolishOrderAndAmountsAsNumbers)
{
    grid.sortRows("colSkrot", "Asc");
    // Ł has a higher code point than Z, so a plain comparison would put Łódź last instead of after
    // Lublin.
    EXPECT_EQ(shown(grid), QStringList({"Abc", "Abx", "Lublin", "Łódź", "Zabrze", "Ząbki"}));
    grid.sortRows("colKwota", "Desc");
    // By value the order is 1234.50, 1000, 7, 0.99, 0, -5. Compared as text, "7,00" would come
    // before "1234,50".
    EXPECT_EQ(shown(grid), QStringList({"Zabrze", "Łódź", "Abc", "Abx", "Ząbki", "Lublin"}));
    grid.sortRows("colData", "Asc");
    // The earliest date is 07.07.2020. Sorted by shown text, 01.06.2022 would come first and Łódź
    // would lead.
    EXPECT_EQ(shown(grid).first(), "Ząbki");
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_ERROR(grid.sortRows("colNieMa", "Asc"), "colNieMa");
}

TEST_F(GridTest, GivesSortExpressionsAndTheColumnListInDisplayOrder)
{
    EXPECT_EQ(grid.sortExpression("colAktywna"), "selected");
    EXPECT_EQ(grid.sortExpression("colNazwa"), "nazwa");
    EXPECT_ERROR(grid.sortExpression("colNieMa"), "GetSortExpr(): Błąd podczas generowania wyrażenia sortowania.\r");

    // Moves Nazwa in front of Skrót on screen while the model's columns stay put, so the list must
    // follow the visual order. With true it also starts with an entry of empty name for all
    // columns, making 5 + 1 = 6.
    grid.horizontalHeader()->moveSection(1, 0);
    const QList<ColumnEntry> list = grid.columnList(true);
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list[0].caption, "(Wszystkie)");
    EXPECT_EQ(list[0].name, "");
    EXPECT_EQ(list[1].caption, "Nazwa firmy");
    EXPECT_EQ(list[1].name, "colNazwa");
    EXPECT_EQ(list[2].field, "curFirmy.skrot");
    EXPECT_EQ(grid.columnList(false).size(), 5);
}

TEST(QsGrid, TypingSearchesTheFirstColumnByItsBeginning)
{
    Companies companies(sample());
    QWidget window;
    // Qt's default tab order follows the order of creation, so the edits made before and after the
    // grid are its neighbours when Left and Right move the focus.
    auto* before = new QLineEdit(&window);
    auto* gridInWindow = new QsGrid(&window);
    QsGrid& grid = *gridInWindow;
    grid.setRows(&companies, columnsOfCompanies());
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(&grid);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    // hasFocus is true only in the active window, so the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.setFocus();
    // Filtering makes the first row current, which gives the typing checks a known start at
    // Zabrze.
    grid.filter("");

    QTest::keyClicks(&grid, "Ab");
    EXPECT_EQ(current(grid), "Zabrze") << "the search is off";
    grid.setCanSearch(true);
    QTest::keyClicks(&grid, "Ab");
    EXPECT_EQ(current(grid), "Abc");
    EXPECT_EQ(grid.searchText(), "Ab");
    QTest::keyClicks(&grid, "x");
    EXPECT_EQ(current(grid), "Abx");
    // No text begins with "Abxq", so the key is dropped: both the current row and the search text
    // stay at Abx.
    QTest::keyClicks(&grid, "q");
    EXPECT_EQ(current(grid), "Abx");
    EXPECT_EQ(grid.searchText(), "Abx");

    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(grid.searchText(), "Abx");
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_TRUE(before->hasFocus());
    grid.setFocus();

    // The letter travels as the event's text, with no key code of its own. sendEvent delivers at
    // once and takes no ownership, so the event can live on the stack. The search text is empty
    // afterwards, and the Z that follows starts a new search rather than extending Abx.
    QKeyEvent polish(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "ł");
    QApplication::sendEvent(&grid, &polish);
    EXPECT_EQ(grid.searchText(), "");
    QTest::keyClicks(&grid, "Z");
    EXPECT_EQ(grid.searchText(), "Z");
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.searchText(), "");
}

/// A list window that records what its grid asked of it.
class ListWindow : public QWidget, public GridHost {
public:
    bool canSort() const override { return sorting; }
    bool canFilter() const override { return filtering; }
    bool sort(const QString& column, const QString& order) override
    {
        // Only records the call and leaves the rows alone, so the header has no sorting to
        // indicate even though the result is true.
        calls.append("sort " + column + " " + order);
        return true;
    }
    bool filter(const QString& text, const QString& column) override
    {
        calls.append("filter " + text + "|" + column);
        return true;
    }
    bool filterClear() override
    {
        calls.append("filterClear");
        return true;
    }

    bool sorting = true;
    bool filtering = false;
    QStringList calls;
};

TEST(QsGrid, HeaderClicksAndTheHeaderMenuActOnTheWindow)
{
    Companies companies(sample());
    ListWindow window;
    auto* grid = new QsGrid(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(grid);
    grid->setRows(&companies, columnsOfCompanies());
    window.resize(600, 300);
    window.show();
    QHeaderView* header = grid->horizontalHeader();
    // Five pixels inside the second column, in viewport coordinates, so the click and the menu
    // requests both concern colNazwa.
    const QPoint second(header->sectionViewportPosition(1) + 5, 5);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(window.calls, QStringList{"sort colNazwa "});
    EXPECT_FALSE(header->isSortIndicatorShown()) << "the window did not sort";

    PresetAnswers answers;
    emit header->customContextMenuRequested(second);
    EXPECT_TRUE(answers.menus.isEmpty()) << "no header menu named";
    grid->setRightClickHeaderMenu(gridHeaderMenu);
    // One choice for each of the two menus to come; the empty one dismisses its menu. The second
    // menu therefore adds no call, and the descending sort is still the last one recorded.
    answers.choose("Sortuj malejąco").choose("");
    emit header->customContextMenuRequested(second);
    // Swapping the flags between the menus shows that the enabled items follow the window's state
    // at the time each menu opens.
    window.sorting = false;
    window.filtering = true;
    emit header->customContextMenuRequested(second);
    EXPECT_EQ(window.calls.last(), "sort colNazwa Desc");
    ASSERT_EQ(answers.menus.size(), 2);
    EXPECT_EQ(answers.menus[0],
        QStringList({"Sortuj rosnąco", "Sortuj malejąco", "-", "Znajdź... (wyłączone)", "Pokaż wszystko (wyłączone)"}));
    EXPECT_EQ(answers.menus[1],
        QStringList({"Sortuj rosnąco (wyłączone)", "Sortuj malejąco (wyłączone)", "-", "Znajdź...", "Pokaż wszystko"}));
}

TEST(QsGrid, ColumnsKeepFillingTheWidth)
{
    Companies companies(sample());
    QsGrid grid;
    grid.setRows(&companies, columnsOfCompanies());
    grid.resize(500, 200);
    grid.show();
    grid.setAutoResizeColumns(true);
    const auto total = [&] {
        int sum = 0;
        for (int i = 0; i < grid.horizontalHeader()->count(); ++i)
            sum += grid.horizontalHeader()->sectionSize(i);
        return sum;
    };
    // Sections have whole-pixel widths, so rounding may leave the sum a few pixels off the
    // viewport.
    EXPECT_NEAR(total(), grid.viewport()->width(), 3);
    grid.resize(800, 200);
    EXPECT_NEAR(total(), grid.viewport()->width(), 3);
    const int first = grid.horizontalHeader()->sectionSize(0);
    grid.horizontalHeader()->resizeSection(1, 300);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), first) << "columns left of the changed one keep their widths";
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 300);
    EXPECT_NEAR(total(), grid.viewport()->width(), 3);
}

TEST(QsGrid, ColumnsStartInProportionToTheirShares)
{
    // A column of long descriptions beside short ones: an even split would cut its texts off.
    Companies companies(sample());
    QsGrid grid;
    grid.setAutoResizeColumns(true);
    grid.resize(800, 200);
    grid.show();
    grid.setRows(&companies,
        {{"colSkrot", "curFirmy.skrot", 2}, {"colNazwa", "nazwa", 6}, {"colData", "curFirmy.data", 2},
            {"colKwota", "kwota"}, {"colAktywna", "curWysylka.selected"}});
    const QHeaderView* header = grid.horizontalHeader();
    // The shares are 2 + 6 + 2 + 1 + 1 = 12, as a column given no share counts as 1. A viewport of
    // 780 pixels would make a unit 65 and the widths 130, 390, 130, 65 and 65.
    const double unit = grid.viewport()->width() / 12.0;
    const double expected[] = {2 * unit, 6 * unit, 2 * unit, unit, unit};
    for (int column = 0; column < 5; ++column)
        EXPECT_NEAR(header->sectionSize(column), expected[column], 3) << column;
    // A list read again resets its rows, which leaves the proportions as they were.
    companies.reset();
    for (int column = 0; column < 5; ++column)
        EXPECT_NEAR(header->sectionSize(column), expected[column], 3) << "after a reset " << column;
}

TEST_F(GridTest, FitsAColumnToItsWidestShownTextOrItsCaption)
{
    QHeaderView* header = grid.horizontalHeader();
    const QFontMetrics cells(grid.font());
    const auto widest = [&](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, cells.horizontalAdvance(text));
        return width;
    };
    const QStringList names{"Huta \"Pokój\" S.A.", "ABC & Syn sp. j.", "O'Neill 100% Polska", "Łódzkie Zakłady",
        "Lubelska Spółdzielnia", "Ząbkowskie Młyny"};
    grid.columnAutoSize("colNazwa");
    EXPECT_EQ(header->sectionSize(1), widest(names) + 4);

    // Only the rows shown count; a caption of two lines is as wide as its wider line.
    grid.filter("Abc", "colSkrot", 1);
    grid.columnAutoSize("colNazwa");
    // The caption is measured in the header's font and the cells in the grid's, since the two may
    // differ.
    const int caption =
        std::max(header->fontMetrics().horizontalAdvance("Nazwa"), header->fontMetrics().horizontalAdvance("firmy"));
    EXPECT_EQ(header->sectionSize(1), std::max(cells.horizontalAdvance("ABC & Syn sp. j."), caption) + 4);
    grid.filter("Abx", "colSkrot", 1);
    grid.columnAutoSize("colSkrot");
    EXPECT_EQ(header->sectionSize(0),
        std::max(cells.horizontalAdvance("Abx"), header->fontMetrics().horizontalAdvance("Skrót")) + 4);

    const int before = header->sectionSize(2);
    // Unlike sorting or filtering by an unknown column, this is no error and leaves the width
    // alone.
    grid.columnAutoSize("colNieMa");
    EXPECT_EQ(header->sectionSize(2), before);
}

TEST(QsGrid, LetsGoOfItsRowsAndTakesThemAgain)
{
    auto companies = std::make_unique<Companies>(sample());
    QsGrid grid;
    grid.setRows(companies.get(), columnsOfCompanies());
    grid.dataBind(false);
    EXPECT_FALSE(grid.isBound());
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_THROW(grid.find("Abc", "colSkrot", 1), Error) << "no rows while let go";
    grid.dataBind(true);
    ASSERT_TRUE(grid.isBound());
    EXPECT_EQ(grid.model()->rowCount(), 6);
    EXPECT_EQ(grid.sortExpression("colData"), "data") << "the columns come back bound as they were";
    EXPECT_TRUE(grid.find("Abc", "colSkrot", 1));

    // Rows that went while the grid held none are not taken again.
    grid.dataBind(false);
    // This resets the unique_ptr and so destroys the model; it is not Companies::reset, which only
    // signals.
    companies.reset();
    grid.dataBind(true);
    EXPECT_FALSE(grid.isBound());
}

TEST(QsGrid, PlacesAFooterUnderAColumn)
{
    Companies companies(sample());
    QWidget window;
    auto* grid = new QsGrid(&window);
    grid->setRows(&companies, columnsOfCompanies());
    grid->setGeometry(20, 30, 500, 200);
    const int widths[] = {100, 150, 80, 60, 50};
    for (int column = 0; column < 5; ++column)
        grid->horizontalHeader()->resizeSection(column, widths[column]);
    auto* footer = new QLineEdit(&window);
    footer->setGeometry(0, 0, 40, 22);
    window.show();

    grid->syncFooter("colData", footer);
    // colData starts after 100 + 150 = 250 pixels, counted from the viewport inside the grid's
    // frame. The footer overlaps the grid's bottom edge by one pixel, is two pixels wider than the
    // column (80 + 2) and keeps its height.
    EXPECT_EQ(footer->geometry(), QRect(20 + grid->viewport()->x() + 250, 30 + 200 - 1, 82, 22));
    grid->syncFooter("colNieMa", footer);
    grid->syncFooter("colSkrot", nullptr);
    EXPECT_EQ(footer->x(), 20 + grid->viewport()->x() + 250) << "nothing moves without a column or a footer";
}

TEST(QsGrid, StaysQuickAtAHundredThousandRows)
{
    std::vector<Company> many;
    many.reserve(100000);
    // 7919 shares no factor with 100000, so the names are all different and come in scattered
    // order, leaving the sort real work to do.
    for (int i = 0; i < 100000; ++i)
        many.push_back({QString("Firma %1").arg((i * 7919) % 100000, 6, 10, QChar('0')), QString("Spółka nr %1").arg(i),
            QDate(2020, 1, 1).addDays(i % 1000), Decimal(i), i % 2 == 0, {}});
    Companies companies(std::move(many));
    QsGrid grid;
    grid.setRows(&companies, columnsOfCompanies());
    grid.resize(800, 600);
    grid.show();

    QElapsedTimer clock;
    clock.start();
    grid.sortRows("colSkrot", "Asc");
    const qint64 sorting = clock.restart();
    grid.filter("nr 99");
    // Handles the events the filter left pending, so their cost counts towards its time.
    QApplication::processEvents();
    const qint64 filtering = clock.elapsed();
    // The numbers beginning with 99 are 99 itself, 990 to 999, 9900 to 9999 and 99000 to 99999: 1
    // + 10 + 100 + 1000 = 1111.
    EXPECT_EQ(grid.model()->rowCount(), 1111);
    const QStringList names = shown(grid);
    // Filtering must keep the earlier sort. Plain comparison is enough here because the numbers
    // are padded to six digits.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Generous bounds: they catch a list that has turned slow, not a busy machine.
    EXPECT_LT(sorting, 3000);
    EXPECT_LT(filtering, 3000);
    std::cout << "sort: " << sorting << " ms, filter: " << filtering << " ms\n";
}

} // namespace
} // namespace tarvo::ui
