// Builds the template of a declaration form from its parts: A4 pages, grey sections, numbered boxes, tables.
#pragma once

#include "printing/template.h"

#include <map>
#include <optional>

namespace tarvo::printing {

/// A numbered box of the paper form: its border and small caption belong to the blank form ("T"), its value
/// does not, so that an overprint puts the value where the complete print does.
struct FormBox {
    /// The number as the paper form prints it, "27" or "6a"; empty for a box that it does not number.
    QString number;
    QString caption;
    /// The cursor field; empty for a box that the form leaves to be filled by hand.
    QString field;
    FieldFormat format = FieldFormat::text;
    int places = 0;
    /// A share of the row's width.
    int weight = 1;
    /// The buttons of an option group, each a tick square with its caption; the value chooses one of them.
    QStringList options;
    /// The value that ticks each button; its number from 1 when empty.
    QStringList optionCodes;
    /// Lines of the value: a memo's justification takes many.
    int lines = 1;
};

struct FormTableColumn {
    QString heading;
    int weight = 1;
    FieldFormat format = FieldFormat::text;
    int places = 0;
};

/// A row of a grid: its caption and its cells, a hole where the paper form has none.
struct FormGridRow {
    QString caption;
    QList<std::optional<FormBox>> cells;
    /// What the paper form prints in a cell without a box, by column from 0; such a cell is not shaded.
    std::map<qsizetype, QString> texts;
};

class FormTemplateBuilder {
public:
    /// Space that the print engine's margins take: the declaration windows add 1 cm on the left and 0.7 cm at
    /// the top, and a printer cannot print the last centimetre or so on either side.
    static constexpr double sideMargin = 3937;
    static constexpr double topMargin = 2756;

    /// The footer of every page shows the symbol and the page number.
    explicit FormTemplateBuilder(const QString& name, const QString& title, const QString& footer = {});

    /// The form's heading: its symbol, large, and its title.
    void heading(const QString& symbol, const QString& title);
    /// A grey band across the page.
    void section(const QString& heading);
    /// A lighter band for a part of a section.
    void subsection(const QString& heading);
    /// A line of text of the form itself.
    void note(const QString& text);
    /// One row of boxes across the page, in proportion to their weights.
    void boxes(const QList<FormBox>& row);
    /// A table of numbered rows, each a list of fields; its headings come again on each page it runs onto.
    void table(const QList<FormTableColumn>& columns, const QList<QStringList>& rows);
    /// A table with a caption a row and a numbered box a cell; its headings come again on each page.
    void grid(const QStringList& columns, const QList<FormGridRow>& rows);
    /// An empty box, tall enough to sign in.
    void signature(const QString& caption);
    /// Starts the next page.
    void newPage();
    /// For a window that asks for rotation: a table too wide for the page stands on pages of its own, laid out
    /// across the paper's length and marked to be turned onto it. Without, the table is narrowed to the page.
    void setTurnsWideTables(bool turns) { turnsWideTables_ = turns; }

    Template result() const;

private:
    double width() const;
    /// The height that a page's content may take: across the paper on a turned page.
    double pageHeight() const;
    /// The height of a page's band, turned or not.
    double pageBandHeight() const;
    /// Whether columns of those weights leave a cell narrower than its value needs.
    bool tooNarrow(const QList<int>& weights, qsizetype cell) const;
    /// Goes on to turned pages or back to upright ones, taking the headings that wait for what follows along.
    void turn(bool turned);
    /// Moves to a new page unless the height fits on this one.
    void ensureRoom(double height);
    Record& add(Record record);
    Record& label(double top, double left, double width, double height, const QString& text, int size);
    Record& frame(double top, double left, double width, double height);
    void band(const QString& heading, const QColor& colour);
    double bandHeight(const QString& heading) const;
    void drawBand(const QString& heading, const QColor& colour);
    void value(const FormBox& box, double top, double left, double width, double height, int size);
    void gridHeadings(const QStringList& headings, const QList<double>& widths);
    void tableHeadings(const QList<FormTableColumn>& columns);

    Template template_;
    double pageStart_ = 0;
    double y_ = 0;
    /// Bands that nothing follows yet, which go to the next page with what comes after them.
    struct OpenBand {
        qsizetype firstRecord;
        QList<std::pair<QString, QColor>> bands;
    };
    std::optional<OpenBand> openBand_;
    bool turnsWideTables_ = false;
    bool turned_ = false;
};

} // namespace tarvo::printing
