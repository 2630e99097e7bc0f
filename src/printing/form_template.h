// Builds the template of a declaration form from its parts: A4 pages, grey sections, numbered boxes, tables.
#pragma once

#include "printing/template.h"

namespace tarvo::printing {

/// A numbered box of the paper form: its border and small caption belong to the blank form ("T"), its value
/// does not, so that an overprint puts the value where the complete print does.
struct FormBox {
    int number = 0;
    QString caption;
    /// The cursor field; empty for a box that the form leaves to be filled by hand.
    QString field;
    FieldFormat format = FieldFormat::text;
    int places = 0;
    /// A share of the row's width.
    int weight = 1;
};

struct FormTableColumn {
    QString heading;
    int weight = 1;
    FieldFormat format = FieldFormat::text;
    int places = 0;
};

class FormTemplateBuilder {
public:
    /// Space that the print engine's margins take: the declaration windows add 1 cm on the left and 0.7 cm at
    /// the top, and a printer cannot print the last centimetre or so on either side.
    static constexpr double sideMargin = 3937;
    static constexpr double topMargin = 2756;

    explicit FormTemplateBuilder(const QString& name, const QString& title);

    /// The form's heading: its symbol, large, and its title.
    void heading(const QString& symbol, const QString& title);
    /// A grey band across the page.
    void section(const QString& heading);
    /// One row of boxes across the page, in proportion to their weights.
    void boxes(const QList<FormBox>& row);
    /// A table of numbered rows, each a list of fields; its headings come again on each page it runs onto.
    void table(const QList<FormTableColumn>& columns, const QList<QStringList>& rows);
    /// Starts the next page.
    void newPage();

    Template result() const;

private:
    double width() const;
    /// Moves to a new page unless the height fits on this one.
    void ensureRoom(double height);
    Record& add(Record record);
    Record& label(double top, double left, double width, double height, const QString& text, int size);
    void tableHeadings(const QList<FormTableColumn>& columns);

    Template template_;
    double pageStart_ = 0;
    double y_ = 0;
};

} // namespace tarvo::printing
