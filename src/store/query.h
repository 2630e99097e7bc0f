// The typed list queries that every back end of the store answers: filters, text tests and order.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::store {

/// A filter key in which "*" stands for any run of characters and every other character for itself. The empty
/// pattern and "*" match everything; letter case does not matter and trailing blanks of the stored text do not count.
class Pattern {
public:
    Pattern() = default;
    explicit Pattern(QString text)
        : text_(std::move(text))
    {
    }

    const QString& text() const { return text_; }
    /// True when it matches every text, null included.
    bool matchesAll() const;
    bool matches(const QString& value) const;

private:
    QString text_;
};

/// Which declarations by company: all of them, those without a company (null or 0), or those of one company.
class CompanyScope {
public:
    static CompanyScope all() { return CompanyScope(-1); }
    static CompanyScope none() { return CompanyScope(0); }
    static CompanyScope of(int firid) { return CompanyScope(firid); }
    /// A filter key of the lists: "*" all, "-" none, otherwise the key in decimal ("0" and any text that is no number
    /// meaning none).
    static CompanyScope fromKey(const QString& key);

    bool isAll() const { return firid_ < 0; }
    bool isNone() const { return firid_ == 0; }
    int firid() const { return firid_; }
    bool matches(std::optional<int> firid) const;

private:
    explicit CompanyScope(int firid)
        : firid_(firid)
    {
    }
    int firid_;
};

enum class SortOrder { ascending, descending };

/// How a text column is tested against a typed text; the text is taken literally.
enum class TextTest {
    contains, ///< ignoring letter case
    beginsWith,
    equals, ///< exactly, trailing blanks of the stored text aside
};

template <typename Column>
struct SortKey {
    Column column;
    SortOrder order = SortOrder::ascending;
};

template <typename Column>
struct TextCondition {
    Column column;
    TextTest test = TextTest::contains;
    QString text;
};

enum class CompanyColumn { firid, firma, nazwa, grupa };

struct CompanyQuery {
    Pattern grupa;
    std::optional<QString> firma; ///< exactly this short name, letter case aside
    QList<TextCondition<CompanyColumn>> texts;
    /// Null values sort before all others; the key decides last.
    QList<SortKey<CompanyColumn>> order{{CompanyColumn::firma}};
};

enum class DeclarationColumn {
    frmid,
    firid,
    firma,
    grupa,
    typ,
    wer,
    okres,
    opis,
    data,
    sendstat,
    valid,
    sigtype,
    gate,
    sentdate,
    refid,
    recvdate,
    mfstatus
};

/// Whether the column holds text: only such a column takes a text test.
bool holdsText(DeclarationColumn column);
bool holdsText(CompanyColumn column);

struct DeclarationQuery {
    CompanyScope company = CompanyScope::all();
    Pattern grupa;
    /// A pattern of asterisks only also lists the declarations that have no period.
    Pattern okres;
    std::optional<QString> typ;
    std::optional<QString> wer;
    QList<int> sendstats; ///< empty: any state
    /// Sent within these times, both ends included.
    std::optional<QDateTime> sentFrom;
    std::optional<QDateTime> sentTo;
    QList<TextCondition<DeclarationColumn>> texts;
    /// Null values sort before all others in ascending order and after them in descending; the key decides last.
    /// The default is the declarations list's: the latest period first, declarations without one last.
    QList<SortKey<DeclarationColumn>> order{
        {DeclarationColumn::okres, SortOrder::descending}, {DeclarationColumn::typ}};
};

} // namespace tarvo::store
