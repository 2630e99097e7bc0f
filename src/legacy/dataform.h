// The older data model of a monthly return: its boxes as numbers, each computed box following the boxes it depends
// on as soon as one of them is set, and a one-row record of them for printing.
#pragma once

#include "core/decimal.h"
#include "printing/report_cursor.h"

#include <QString>
#include <QStringList>

#include <map>

namespace tarvo::legacy {

class DataForm {
public:
    DataForm();

    /// "p19" to "p68", "p20a" and "p21a".
    static const QStringList& boxNames();
    /// Whether the box is computed from others; a value set to such a box is ignored.
    static bool isComputed(const QString& box);

    /// 0 for a box that was never set; raises for a name that is no box.
    Decimal box(const QString& name) const;
    /// Stores an input box, then recomputes the boxes that follow from it. Setting p67 to 0 also sets the request
    /// flag to 2. Raises for a name that is no box.
    void setBox(const QString& name, const Decimal& value);
    int infoWniosek() const { return infoWniosek_; }

    /// The record `c_form` (or of another name): every column of the return, the boxes and the request flag as
    /// this object holds them, the other columns empty.
    printing::TableCursor getCursor(const QString& cursorName = QStringLiteral("c_form")) const;

private:
    void recompute();
    Decimal& at(const char* name);
    Decimal of(const char* name) const;

    std::map<QString, Decimal> boxes_;
    int infoWniosek_ = 0;
};

} // namespace tarvo::legacy
