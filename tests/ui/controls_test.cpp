/*
 * Checks the behaviour that the form controls share and then the rules of the single controls, by
 * sending key, mouse, wheel and help events to real widgets. The shared part is a protocol around
 * the focus: entering a control clears its changed mark, and leaving it is refused while its error
 * flag is set or its valid handler returns false. Shortcut menus and What's This requests go from
 * the control to its window. Window hosts the controls, and must be opened and active before a
 * test relies on the focus.
 */
#include "support/testing.h"

#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/option_group.h"
#include "ui/page_frame.h"
#include "ui/shortcut_menu.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include "preset_answers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWhatsThis>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

/// A window that records what it was asked to explain.
class Window : public QWidget, public WhatsThisHost {
public:
    // Made only for its effect: the layout installs itself on the window, and add() needs it
    // there.
    Window() { new QVBoxLayout(this); }

    template <typename T, typename... Arguments>
    T* add(Arguments&&... arguments)
    {
        // Adding the control to the layout makes it a child of the window, which then owns and
        // deletes it. The returned pointer is good only as long as the window.
        auto* control = new T(std::forward<Arguments>(arguments)...);
        layout()->addWidget(control);
        return control;
    }

    void open()
    {
        show();
        activateWindow();
        // Widgets get the keyboard focus only in an active window, and activation may arrive later
        // than the request. ASSERT_TRUE returns from the enclosing function, which is why open()
        // returns void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }

    void showWhatsThisHelp(QWidget* control) override { explained.append(control); }

    QList<QWidget*> explained;
};

/// Types the text as keys, Polish letters too.
void type(QWidget* into, const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text with an unknown key code, so letters that have
        // no Qt key of their own arrive too.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(into, &press);
    }
}

void tab(QWidget* from)
{
    QTest::keyClick(from, Qt::Key_Tab);
    // Runs what was posted during the change of focus, so that a control which takes the focus
    // back has done so before the test looks.
    QApplication::processEvents();
}

TEST(ControlProtocol, ChangedCountsOnlyWhatHappenedSinceTheControlTookTheFocus)
{
    Window window;
    auto* first = window.add<QsTextBox>();
    auto* second = window.add<QsTextBox>();
    QStringList passedOn;
    // Runs when the box is left. It passes the text on only if it changed since entering;
    // returning true lets the focus go.
    first->setValidHandler([&] {
        if (first->isChanged())
            passedOn.append(first->text());
        return true;
    });
    // Set before the box is entered, so it must not count as a change afterwards.
    first->setText("przed");
    window.open();

    first->setFocus();
    EXPECT_FALSE(first->isChanged());
    tab(first);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(passedOn.isEmpty()) << "entered and left without a change";

    first->setFocus();
    type(first, "Żółć & 100%");
    tab(first);
    EXPECT_EQ(passedOn, QStringList{"Żółć & 100%"});

    first->setFocus();
    first->setText("z kodu");
    tab(first);
    EXPECT_EQ(passedOn.last(), "z kodu") << "a value set by code while the box has the focus is passed on";
}

TEST(ControlProtocol, AFailingCheckKeepsTheFocus)
{
    Window window;
    auto* box = window.add<QsTextBox>();
    auto* other = window.add<QsEditBox>();
    window.open();
    box->setFocus();
    QTest::keyClicks(box, "1");
    // The error flag alone is enough to refuse leaving, with no valid handler set.
    box->setError(true);
    tab(box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->isChanged()) << "taking the focus back is no new entering";
    // Leaving by mouse is refused like leaving by Tab. The click goes to the viewport, where the
    // edit box receives its mouse events.
    QTest::mouseClick(other->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());

    box->setError(false);
    box->setValidHandler([] { return false; });
    tab(box);
    EXPECT_TRUE(box->hasFocus()) << "the window's own check refuses too";
    // A null handler takes the check away, so the same Tab now moves on.
    box->setValidHandler(nullptr);
    tab(box);
    EXPECT_TRUE(other->hasFocus());
}

