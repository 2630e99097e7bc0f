/*
 * Checks how a search over rows is built, compared and shown to the user. A control makes a
 * SearchCondition from its source and the typed text, the condition tests a row by the field's
 * displayed form, and findSearchText() gives the span that searchShow() then selects. Number masks
 * matter at both ends: the comparison leaves out thousands separators, while the selection has to
 * include them.
 */
#include "support/testing.h"

#include "ui/combo_box.h"
#include "ui/search_members.h"
#include "ui/text_box.h"

#include <QLineEdit>

namespace tarvo::ui {
namespace {

// Unused places become blanks, so the result is as wide as the mask: 1234.5 in "999,999.99" gives
// two blanks and "1,234.50". A minus sign needs a place too, so -12 fits "9999" but -1234 does
// not, and a number that does not fit turns into asterisks.
TEST(MaskedNumber, FillsTheDigitPlacesFromTheRight)
{
    const struct {
        Decimal value;
        const char* mask;
        const char* shown;
    } cases[] = {
        {Decimal::fromUnits(12345, 1), "999,999.99", "  1,234.50"},
        {Decimal::fromUnits(5, 1), "999.99", "  0.50"},
        {Decimal(1234567), "9,999,999", "1,234,567"},
        {Decimal(-12), "9999", " -12"},
        {Decimal(-1234), "9999", "****"},
        {Decimal(12345), "999", "***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskedNumber(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.shown)) << c.mask;
}

// The field is lower-cased but the text is not, so callers must pass lower case: "o'b" meets
// O'Brien and "O'B" does not. The field name may have a table prefix and any case. A logical field
// or an unknown one gives an invalid QVariant, which is not the same as false.
TEST(SearchCondition, ComparesTheFieldAsTheUserSeesIt)
{
    const RowList rows(
        {QStringLiteral("nazwa"), QStringLiteral("data"), QStringLiteral("kwota"), QStringLiteral("aktywny")},
        {{QStringLiteral("Kowalski O'Brien"), QDate(2023, 1, 31), QVariant::fromValue(Decimal::fromUnits(12345, 1)),
            true}});
    using Mode = SearchCondition::Mode;
    const struct {
        const char* field;
        const char* text;
        Mode mode;
        QVariant meets;
    } cases[] = {
        {"c_firma.nazwa", "o'b", Mode::Contains, true},
        {"nazwa", "O'B", Mode::Contains, false}, // the text is not lower-cased
        {"nazwa", "kow*ski", Mode::Contains, true},
        {"nazwa", "k?walski", Mode::Contains, true},
        {"nazwa", "kow", Mode::BeginsWith, true},
        {"nazwa", "alski", Mode::BeginsWith, false},
        {"nazwa", "k*", Mode::BeginsWith, false}, // wildcards only where the field contains the text
        {"DATA", "31.01", Mode::BeginsWith, true},
        {"data", "01.2023", Mode::Contains, true},
        {"kwota", "1234.5", Mode::BeginsWith, true},
        {"kwota", "1,234", Mode::Contains, false}, // thousands separators are left out
        {"aktywny", "t", Mode::Contains, QVariant()},
        {"nip", "1", Mode::Contains, QVariant()},
    };
    for (const auto& c : cases) {
        const SearchCondition condition{
            QString::fromLatin1(c.field), QString::fromLatin1(c.text), c.mode, QStringLiteral("999,999.99")};
        EXPECT_EQ(condition(rows, 0), c.meets) << c.field << " " << c.text;
    }
}

TEST(SearchCondition, IsMadeOnlyForATextAKnownModeAndAField)
{
    QsTextBox box;
    box.setControlSource(QStringLiteral("c_firma.nazwa"));
    EXPECT_FALSE(box.searchExpr({}));
    ASSERT_TRUE(box.searchExpr(QStringLiteral("a")));
    EXPECT_EQ(box.searchExpr(QStringLiteral("a"))->mode, SearchCondition::Mode::Contains);
    box.setSearchMode(1);
    EXPECT_EQ(box.searchExpr(QStringLiteral("a"))->mode, SearchCondition::Mode::BeginsWith);
    box.setSearchMode(2);
    EXPECT_FALSE(box.searchExpr(QStringLiteral("a")));
    // Back to a known mode, so that the empty control source alone explains the refusal below.
    box.setSearchMode(0);
    box.setControlSource({});
    EXPECT_FALSE(box.searchExpr(QStringLiteral("a")));
}

// Case counts here, so "WAL" is not found in "Kowalski". With a mask the buffer is matched as a
// number: "1234" is found as "1,234", from position 2 and five characters long because the
// separator is included; "1234.5" takes seven.
TEST(FindSearchText, FindsTheBufferOrTheNumberInAPieceOfTheMask)
{
    const QString mask = QStringLiteral("999,999.99");
    const struct {
        const char* text;
        const char* buffer;
        QString mask;
        std::optional<TextSpan> found;
    } cases[] = {
        {"Kowalski", "wal", {}, TextSpan{2, 3}},
        {"Kowalski", "WAL", {}, std::nullopt},
        {"Kowalski", "", {}, std::nullopt},
        {"  1,234.50", "1234", {}, std::nullopt},
        {"  1,234.50", "1234", mask, TextSpan{2, 5}},
        {"  1,234.50", "1234.5", mask, TextSpan{2, 7}},
        {"  1,234.50", "4321", mask, std::nullopt},
        {"  1,234.50", "abc", mask, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = findSearchText(QString::fromLatin1(c.text), QString::fromLatin1(c.buffer), c.mask);
        EXPECT_EQ(found, c.found) << c.text << " " << c.buffer;
    }
}

TEST(SearchShow, SelectsWhatWasFoundInTheControlsText)
{
    QsTextBox box;
    box.setText(QStringLiteral("  1,234.50"));
    box.setNumberMask(QStringLiteral("999,999.99"));
    box.searchShow();
    EXPECT_FALSE(box.hasSelectedText());
    box.setSearchBuffer(QStringLiteral("1234"));
    box.searchShow();
    EXPECT_EQ(box.selectionStart(), 2);
    EXPECT_EQ(box.selectedText(), QStringLiteral("1,234"));

    // The combo box finds "skar" in "Skarbowy" whatever the case, unlike a direct findSearchText()
    // call.
    QsComboText combo;
    combo.setEditText(QStringLiteral("Urząd Skarbowy"));
    combo.setSearchBuffer(QStringLiteral("skar"));
    combo.searchShow();
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("Skar"));
}

class Server : public HintServer {
public:
    void setHintClient(QWidget* client) override { this->client = client; }
    // Starts as an address that is neither null nor a real widget, so either value seen later must
    // have come through setHintClient(). It may only be compared, never dereferenced.
    QWidget* client = reinterpret_cast<QWidget*>(1);
};

TEST(QsComboText, StartsWithOneEmptyRowAndLinksItsHintServer)
{
    QsComboText combo;
    EXPECT_TRUE(combo.isEditable());
    ASSERT_EQ(combo.count(), 1);
    EXPECT_TRUE(combo.itemText(0).isEmpty());
    EXPECT_FALSE(combo.isChanged());
    EXPECT_FALSE(combo.searchFlag());

    Server server;
    combo.setHintServer(&server);
    EXPECT_EQ(server.client, &combo);
    EXPECT_EQ(combo.hintServer(), &server);
    // The server is declared after the combo box and so is destroyed first; unlinking here leaves
    // the combo box no pointer to it.
    combo.setHintServer(nullptr);
    EXPECT_EQ(server.client, nullptr);
    EXPECT_EQ(combo.hintServer(), nullptr);

    // The flag is remembered but reads as false until the mode is 1; changing the mode then brings
    // it out without setting it again.
    combo.setHintFlag(true);
    EXPECT_FALSE(combo.hintFlag());
    combo.setMode(1);
    EXPECT_TRUE(combo.hintFlag());
    combo.setHintFlag(false);
    EXPECT_FALSE(combo.hintFlag());
}

} // namespace
} // namespace tarvo::ui
