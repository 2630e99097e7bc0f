// The template of a list: a title, a row of column headings repeated on every page, a line a record.
#pragma once

#include "printing/template.h"

namespace tarvo::printing {

struct ListColumn {
    QString heading;
    /// The cursor field.
    QString field;
    /// A share of the width: the columns divide the printable width in proportion to it.
    int weight = 1;
    FieldFormat format = FieldFormat::text;
    int places = 0;
    HorizontalAlign align = HorizontalAlign::left;
};

struct ListReport {
    QString title;
    QList<ListColumn> columns;
    bool landscape = false;
    /// The page's left and right margins, in centimetres, that the columns stay inside. The print engine moves
    /// everything by its own left margin, so the template starts at the paper's edge.
    double sideMargins = 1;
    /// The template's name among the reports; the title where it is empty.
    QString name;
    /// A field shown under the title on every page, as a list's filters; none where it is empty.
    QString subtitleField;
};

Template listTemplate(const ListReport& list);

} // namespace tarvo::printing