TEST(ControlProtocol, RunsTheNamedShortcutMenuWithTheControlAndItsWindow)
{
    Window window;
    auto* box = window.add<QsTextBox>();
    auto* combo = window.add<QsComboBox>();
    window.open();
    QWidget* menuControl = nullptr;
    QWidget* menuWindow = nullptr;
    int chosen = 0;
    // The builder runs each time the menu is asked for and fills a fresh menu. It holds this
    // test's locals by reference, so the name must not be used after the test ends.
    registerShortcutMenu("scmTest", [&](QMenu& menu, QWidget* control, QWidget* owner) {
        menuControl = control;
        menuWindow = owner;
        QObject::connect(menu.addAction("Otwórz"), &QAction::triggered, [&] { ++chosen; });
    });

    EXPECT_FALSE(box->rightClick()) << "no menu named";
    box->setShortcutMenuName("scmTest");
    PresetAnswers answers;
    // Three answers for three ways to the menu: the direct call, Shift+F10 and a context menu
    // event. The second one dismisses the menu, so the count stays at 1 there and reaches 2 with
    // the third.
    answers.choose("Otwórz").choose("").choose("Otwórz");
    EXPECT_TRUE(box->rightClick());
    EXPECT_EQ(menuControl, box);
    EXPECT_EQ(menuWindow, &window);
    EXPECT_EQ(chosen, 1);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(chosen, 1) << "dismissed";

    combo->setShortcutMenuName("scmTest");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), combo->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(combo, &click);
    EXPECT_EQ(chosen, 2);
    // The dismissed menu counts as opened; the first rightClick(), with no menu named, opened
    // none.
    EXPECT_EQ(answers.menus.size(), 3);

    // A name that was never registered is an error that quotes the name, unlike no name at all,
    // which gives just false.
    box->setShortcutMenuName("scmNieMa");
    EXPECT_ERROR(box->rightClick(), "scmNieMa");
}

/// Opens the menu for real and presses keys in it.
class KeysInMenu : public ModalRunner {
public:
    explicit KeysInMenu(QKeySequence keys)
        : keys_(keys)
    {
    }
    void runMenu(QMenu& menu, const QPoint& at) override
    {
        // popup() returns at once, where exec() would block before the key could be sent.
        menu.popup(at);
        QTest::keyClick(&menu, Qt::Key(keys_[0].key()), keys_[0].keyboardModifiers());
        // Closes the menu even when the key chose nothing, so that the caller can go on.
        menu.hide();
    }

private:
    QKeySequence keys_;
    // Puts this object in charge of menus for as long as it lives. Declared after keys_, it is set
    // up once the keys are in place and taken down before they go.
    ScopedModalRunner scope_{*this};
};

TEST(ControlProtocol, CtrlZChoosesTheShortcutMenusDefaultItem)
{
    Window window;
    auto* box = window.add<QsTextBox>();
    window.open();
    QStringList chosen;
    // Read by the builder on each opening, so flipping it changes the next menu without
    // registering again.
    bool withDefault = true;
    registerShortcutMenu("scmDomyslne", [&](QMenu& menu, QWidget*, QWidget*) {
        QObject::connect(menu.addAction("Nowa"), &QAction::triggered, [&] { chosen.append("Nowa"); });
        QAction* open = menu.addAction("Otwórz");
        QObject::connect(open, &QAction::triggered, [&] { chosen.append("Otwórz"); });
        if (withDefault)
            menu.setDefaultAction(open);
    });
    box->setShortcutMenuName("scmDomyslne");
    {
        // The block ends the runner's life before the next one is made.
        KeysInMenu keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_TRUE(box->rightClick());
    }
    EXPECT_EQ(chosen, QStringList{"Otwórz"});
    withDefault = false;
    {
        KeysInMenu keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_TRUE(box->rightClick());
    }
    EXPECT_EQ(chosen, QStringList{"Otwórz"}) << "a menu without a default item ignores it";
}

