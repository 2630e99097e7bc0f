/*
 * Builds the tabs of one declaration page from their description and keeps the widgets in step
 * with the declaration. The first tab is built at once, the others when they are first shown or
 * needed, and building leaves a list of controls, conditionals and followers behind. A refresh
 * walks that list: it evaluates the compiled conditions against the sheet named by the view's
 * dokid, puts the values into the controls and greys the captions last. Building alone fills in no
 * values, so a refresh has to come after it.
 */
#include "app/declaration/page_view.h"

#include "core/error.h"
#include "ui/simple_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvo::app {

using namespace declaration;

/// Widgets shown while a condition holds, or enabled while it holds, or a label whose caption follows conditions.
struct PageView::Conditional {
    // The widgets that are shown or hidden together. Those of a conditional with a control are not
    // enabled through this list, since the control greys itself.
    std::vector<QWidget*> widgets;
    // An empty evaluator means that there is no condition: refreshTab then leaves visibility
    // alone, and takes a control as enabled.
    Evaluator visible;
    Evaluator enabled;
    BoundControl* control = nullptr;
    QLabel* label = nullptr;
    QString caption;
    // Tried in order, and the first whose condition holds wins; caption serves when none does.
    std::vector<std::pair<Evaluator, QString>> captions;
    /// Whether its condition disabled the control at the last refresh.
    bool disabled = false;
};

/// A label, a row's caption or a column's heading that greys while the condition disables every box it names: the
/// places of their conditionals in the tab.
struct PageView::Follower {
    QWidget* label;
    // Places and not pointers, because the vector of conditionals may move its elements as it
    // grows. The places stay right only while conditionals are appended and never removed or
    // reordered.
    std::vector<size_t> boxes;
};

struct PageView::TabState {
    bool built = false;
    ui::QsPage* page = nullptr;
    // The grid that boxes are currently being added to; null makes the next box start a new one
    // below what is already laid out.
    QGridLayout* grid = nullptr;
    std::vector<std::unique_ptr<BoundControl>> controls;
    std::vector<Conditional> conditionals;
    std::vector<Follower> followers;
    // Known from construction on, so that controlFor can tell which tab has a field without
    // building it.
    std::vector<const Box*> boxes;
};

// Takes the first name that is not empty: label with tick caption, help title, field name. A label
// "Status:" with the tick caption "yes" gives "Status yes", and a box with neither but with a help
// title gets that title.
QString accessibleNameOf(const Box& box)
{
    QString name = box.label().trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    if (!box.tickCaption().isEmpty())
        name = (name + u' ' + box.tickCaption()).trimmed();
    if (name.isEmpty())
        name = box.help().title.trimmed();
    return name.isEmpty() ? box.field().name() : name;
}

PageView::PageView(const Page& page, int cursor, PageViewHost& host, QWidget* parent)
    : QWidget(parent)
    , page_(&page)
    , cursor_(cursor)
    , host_(host)
    , frame_(new ui::QsPageFrame(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    for (size_t index = 0; index < page.tabs.size(); ++index) {
        auto tab = std::make_unique<TabState>();
        tab->page = frame_->addPage(QStringLiteral("pag%1").arg(index + 1), page.tabs[index].caption);
        // Items share their content, so the boxes found in a copy of the tab are the form's own.
        tab->boxes = boxesOf(Page{page.name, {page.tabs[index]}});
        tabs_.push_back(std::move(tab));
    }
    // Builds a tab the first time it comes up and fills it at once. Qt reports -1 when no tab is
    // current, hence the lower bound.
    connect(frame_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && size_t(index) < tabs_.size() && !tabs_[size_t(index)]->built) {
            buildTab(index);
            refreshTab(*tabs_[size_t(index)]);
        }
    });
    // Built without a refresh, as no dokid has been set yet; setDokid or refresh brings the
    // values.
    if (!tabs_.empty())
        buildTab(0);
}

// Defined here, where TabState is complete, because destroying the tabs needs its full definition.
PageView::~PageView() = default;

// The widgets stay and only what they show changes, so one view can serve one sheet after another.
void PageView::setDokid(const QString& dokid)
{
    dokid_ = dokid;
    refresh();
}

// Done once while a tab is built; refreshes then only evaluate the result.
Evaluator PageView::compile(const Expr& expr) const
{
    return expr.compile(host_.resolver());
}

