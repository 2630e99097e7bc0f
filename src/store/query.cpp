/*
 * Decides whether a stored value passes a glob pattern or a company scope, and which list columns
 * hold text. A pattern first rules out the match-everything case and then compares letter by
 * letter with the value's trailing blanks removed. A scope keeps its three cases in one integer:
 * negative for all, 0 for none, positive for one company.
 */
#include "store/query.h"

namespace tarvo::store {

namespace {

QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

// Compares single UTF-16 units, so one letter never matches two: "ß" does not match "ss".
bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

/// Classic glob matching with "*" only, letter case aside; backtracks to the last star, so it runs in linear time for
/// a single star.
bool globMatches(QStringView pattern, QStringView text)
{
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    while (t < text.size()) {
        // The star is tested before the letter, so it stays a wildcard even where the text itself
        // holds an asterisk.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && sameLetter(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star >= 0) {
            // The star takes one more character and matching resumes after it. For "a*c" on
            // "abcbc" the first "c" leaves text over, so the star grows until the last "c"
            // matches.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, as in "ab*" on "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool Pattern::matchesAll() const
{
    return text_.isEmpty() || text_.count('*') == text_.size();
}

bool Pattern::matches(const QString& value) const
{
    if (matchesAll())
        return true;
    return globMatches(text_, withoutTrailingBlanks(value));
}

CompanyScope CompanyScope::fromKey(const QString& key)
{
    const QString trimmed = key.trimmed();
    if (trimmed == "*")
        return all();
    if (trimmed == "-")
        return none();
    bool number = false;
    const int firid = trimmed.toInt(&number);
    // Only positive keys may reach of(), since a negative one would mean all companies. Thus "-5",
    // "0", "abc" and an empty key all give none.
    return number && firid > 0 ? of(firid) : none();
}

bool CompanyScope::matches(std::optional<int> firid) const
{
    if (isAll())
        return true;
    if (isNone())
        return !firid || *firid == 0;
    return firid == firid_;
}

// Must agree with the types that column() in list_rows.cpp returns: sorting ranks texts only where
// this is true, so a text column left to the default would sort as if all its values were null.
bool holdsText(DeclarationColumn column)
{
    switch (column) {
    case DeclarationColumn::firma:
    case DeclarationColumn::grupa:
    case DeclarationColumn::typ:
    case DeclarationColumn::wer:
    case DeclarationColumn::okres:
    case DeclarationColumn::opis:
    case DeclarationColumn::valid:
    case DeclarationColumn::sigtype:
    case DeclarationColumn::gate:
    case DeclarationColumn::refid:
        return true;
    default:
        return false;
    }
}

bool holdsText(CompanyColumn column)
{
    return column != CompanyColumn::firid;
}

} // namespace tarvo::store