TEST(ControlProtocol, WhatsThisAsksTheWindowAndAnOptionButtonAsksForItsGroup)
{
    Window window;
    auto* label = window.add<QsLabel>("Pole 1");
    auto* group = window.add<QsOptionGroup>();
    QsOptionButton* button = group->addOption("Tak", 1);
    window.open();
    // The label is reported as itself, the button as its group, in this order.
    for (QWidget* clicked : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
        QHelpEvent query(QEvent::QueryWhatsThis, {1, 1}, clicked->mapToGlobal(QPoint(1, 1)));
        // A new event counts as accepted, so it is ignored first; only the control can then have
        // accepted it.
        query.ignore();
        QApplication::sendEvent(clicked, &query);
        EXPECT_TRUE(query.isAccepted());
        QHelpEvent asked(QEvent::WhatsThis, {1, 1}, clicked->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(clicked, &asked);
    }
    EXPECT_EQ(window.explained, (QList<QWidget*>{label, group}));
}

TEST(QsTextBox, TheWheelStepsADateByDaysMonthsAndYears)
{
    struct Case {
        const char* shown;
        int notches;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    // Shift steps months, Ctrl years and no modifier days; Alt does nothing. A day the target
    // month lacks becomes its last one: 31.01.2023 plus a month is 28.02.2023, and 29.02.2024 less
    // a year is 28.02.2023. Two days back from 01.03.2024 is 28.02.2024, as that February has 29
    // days. An amount or a word is no date and stays.
    const Case cases[] = {
        {"31.01.2023", 1, Qt::ShiftModifier, "28.02.2023"},
        {"29.02.2024", -1, Qt::ControlModifier, "28.02.2023"},
        {"31.12.2023", 1, Qt::NoModifier, "01.01.2024"},
        {"01.03.2024", -2, Qt::NoModifier, "28.02.2024"},
        {"15.05.2024", 1, Qt::AltModifier, "15.05.2024"},
        {"1 234,50", 1, Qt::NoModifier, "1 234,50"},
        {"Warszawa", 1, Qt::NoModifier, "Warszawa"},
    };
    for (const Case& c : cases) {
        QsTextBox box;
        box.setText(c.shown);
        // Clears any mark left by setText(), so the check below sees only what stepDate() did:
        // changed exactly when the text differs.
        box.setChanged(false);
        box.stepDate(c.notches, c.modifiers);
        EXPECT_EQ(box.text(), c.expected) << c.shown;
        EXPECT_EQ(box.isChanged(), QString(c.shown) != c.expected);
    }

    QsTextBox box;
    box.setDate(QDate(2023, 1, 31));
    // An angle of 120 is one notch of the wheel; with Shift that is one month, so the 31st of
    // January becomes the 28th of February.
    QWheelEvent up({5, 5}, {5, 5}, {}, {0, 120}, Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &up);
    EXPECT_EQ(box.date(), QDate(2023, 2, 28));
    box.setReadOnly(true);
    // The same event again: without the read-only state it would step on to March.
    QApplication::sendEvent(&box, &up);
    EXPECT_EQ(box.date(), QDate(2023, 2, 28)) << "read-only";
}

QStandardItemModel* cities(QObject* parent, QStringList names)
{
    // The parent owns the model, so it goes together with the control it was made for.
    auto* model = new QStandardItemModel(parent);
    for (const QString& name : names)
        model->appendRow(new QStandardItem(name));
    return model;
}

TEST(QsComboBox, OpensOnTheFirstRowAtOrAfterTheTypedText)
{
    struct Case {
        QsComboBox::Style style;
        QStringList rows;
        int selected;
        const char* typed;
        QString expected;
    };
    const QStringList rows = {"Warszawa", "Wrocław"};
    // Case and surrounding spaces do not count, so " wro " finds Wrocław. Text past the last row
    // takes the last row, so "zzz" gives Wrocław too. "łód" skips Łomża because ó follows o in the
    // Polish alphabet. With nothing typed the selection stays as it is, and without rows the typed
    // text stays.
    const Case cases[] = {
        {QsComboBox::Style::DropDownCombo, rows, -1, "war", "Warszawa"},
        {QsComboBox::Style::DropDownCombo, rows, -1, " wro ", "Wrocław"},
        {QsComboBox::Style::DropDownCombo, rows, -1, "zzz", "Wrocław"},
        {QsComboBox::Style::DropDownCombo, {"Łomża", "Łódź"}, -1, "łód", "Łódź"},
        {QsComboBox::Style::DropDownCombo, rows, 1, "", "Wrocław"},
        {QsComboBox::Style::DropDownCombo, rows, -1, "", ""},
        {QsComboBox::Style::DropDownCombo, {}, -1, "war", "war"},
        {QsComboBox::Style::DropDownList, rows, -1, "", ""},
    };
    for (const Case& c : cases) {
        QsComboBox combo(c.style);
        combo.setModel(cities(&combo, c.rows));
        // Set after the model, because a combo box given a model selects a row by itself, and the
        // cases with -1 need none.
        combo.setCurrentIndex(c.selected);
        // Only an editable box without a selected row gets typed text; writing it over a selected
        // row would spoil the case that expects the row to stay.
        if (combo.isEditable() && c.selected < 0)
            combo.setEditText(c.typed);
        combo.positionOnTypedText();
        EXPECT_EQ(combo.currentText(), c.expected) << c.typed;
    }
}

TEST(QsComboBox, GivesAndTakesTheValueOfItsBoundColumn)
{
    QStandardItemModel model;
    model.appendRow({new QStandardItem("Polska"), new QStandardItem("PL")});
    model.appendRow({new QStandardItem("Niemcy"), new QStandardItem("DE")});
    QsComboBox combo(QsComboBox::Style::DropDownList);
    combo.setModel(&model);
    // The value is taken from column 1 while the box still shows column 0, so "DE" selects and
    // displays Niemcy.
    combo.setBoundColumn(1);
    combo.setValue("DE");
    EXPECT_EQ(combo.currentText(), "Niemcy");
    EXPECT_EQ(combo.value(), "DE");
    // No row holds this value, so value() becomes an invalid QVariant and does not keep "DE".
    combo.setValue("XX");
    EXPECT_FALSE(combo.value().isValid());
}

TEST(QsComboBox, OpensAListWideEnoughForItsLongestRow)
{
    Window window;
    auto* combo = window.add<QsComboBox>();
    const QString longest = "Pierwszy Mazowiecki Urząd Skarbowy w Warszawie, ul. Lindleya 14, 02-013 Warszawa";
    combo->setModel(cities(combo, {"Ełk", longest}));
    // Far narrower than the longest row, so a list only as wide as its box would fail the check.
    combo->setFixedWidth(120);
    window.open();
    // Called through QComboBox, where showPopup() is public; as it is virtual, an override in the
    // derived class still runs.
    static_cast<QComboBox*>(combo)->showPopup();
    EXPECT_GE(combo->view()->width(), combo->view()->fontMetrics().horizontalAdvance(longest))
        << "the longest row is not cut";
    combo->hidePopup();
}

TEST(ControlProtocol, TheWheelGivesTheFocusOnlyToAControlThatMayChange)
{
    Window window;
    auto* start = window.add<QsTextBox>();
    auto* spinner = window.add<QsSpinner>();
    auto* combo = window.add<QsComboBox>();
    auto* list = window.add<QsListBox>();
    list->setModel(cities(list, {"Warszawa", "Wrocław"}));
    combo->setModel(cities(combo, {"Warszawa", "Wrocław"}));
    window.open();
    // Sends one notch upwards to the middle of nothing in particular, just inside the widget, with
    // no modifier held.
    const auto wheel = [](QWidget* over) {
        QWheelEvent event({5, 5}, over->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };

    // Holds the focus as a baseline: if it stays here, the wheel did not move it.
    start->setFocus();
    spinner->setReadOnly(true);
    // Code may still set the value of a read-only spinner; only the wheel is refused.
    spinner->setValue(3);
    wheel(spinner);
    EXPECT_TRUE(start->hasFocus());
    EXPECT_EQ(spinner->value(), 3);
    combo->setEnabled(false);
    wheel(combo);
    EXPECT_TRUE(start->hasFocus());

    spinner->setReadOnly(false);
    // One notch does both things: it gives the focus and steps the value from 3 to 4.
    wheel(spinner);
    EXPECT_TRUE(spinner->hasFocus());
    EXPECT_EQ(spinner->value(), 4);
    wheel(list->viewport());
    EXPECT_TRUE(list->hasFocus());
}

TEST(QsOptionGroup, ReadOnlyShowsDisabledAndEnterMovesToTheNextButton)
{
    Window window;
    auto* group = window.add<QsOptionGroup>();
    QsOptionButton* ascending = group->addOption("&rosnąco", 1);
    QsOptionButton* descending = group->addOption("&malejąco", 2);
    auto* after = window.add<QsTextBox>();
    group->setValue(1);
    window.open();

    // The read-only state shows as the disabled state and is taken back in the same way.
    group->setReadOnly(true);
    EXPECT_FALSE(group->isEnabled());
    group->setReadOnly(false);
    EXPECT_TRUE(group->isEnabled());

    ascending->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(group->isChanged());
    // Return only moves the focus on; it is Space below that chooses the button and marks the
    // group as changed.
    QTest::keyClick(ascending, Qt::Key_Return);
    EXPECT_TRUE(descending->hasFocus());
    QTest::keyClick(descending, Qt::Key_Space);
    EXPECT_EQ(group->value(), 2);
    EXPECT_TRUE(group->isChanged());
    // The changed mark belongs to the whole group, so it is cleared when the focus comes from
    // outside, not when it moves between the buttons.
    descending->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(group->isChanged()) << "moving inside the group is no entering of it";
    after->setFocus(Qt::TabFocusReason);
    // No option has the value 7, so none stays chosen and the group's value is 0.
    group->setValue(7);
    EXPECT_EQ(group->value(), 0);
}

TEST(QsPageFrame, MovesBetweenPagesAndFindsThemByName)
{
    QsPageFrame frame;
    frame.addPage("pag1", "Strona 1");
    // With a single page, moving to either end has nowhere to go and must leave it current.
    frame.pageFirst();
    frame.pageLast();
    EXPECT_EQ(frame.currentIndex(), 0) << "one page";
    frame.addPage("pag2", "Strona 2");
    frame.addPage("pag3", "Strona 3");

    // Page names are compared without regard to case; an unknown name, as below, leaves the
    // current page alone.
    frame.activatePage("PAG2");
    EXPECT_EQ(frame.currentIndex(), 1);
    frame.activatePage("pag9");
    EXPECT_EQ(frame.currentIndex(), 1);
    frame.pageLast();
    // Moving past the last page stays on it and does not wrap round to the first; pagePrev() on
    // the first page behaves alike.
    frame.pageNext();
    EXPECT_EQ(frame.currentIndex(), 2);
    frame.pageFirst();
    frame.pagePrev();
    EXPECT_EQ(frame.currentIndex(), 0);
    frame.pageNext();
    EXPECT_EQ(frame.currentIndex(), 1);
}

TEST(QsToolButton, IsEnabledByALogicalPropertyOfItsOwner)
{
    QObject owner;
    owner.setProperty("canSave", false);
    // Text that reads like a truth value is still text, so it must not enable the button; neither
    // does a property the owner lacks, such as canValidate.
    owner.setProperty("name", "true");
    QsToolButton button;
    button.refresh();
    EXPECT_TRUE(button.isEnabled()) << "no flag";
    button.setActionFlag("canSave");
    button.refresh();
    EXPECT_FALSE(button.isEnabled()) << "no owner";
    button.setOwner(&owner);
    // The state is worked out only in refresh(), so it has to be called after the flag, the owner
    // or the property changes.
    button.refresh();
    EXPECT_FALSE(button.isEnabled());
    owner.setProperty("canSave", true);
    button.refresh();
    EXPECT_TRUE(button.isEnabled());
    for (const char* flag : {"name", "canValidate"}) {
        button.setActionFlag(flag);
        button.refresh();
        EXPECT_FALSE(button.isEnabled()) << flag;
    }
    // A click on such a button leaves the focus in the control being edited.
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST(QsLabel, NamesItsControlAndShowsDataAsItStands)
{
    QWidget window;
    auto* box = new QsTextBox(&window);
    // A single ampersand marks the access key and a double one stands for itself, so "&Nazwa firmy
    // A&&B:" becomes the accessible name "Nazwa firmy A&B:".
    QsLabel* label = QsLabel::forControl("&Nazwa firmy A&&B:", box, &window);
    EXPECT_EQ(box->accessibleName(), "Nazwa firmy A&B:");
    EXPECT_EQ(label->buddy(), box);

    // A label built directly is for data: neither the ampersand nor the tag is interpreted.
    QsLabel data("Kowalski & Syn <b>");
    EXPECT_EQ(data.textFormat(), Qt::PlainText);
    EXPECT_EQ(data.text(), "Kowalski & Syn <b>");
    EXPECT_TRUE(QsCheckBox("Korekta").isChecked());
}

TEST(QsSplitter, FollowsTheDraggingPointerSidewaysShortOfItsContainersEdge)
{
    QWidget container;
    container.resize(300, 200);
    auto* splitter = new QsSplitter(&container);
    splitter->setGeometry(100, 10, 4, 150);
    const auto drag = [&](int x, Qt::MouseButtons buttons) {
        // The target x is given in the container's coordinates and mapped anew each time, since
        // the splitter has moved since the last call.
        const QPointF at = splitter->mapFromParent(QPointF(x, 50));
        QMouseEvent move(QEvent::MouseMove, at, splitter->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
        return splitter->pos();
    };
    EXPECT_EQ(splitter->cursor().shape(), Qt::SizeHorCursor);
    // Only x follows the pointer: it is at height 50, yet the splitter keeps its top at 10.
    EXPECT_EQ(drag(150, Qt::LeftButton), QPoint(150, 10));
    EXPECT_EQ(drag(-30, Qt::LeftButton), QPoint(-30, 10)) << "no bound on the left";
    // The container is 300 wide and the splitter stops 20 short of its right edge, so 295 becomes
    // 280.
    EXPECT_EQ(drag(295, Qt::LeftButton), QPoint(280, 10));
    EXPECT_EQ(drag(120, Qt::LeftButton | Qt::RightButton), QPoint(280, 10)) << "the left button alone drags";
    EXPECT_EQ(drag(120, Qt::NoButton), QPoint(280, 10));
    splitter->setEnabled(false);
    EXPECT_EQ(drag(120, Qt::LeftButton), QPoint(280, 10));
}

} // namespace
} // namespace tarvo::ui