// Evaluates a condition for the sheet on view. A logical value counts as it is, and another value
// counts as true when it is not empty. A sheet that is not found or an evaluation that throws an
// Error gives false, so the widget in question is hidden or disabled and the refresh goes on.
bool PageView::holds(const Evaluator& condition) const
{
    const Document& document = host_.declaration().document();
    // The main cursor is read at row 0; for another cursor the row is looked up afresh each time,
    // since a sheet's row may change.
    int row = 0;
    if (cursor_ != Document::mainCursor) {
        const auto place = document.find(dokid_);
        if (!place)
            return false;
        row = place->second;
    }
    try {
        const Value value = condition(Scope{document, cursor_, row, host_.declaration().dictionaries()});
        return value.isLogical() ? value.logical() : !value.isEmpty();
    } catch (const Error&) {
        return false;
    }
}

QGridLayout* PageView::boxGrid(QVBoxLayout* into, TabState& tab)
{
    if (!tab.grid) {
        tab.grid = new QGridLayout;
        // Column 0 has labels and column 1 boxes; column 2 takes the spare width, so that boxes do
        // not stretch.
        tab.grid->setColumnStretch(2, 1);
        tab.grid->setHorizontalSpacing(8);
        into->addLayout(tab.grid);
    }
    return tab.grid;
}

QLabel* PageView::boxLabel(const Box& box, BoundControl* control)
{
    auto* label = ui::QsLabel::forControl(box.label(), control->widget());
    control->widget()->setAccessibleName(accessibleNameOf(box));
    label->setInfo(box.labelHelp().title, box.labelHelp().text);
    label->setWordWrap(true);
    // Long captions wrap, but not into a column narrower than a short caption needs.
    const QFontMetrics metrics = label->fontMetrics();
    // With an average character of 6 pixels the limit is 204: a caption 120 pixels wide gets a
    // minimum of 124 and stays on one line, while one of 500 gets 204 and may wrap.
    label->setMinimumWidth(std::min(metrics.horizontalAdvance(label->text()) + 4, metrics.averageCharWidth() * 34));
    return label;
}

// Makes the control for a box and hands it to the tab, which owns it. The caller still has to
// place its widget in a layout and add a conditional for it, without which no refresh would reach
// it.
BoundControl* PageView::bind(const Box& box, const QString& accessibleName, TabState& tab)
{
    const FieldExpr& field = box.field();
    const int cursor = host_.resolver().cursor(field.cursor());
    const int index = host_.resolver().field(cursor, field.name());
    auto control = std::make_unique<BoundControl>(box, host_.resolver().layout(cursor).field(index),
        FieldRef{cursor, index}, host_.dictionaries(), accessibleName);
    // This pointer outlives the move below, since only the unique_ptr moves and the control stays
    // where it is on the heap.
    BoundControl* bound = control.get();
    if (auto* protocol = bound->protocol())
        protocol->setValidHandler([this, bound] { return host_.leave(*bound); });
    // A tab built after setReadOnly starts in the right mode this way.
    bound->setReadOnly(readOnly_);
    tab.controls.push_back(std::move(control));
    return bound;
}

