// The kinds of box that the pages of every form spell alike: numbered captions, help, dates, options and series.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms {

/// The masks of the paper forms: a 9 a digit, the comma and point shown, not stored.
namespace masks {
inline const QString returnAmount = QStringLiteral("99,999,999,999.99");
inline const QString sheetAmount = QStringLiteral("999,999,999.99");
inline const QString count = QStringLiteral("999,999,999");
inline const QString rate = QStringLiteral("999.99");
inline const QString year = QStringLiteral("9999");
inline const QString attachments = QStringLiteral("999");
inline const QString sheet = QStringLiteral("99");
} // namespace masks

/// A box's number as the paper form prints it: 27, or "6a".
class BoxNumber {
public:
    BoxNumber(int number)
        : text_(QString::number(number))
    {
    }
    BoxNumber(const char* number)
        : text_(QString::fromUtf8(number))
    {
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

/// The box with its field help, titled and told.
declaration::Box described(declaration::Box box, const QString& title, const QString& help = {});

/// "Przychody (27):", "Rodzaj podatku (6a):" for the field given, with the field help titled by the caption without its
/// colon.
declaration::Box numbered(
    const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& help = {});

/// A numbered text box of at most `width` characters, with its field help titled as given.
declaration::Box textBox(const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption,
    int width, const QString& title, const QString& help = {});

/// The same as a box of a fixed kind: a date box (no mask: the date format of the screen), a list or a dictionary.
declaration::Box dateBox(
    const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption, const QString& help = {});
declaration::Box dictionaryBox(const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption,
    const QString& dictionary, const QString& help = {});

/// An option group: its buttons numbered from 1; it stores without reporting unless a handler is given.
declaration::Box optionBox(const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption,
    const QStringList& buttons, const QString& help = {});

/// "(60): Działalność charytatywna": a check box's number comes first; its help is titled as given.
declaration::Box checkBox(const declaration::FieldExpr& field, const BoxNumber& number, const QString& caption,
    const QString& title, const QString& help = {});

/// The items with every box, in sections, pairs and grids too, changed as the function says: a block's help or
/// access set where one form shows it.
std::vector<declaration::Item> eachBox(
    const std::vector<declaration::Item>& items, const std::function<void(declaration::Box&)>& change);

/// Text boxes of one mask over consecutive boxes, as "Miesiąc 1 (59):" to "Miesiąc 23 (81):": the caption is the
/// stem and the running number, from 1.
std::vector<declaration::Item> series(const declaration::Cursor& cursor, int firstBox, int count, const QString& stem,
    const QString& mask, const QString& help = {});

} // namespace tarvo::forms
