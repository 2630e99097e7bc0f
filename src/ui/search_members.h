// What the searching controls share: the text typed so far, the condition that finds it among the rows of the
// control's field, and the place of that text in the control's own text.
#pragma once

#include "core/decimal.h"
#include "core/rowsource.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tarvo::ui {

/// A number as an input mask shows it: "9" and "#" are digit places, "," a thousands separator that shows only
/// with a digit on its left, "." the decimal point; other characters stand for themselves. Digit places are
/// filled from the right, blanks before the number; a number that does not fit gives asterisks.
QString maskedNumber(const Decimal& value, const QString& mask);

/// The rows whose field holds the search text. The field's value is compared as the user sees it: text in lower
/// case, a date in the Polish form, a number in the control's mask without its thousands separators. The search
/// text is taken as it stands, so it must be in lower case to find text.
struct SearchCondition {
    enum class Mode { Contains, BeginsWith };

    QString field;
    QString text;
    Mode mode = Mode::Contains;
    QString mask;

    /// True or false for the row; no value (no condition) when the rows lack the field or the field holds
    /// logical values. With Contains, "*" and "?" in the text match any run of characters and any one character.
    QVariant operator()(const RowSource& rows, qsizetype row) const;
};

/// Where a search text was found in a control's text.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// The first place of the buffer in the text lower-cased. With a mask, a buffer not found as it stands is tried as
/// a number shown with a piece of the mask: with a decimal point, the mask through its point and as many places as
/// the buffer has after its own; otherwise each run of the mask's digit places as long as the buffer, from the
/// first on. Nothing for an empty buffer or one found nowhere.
std::optional<TextSpan> findSearchText(const QString& text, const QString& buffer, const QString& mask = {});

/// The search members of a control bound to a field.
class SearchMembers {
public:
    virtual ~SearchMembers() = default;

    QString searchBuffer() const { return searchBuffer_; }
    void setSearchBuffer(const QString& buffer) { searchBuffer_ = buffer; }
    /// 0: the field contains the text; 1: it begins with it.
    int searchMode() const { return searchMode_; }
    void setSearchMode(int mode) { searchMode_ = mode; }
    /// The field the control shows, as its window names it.
    QString controlSource() const { return controlSource_; }
    void setControlSource(const QString& field) { controlSource_ = field; }
    /// The input mask through which the control shows numbers.
    QString numberMask() const { return numberMask_; }
    void setNumberMask(const QString& mask) { numberMask_ = mask; }

    /// Typing never searches in these controls.
    bool searchFlag() const { return false; }

    /// The condition that the control's field holds the text: none for an empty text, a control without a field
    /// or a search mode other than 0 and 1.
    std::optional<SearchCondition> searchExpr(const QString& text) const;

    /// Selects the search buffer where it first shows in the control's text.
    virtual void searchShow() = 0;

private:
    QString searchBuffer_;
    int searchMode_ = 0;
    QString controlSource_;
    QString numberMask_;
};

} // namespace tarvo::ui