// Lays the items out from top to bottom, one branch for each kind, and calls itself for a
// section's contents. Each box gets its conditional even when it has no conditions, because
// refreshTab reaches controls through the conditionals.
void PageView::addItems(QVBoxLayout* into, const std::vector<Item>& items, TabState& tab)
{
    for (const Item& item : items) {
        std::visit(
            [&](const auto& content) {
                using Kind = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Kind, Box>) {
                    QGridLayout* grid = boxGrid(into, tab);
                    const int row = grid->rowCount();
                    BoundControl* control = bind(content, accessibleNameOf(content), tab);
                    Conditional conditional{.control = control};
                    // Such a check box gets no label beside it and takes both remaining columns,
                    // so it needs no follower either.
                    if (content.kind() == Box::Kind::Check && content.tickCaption().isEmpty()) {
                        grid->addWidget(control->widget(), row, 1, 1, 2);
                    } else {
                        QLabel* label = boxLabel(content, control);
                        grid->addWidget(label, row, 0);
                        const bool wide = content.kind() == Box::Kind::Memo;
                        grid->addWidget(control->widget(), row, 1, 1, wide ? 2 : 1, Qt::AlignLeft);
                        conditional.widgets.push_back(label);
                        // The size is the place this box's conditional takes when it is pushed
                        // below; nothing else may be pushed in between.
                        tab.followers.push_back({label, {tab.conditionals.size()}});
                    }
                    conditional.widgets.push_back(control->widget());
                    if (content.visibleWhen())
                        conditional.visible = compile(*content.visibleWhen());
                    if (content.enabledWhen())
                        conditional.enabled = compile(*content.enabledWhen());
                    tab.conditionals.push_back(std::move(conditional));
                } else if constexpr (std::is_same_v<Kind, Pair>) {
                    QGridLayout* grid = boxGrid(into, tab);
                    const int row = grid->rowCount();
                    BoundControl* first = bind(content.first, accessibleNameOf(content.first), tab);
                    BoundControl* second = bind(content.second, accessibleNameOf(content.second), tab);
                    QString name = content.label.trimmed();
                    if (name.endsWith(u':'))
                        name.chop(1);
                    // A box without a label of its own is named after the pair, the second with
                    // "(2)" added so that the two can be told apart.
                    if (content.first.label().isEmpty())
                        first->widget()->setAccessibleName(name);
                    if (content.second.label().isEmpty())
                        second->widget()->setAccessibleName(name + QStringLiteral(" (2)"));
                    auto* label = new ui::QsLabel(content.label);
                    label->setBuddy(first->widget());
                    label->setInfo(content.first.labelHelp().title, content.first.labelHelp().text);
                    auto* both = new QHBoxLayout;
                    both->addWidget(first->widget());
                    if (!content.between.isEmpty())
                        both->addWidget(new QLabel(content.between));
                    const size_t firstPlace = tab.conditionals.size();
                    // Counts on the loop below pushing exactly two conditionals, the first box's
                    // before the second's. With 4 conditionals so far, the label follows places 4
                    // and 5.
                    tab.followers.push_back({label, {firstPlace, firstPlace + 1}});
                    // The pair's label names both boxes, as the paper form does ("Nr domu / Nr lokalu (15):" over
                    // two boxes with "/" between them); the second box's own caption is its accessible name here
                    // and what the print shows beside it.
                    both->addWidget(second->widget());
                    both->addStretch();
                    grid->addWidget(label, row, 0);
                    grid->addLayout(both, row, 1, 1, 2);
                    // Either box of the pair may be shown or enabled by its own condition.
                    for (const auto& [box, control] : {std::pair{&content.first, first}, {&content.second, second}}) {
                        Conditional conditional{.widgets = {}, .control = control};
                        // Only a box with a visibility condition lists its widget. The shared
                        // label is in neither list, so it stays when a box is hidden.
                        if (box->visibleWhen()) {
                            conditional.widgets.push_back(control->widget());
                            conditional.visible = compile(*box->visibleWhen());
                        }
                        if (box->enabledWhen())
                            conditional.enabled = compile(*box->enabledWhen());
                        tab.conditionals.push_back(std::move(conditional));
                    }
                } else if constexpr (std::is_same_v<Kind, Label>) {
                    // Ends the current grid. Boxes after this caption would otherwise join the
                    // grid above it and appear over the caption.
                    tab.grid = nullptr;
                    auto* label = new QLabel(content.caption.trimmed());
                    label->setWordWrap(true);
                    QFont font = label->font();
                    font.setBold(true);
                    label->setFont(font);
                    into->addWidget(label);
                    Conditional conditional{.widgets = {label}, .label = label, .caption = content.caption.trimmed()};
                    if (content.visibleWhen)
                        conditional.visible = compile(*content.visibleWhen);
                    for (const auto& [condition, caption] : content.captionsWhen)
                        conditional.captions.emplace_back(compile(condition), caption.trimmed());
                    tab.conditionals.push_back(std::move(conditional));
                } else if constexpr (std::is_same_v<Kind, Section>) {
                    // Cleared before the contents, so that they do not land in a grid outside the
                    // group, and again after them, so that the items that follow do not land
                    // inside it.
                    tab.grid = nullptr;
                    auto* group = new QGroupBox(content.heading.trimmed());
                    auto* inner = new QVBoxLayout(group);
                    addItems(inner, content.items, tab);
                    tab.grid = nullptr;
                    into->addWidget(group);
                    if (content.visibleWhen || content.enabledWhen) {
                        // One conditional for the whole group is enough, as Qt hides and disables
                        // a widget's children with it.
                        Conditional conditional{.widgets = {group}};
                        if (content.visibleWhen)
                            conditional.visible = compile(*content.visibleWhen);
                        if (content.enabledWhen)
                            conditional.enabled = compile(*content.enabledWhen);
                        tab.conditionals.push_back(std::move(conditional));
                    }
                } else if constexpr (std::is_same_v<Kind, Grid>) {
                    tab.grid = nullptr;
                    auto* table = new QGridLayout;
                    // The headings follow the boxes of their columns, which the rows below bring.
                    const size_t firstHeading = tab.followers.size();
                    for (qsizetype column = 0; column < content.columns.size(); ++column) {
                        auto* heading = new ui::QsLabel(content.columns[column]);
                        if (size_t(column) < content.columnHelp.size())
                            heading->setInfo(
                                content.columnHelp[size_t(column)].title, content.columnHelp[size_t(column)].text);
                        // Row 0 and column 0 belong to the headings and the row captions, so cells
                        // are shifted by one both ways.
                        table->addWidget(heading, 0, int(column) + 1, Qt::AlignCenter);
                        tab.followers.push_back({heading, {}});
                    }
                    for (size_t row = 0; row < content.rows.size(); ++row) {
                        const Grid::Row& line = content.rows[row];
                        auto* caption = new ui::QsLabel(line.caption);
                        caption->setInfo(line.help.title, line.help.text);
                        table->addWidget(caption, int(row) + 1, 0);
                        const size_t rowCaption = tab.followers.size();
                        tab.followers.push_back({caption, {}});
                        // A fixed text is placed only where the row has no box, so the two never
                        // share a cell.
                        for (const auto& [column, text] : line.texts)
                            if (column >= line.cells.size() || !line.cells[column])
                                table->addWidget(new QLabel(text), int(row) + 1, int(column) + 1, Qt::AlignCenter);
                        for (size_t column = 0; column < line.cells.size(); ++column) {
                            if (!line.cells[column])
                                continue;
                            const Box& cell = *line.cells[column];
                            // A cell is named by its row and column, as in "Total, Amount", unless
                            // it has a label of its own. A column beyond the headings adds nothing
                            // to the name.
                            QString name = line.caption;
                            if (qsizetype(column) < content.columns.size())
                                name += QStringLiteral(", ") + content.columns[qsizetype(column)];
                            if (!cell.label().isEmpty())
                                name = accessibleNameOf(cell);
                            BoundControl* control = bind(cell, name, tab);
                            table->addWidget(control->widget(), int(row) + 1, int(column) + 1);
                            tab.followers[rowCaption].boxes.push_back(tab.conditionals.size());
                            if (qsizetype(column) < content.columns.size())
                                tab.followers[firstHeading + column].boxes.push_back(tab.conditionals.size());
                            Conditional conditional{.widgets = {control->widget()}, .control = control};
                            if (cell.visibleWhen())
                                conditional.visible = compile(*cell.visibleWhen());
                            if (cell.enabledWhen())
                                conditional.enabled = compile(*cell.enabledWhen());
                            tab.conditionals.push_back(std::move(conditional));
                        }
                    }
                    // An empty column after the last heading's takes the spare width and keeps the
                    // table to the left; with 3 headings it is column 4.
                    table->setColumnStretch(int(content.columns.size()) + 1, 1);
                    into->addLayout(table);
                }
            },
            item.content());
    }
}

