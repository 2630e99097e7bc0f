// The pages of a document as a form describes them: tabs, sections, boxes, grids and captions, without widgets.
#pragma once

#include "declaration/rule.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace tarvo::declaration {

class Declaration;
class PageHost;

/// What happens once on one page when its box is left: the purpose box that adds or removes ORD-ZU.
using LeaveHandler = std::function<void(Declaration& declaration, PageHost& host)>;

/// What the field-help balloon shows.
struct Help {
    QString title;
    QString text;
};

/// What every exit from a box shows while its condition holds, whether the box changed or not: a title, and a
/// description that may name the values.
struct Warning {
    Expr condition;
    QString title;
    std::optional<Expr> description;
};

/// One input bound to one field, with what the paper form and the window say of it.
class Box {
public:
    enum class Kind {
        Text,
        /// Several lines of a memo field.
        Memo,
        /// Buttons numbered from 1, the number stored; 0 chooses none.
        Options,
        /// Ticked stores 1, cleared 0.
        Check,
        /// The field's own choices.
        List,
        /// The rows of a dictionary: "kra", "usk", "gmi".
        Dictionary,
    };
    enum class Access { Editable, ReadOnly, Computed };

    Box(Kind kind, FieldExpr field);

    Kind kind() const { return kind_; }
    const FieldExpr& field() const { return field_; }
    const QString& label() const { return label_; }
    /// A check box's text beside its tick, where its label stands on the left as other boxes' do: "(37):" and
    /// "Brak zameldowania". Without it the label is the tick's text.
    const QString& tickCaption() const { return tickCaption_; }
    const Help& help() const { return help_; }
    /// What help on the box's label shows: its own where the form gives the label one, else the box's.
    const Help& labelHelp() const { return labelHelp_ ? *labelHelp_ : help_; }
    const QString& mask() const { return mask_; }
    int maxLength() const { return maxLength_; }
    bool capitals() const { return capitals_; }
    /// Read-only boxes keep their Tab stop; computed ones are skipped by Tab.
    Access access() const { return access_; }
    /// Whether a person can change it: editable, and not an option group whose every button is disabled, which shows
    /// a value kept by rules or copied from the return.
    bool takesInput() const;
    /// Whether leaving it after a change reports it to the rules.
    bool reports() const { return reports_; }
    const QStringList& captions() const { return captions_; }
    const std::vector<int>& disabledButtons() const { return disabledButtons_; }
    const QString& dictionary() const { return dictionary_; }
    const std::optional<Expr>& visibleWhen() const { return visible_; }
    const std::optional<Expr>& enabledWhen() const { return enabled_; }
    /// Shown when the box is left while the condition holds; a warning never refuses the value.
    const std::vector<Warning>& warnings() const { return warnings_; }
    const LeaveHandler& onLeave() const { return onLeave_; }

    Box& labelled(const QString& label);
    Box& besideTick(const QString& caption);
    Box& help(const QString& title, const QString& text = {});
    /// Help of the label that differs from the box's: a label that names a whole line of boxes.
    Box& labelHelp(const QString& title, const QString& text = {});
    /// "99,999,999,999.99": a 9 a digit, the comma and point shown, not stored.
    Box& mask(const QString& mask);
    Box& maxLength(int characters);
    /// What is typed turns into capitals as it is typed: a currency's code.
    Box& capitals();
    Box& readOnly();
    Box& computed();
    /// Stores without reporting: no rule follows from it.
    Box& silent();
    Box& buttons(const QStringList& captions);
    Box& disable(int button);
    Box& from(const QString& dictionary);
    Box& visibleWhen(const Expr& condition);
    Box& enabledWhen(const Expr& condition);
    Box& warnWhen(const Expr& condition, const QString& message);
    /// The same with a description computed when the box is left: "Możesz odliczyć co najwyżej … zł".
    Box& warnWhen(const Expr& condition, const QString& title, const Expr& description);
    /// Runs when the box is left, whether or not its value changed.
    Box& onLeave(LeaveHandler handler);

private:
    Kind kind_;
    FieldExpr field_;
    QString label_;
    QString tickCaption_;
    Help help_;
    std::optional<Help> labelHelp_;
    QString mask_;
    int maxLength_ = 0;
    bool capitals_ = false;
    Access access_ = Access::Editable;
    bool reports_ = true;
    QStringList captions_;
    std::vector<int> disabledButtons_;
    QString dictionary_;
    std::optional<Expr> visible_;
    std::optional<Expr> enabled_;
    std::vector<Warning> warnings_;
    LeaveHandler onLeave_;
};

/// A text of the page: a heading, a unit, the "/" between two boxes; its caption may depend on the document.
struct Label {
    QString caption;
    /// The first caption whose condition holds replaces the caption.
    std::vector<std::pair<Expr, QString>> captionsWhen;
    std::optional<Expr> visibleWhen;
};

class Item;

/// A frame with its heading, as " D. Przychody, koszty oraz ustalenie dochodu / straty".
struct Section {
    QString heading;
    std::vector<Item> items;
    std::optional<Expr> visibleWhen;
    /// While it does not hold, the heading, the frame and everything inside are greyed.
    std::optional<Expr> enabledWhen;
};

/// A table of boxes with row and column captions; a missing cell is a hole.
struct Grid {
    struct Row {
        QString caption;
        std::vector<std::optional<Box>> cells;
        /// What help on the row's caption shows; often that of the row's first box.
        Help help;
        /// A value that the paper form prints in a cell without a box, by column from 0: a fixed rate, "25%".
        std::map<size_t, QString> texts;
    };
    QStringList columns;
    std::vector<Row> rows;
    /// What help on each column heading shows, by column; a heading beyond the list has none.
    std::vector<Help> columnHelp;
};

/// Two boxes under one label: "Nr domu / Nr lokalu (15):". The label carries the help of the first box's label; the
/// window shows no label of the second box, whose own label, where it has one, names it to assistive technology and
/// in print.
struct Pair {
    QString label;
    Box first;
    QString between;
    Box second;
};

class Item {
public:
    using Content = std::variant<Box, Label, Section, Grid, Pair>;

    Item(Box box);
    Item(Label label);
    Item(Section section);
    Item(Grid grid);
    Item(Pair pair);

    const Content& content() const { return *content_; }

private:
    std::shared_ptr<const Content> content_;
};

struct Tab {
    QString caption;
    std::vector<Item> items;
};

/// The page of one kind of document: its tabs in order.
struct Page {
    QString name;
    std::vector<Tab> tabs;
};

/// The boxes of a page, in the order the pages show them (grids row by row).
std::vector<const Box*> boxesOf(const Page& page);
/// Every condition of the page's sections and labels, and every caption's condition.
std::vector<const Expr*> conditionsOf(const Page& page);

// The dense spelling of the definitions.

/// A text box for the main box p{number}, labelled "Przychody (27):".
Box box(int number, const QString& label);
Box box(const FieldExpr& field, const QString& label);
Section section(const QString& heading, std::vector<Item> items);
Tab tab(const QString& caption, std::vector<Item> items);

} // namespace tarvo::declaration