// Must run only once for a tab, as a second call would add a second set of controls; callers check
// built first.
void PageView::buildTab(int index)
{
    TabState& tab = *tabs_[size_t(index)];
    tab.built = true;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    addItems(column, page_->tabs[size_t(index)].items, tab);
    tab.grid = nullptr;
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(tab.page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // A tab built while it is on screen shows its content now, not at the next turn of the event loop.
    scroll->show();
}

// Brings one built tab up to date. Each conditional has its visibility, value, read-only state and
// caption settled in one pass, and the followers come after the loop because they read the
// disabled flags it sets.
void PageView::refreshTab(TabState& tab)
{
    const Declaration& declaration = host_.declaration();
    const Document& document = declaration.document();
    for (Conditional& conditional : tab.conditionals) {
        if (conditional.visible) {
            const bool visible = holds(conditional.visible);
            for (QWidget* widget : conditional.widgets)
                widget->setVisible(visible);
        }
        // Meant for sections; a control is greyed further down, where the view's read-only state
        // counts as well.
        if (!conditional.control && conditional.enabled) {
            const bool enabled = holds(conditional.enabled);
            for (QWidget* widget : conditional.widgets)
                widget->setEnabled(enabled);
        }
        if (conditional.control) {
            BoundControl& control = *conditional.control;
            const FieldRef ref = control.ref();
            // The id stays empty for a main field. A field of the page's own cursor reads the
            // sheet on view, and one of another cursor reads that cursor's first row, if it has
            // one.
            QString dokid;
            if (ref.cursor == cursor_)
                dokid = dokid_;
            else if (ref.cursor != Document::mainCursor && !document.rows(ref.cursor).empty())
                dokid = document.rows(ref.cursor).front().dokid();
            // The box being typed in keeps what is typed until it is left: another box's leaving, which the focus
            // passes through while this one refuses to let it go, must not put the stored value back.
            const bool editing =
                control.holds(QApplication::focusWidget()) && control.protocol() && control.protocol()->isChanged();
            // When the id finds no sheet, the value is not asked for and the control keeps what it
            // showed.
            if (!editing && (ref.cursor == Document::mainCursor || document.find(dokid)))
                control.show(declaration.value(dokid, ref));
            // A box that its condition disables is greyed and passed over; the read-only window only shows values.
            const bool enabled = !conditional.enabled || holds(conditional.enabled);
            // The second argument follows the condition alone, so a box that is read-only just
            // because the window is does not turn grey.
            control.setReadOnly(readOnly_ || !enabled, !enabled);
            conditional.disabled = !enabled;
        }
        if (conditional.label) {
            QString caption = conditional.caption;
            for (const auto& [condition, text] : conditional.captions)
                if (holds(condition)) {
                    caption = text;
                    break;
                }
            conditional.label->setText(caption);
        }
    }
    greyFollowers(tab);
}

void PageView::greyFollowers(TabState& tab)
{
    // A pair's label stays normal while one of its boxes is enabled and greys when both are
    // disabled. The check for an empty list matters because all_of is true for no elements, which
    // would grey the heading of a column that has only texts.
    for (const Follower& follower : tab.followers) {
        const bool greyed = !follower.boxes.empty()
            && std::ranges::all_of(follower.boxes, [&](size_t place) { return tab.conditionals[place].disabled; });
        follower.label->setEnabled(!greyed);
    }
}

void PageView::refresh()
{
    // Tabs not yet built are passed over and miss nothing, as they read the current state when
    // they are built.
    for (auto& tab : tabs_)
        if (tab->built)
            refreshTab(*tab);
}

void PageView::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    refresh();
}

QStringList PageView::tabCaptions() const
{
    QStringList captions;
    for (int index = 0; index < frame_->count(); ++index)
        captions << frame_->tabText(index);
    return captions;
}

// Finds the control for a field and brings its tab to the front, building it if need be. A field
// that stands on several tabs is found on the first of them; null means that the page has no box
// for it.
BoundControl* PageView::controlFor(FieldRef field)
{
    for (size_t index = 0; index < tabs_.size(); ++index) {
        TabState& tab = *tabs_[index];
        const bool shows = std::ranges::any_of(tab.boxes, [&](const Box* box) {
            const int cursor = host_.resolver().cursor(box->field().cursor());
            return cursor == field.cursor && host_.resolver().field(cursor, box->field().name()) == field.field;
        });
        if (!shows)
            continue;
        frame_->setCurrentIndex(int(index));
        // Changing the tab has usually built it through currentChanged, but Qt sends no signal
        // when the tab was current already.
        if (!tab.built) {
            buildTab(int(index));
            refreshTab(tab);
        }
        for (auto& control : tab.controls)
            if (control->ref() == field)
                return control.get();
    }
    return nullptr;
}

// Leaves the current tab alone and builds nothing, since a widget can only belong to a tab that
// has its controls.
BoundControl* PageView::controlOf(const QWidget* widget) const
{
    for (const auto& tab : tabs_)
        for (const auto& control : tab->controls)
            if (control->holds(widget))
                return control.get();
    return nullptr;
}

// Collects labels, then group titles, then button texts for each built tab, so the order is not
// that of the screen, and hidden widgets count too. Call buildAll first to have the texts of every
// tab.
QStringList PageView::texts() const
{
    QStringList texts;
    for (const auto& tab : tabs_) {
        if (!tab->built)
            continue;
        for (const QLabel* label : tab->page->findChildren<QLabel*>())
            texts << label->text();
        for (const QGroupBox* group : tab->page->findChildren<QGroupBox*>())
            texts << group->title();
        for (const QAbstractButton* button : tab->page->findChildren<QAbstractButton*>())
            texts << button->text();
    }
    return texts;
}

// Builds what is left without switching tabs, and fills each tab as it goes.
void PageView::buildAll()
{
    for (size_t index = 0; index < tabs_.size(); ++index)
        if (!tabs_[index]->built) {
            buildTab(int(index));
            refreshTab(*tabs_[index]);
        }
}

} // namespace tarvo::app
