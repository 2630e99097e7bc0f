/*
 * Plays text scenarios against real declaration windows and collects what differs from the
 * expected. A file is parsed into cases; each case gets its own CaseRun with an emptied data
 * folder, and its steps are carried out in order on the window that an open step created. Dialogs
 * that appear meanwhile are answered by Answers, which also records their texts for later steps.
 * An unmet expectation is noted and the case goes on, while a thrown Error ends it. Errors shown
 * but not named by the scenario are counted against the case at its end.
 */
#include "app/scenario/scenario.h"

#include "app/declaration/frmform.h"
#include "app/declaration/pick_list.h"
#include "core/error.h"
#include "core/words.h"
#include "declaration/ministry.h"
#include "declaration/recogniser/storetables.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"
#include "store/data_store.h"
#include "ui/edit_box.h"
#include "ui/error_dialog.h"
#include "ui/message_dialogs.h"
#include "ui/modal.h"
#include "ui/option_group.h"
#include "ui/simple_controls.h"
#include "ui/small_dialogs.h"
#include "ui/text_box.h"
#include "xml/qsxml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <deque>

namespace tarvo::app::scenario {
namespace {

/// A miss of the case: the step's line, what was expected and what was found.
struct Miss {
    QString expected;
    QString got;
};

QStringList split(const QString& line, int number)
{
    QStringList words;
    qsizetype at = 0;
    while (at < line.size()) {
        if (line[at].isSpace()) {
            ++at;
            continue;
        }
        // Blanks are skipped first, so each read starts on a word and moves the position past it.
        // No word here means a quote left open; the message starts with the line number because
        // run puts only the file name before it.
        const std::optional<QString> word = readWord(line, at);
        if (!word)
            throw Error(QStringLiteral("%1: niezamknięty cudzysłów").arg(number));
        words << *word;
    }
    return words;
}

/// Answers the windows' dialogs as the case says: questions by the answers waiting, yes when none waits; every text
/// shown is kept.
class Answers : public ui::ModalRunner {
public:
    // Chooses the reaction by the dialog's class. Question, message and error texts are recorded;
    // a dialog of any other class leaves no text behind.
    void run(QDialog& dialog) override
    {
        dialog.show();
        if (auto* question = qobject_cast<ui::DlgQuestionBox*>(&dialog)) {
            said << question->title() + u' ' + question->description();
            // Answers are used up in the order given. With one "no" waiting, the first question
            // gets "Nie" and the next one "Tak".
            const bool yes = answers.empty() || answers.front();
            if (!answers.empty())
                answers.pop_front();
            ui::pressButton(dialog, yes ? QStringLiteral("Tak") : QStringLiteral("Nie"));
        } else if (auto* message = qobject_cast<ui::DlgMessageBox*>(&dialog)) {
            said << message->title() + u' ' + message->description();
            dialog.reject();
        } else if (auto* error = qobject_cast<ui::DlgErrorBox*>(&dialog)) {
            const QString text = error->title() + u' ' + error->description() + u' ' + error->details();
            said << text;
            // Kept in both lists: said lets expect-said find the text, errors lets the end of the
            // case find those that were not expected.
            errors << text;
            dialog.reject();
        } else if (qobject_cast<ui::DlgOpis*>(&dialog)) {
            ui::pressButton(dialog, QStringLiteral("Zapisz"));
        } else {
            dialog.reject();
        }
        dialog.hide();
    }

    // The answer step appends at the back; detach puts its own at the front.
    std::deque<bool> answers;
    QStringList said;
    QStringList errors;
};

/// Numbers compare as numbers, texts without trailing blanks.
bool same(const QString& expected, const QString& got)
{
    // Both sides must parse for a numeric comparison, so "1.50" equals "1.5", while "1.50" against
    // "abc" is compared as text.
    const auto a = Decimal::parse(expected);
    const auto b = Decimal::parse(got);
    if (a && b)
        return *a == *b;
    // Only the found text is trimmed; an expected text ending in a blank never matches in this
    // comparison.
    QString x = got;
    while (x.endsWith(u' '))
        x.chop(1);
    return expected == x;
}

/// "/FORM/INFO[2]/@TYP" as XPath over local names, whatever the namespace.
QString xpath(const QString& path)
{
    QString result;
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'@')) {
            result += QStringLiteral("/@*[local-name()='%1']").arg(step.mid(1));
            continue;
        }
        const qsizetype bracket = step.indexOf(u'[');
        const QString name = bracket < 0 ? step : step.left(bracket);
        // The bracket goes behind the name test, so [2] counts only the elements of that name and
        // not all siblings.
        result += QStringLiteral("/*[local-name()='%1']").arg(name) + (bracket < 0 ? QString() : step.mid(bracket));
    }
    return result;
}

// One case with everything it needs: tables, store, dialog answers and the current window. Steps
// share this state, so their order matters; nothing in it passes to the next case.
class CaseRun {
public:
    CaseRun(const QString& file, const QString& dataFolder, const QString& dane)
        : file_(file)
        , tables_(dane)
        , lists_(tables_)
        , formTypes_(tables_)
        , schemas_(tables_)
        , scope_(answers_)
    {
        // Everything under the given folder is deleted, so it must be one that holds nothing worth
        // keeping. This gives each case an empty store.
        QDir(dataFolder).removeRecursively();
        QDir().mkpath(dataFolder);
        store::createStore(QStringLiteral("NATIVE;") + dataFolder);
        store_ = store::openStore(QStringLiteral("NATIVE;") + dataFolder);
    }

    ~CaseRun()
    {
        if (window_) {
            window_->release();
            // Deferred deletions are carried out at once, so the window is gone before the store,
            // tables and lists it was opened with are destroyed as members.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    /// Empty when the step went as the case says.
    std::optional<Miss> step(const QStringList& words);
    /// The errors shown that no expect-said named.
    QStringList unnamedErrors() const
    {
        // A named text covers every error that contains it, whether the error came before or after
        // the expect-said step.
        QStringList left;
        for (const QString& error : answers_.errors)
            if (std::ranges::none_of(named_, [&](const QString& text) { return error.contains(text); }))
                left << error;
        return left;
    }

private:
    FrmForm& window()
    {
        // Thrown as an Error and not returned as a miss, because the steps that follow could not
        // run without a window either.
        if (!window_)
            throw Error(QStringLiteral("no window is open"));
        return *window_;
    }
    void openNew(const declaration::RegisteredForm& form)
    {
        window_ = FrmForm::open(form, {*store_, lists_, formTypes_, schemas_});
        // Remembered for reopen and reimport, which open the same form again without naming it.
        form_ = form;
        if (!window_->addDeclaration())
            throw Error(QStringLiteral("the window did not open"));
        window_->fillFirma(std::nullopt);
    }
    void closeWindow()
    {
        window_->release();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks only at the page now shown. A field on another sheet gives null until a show step
    // brings that sheet up, and callers must check for it.
    BoundControl* controlFor(const QString& key)
    {
        PageView* page = window().shownPage();
        return page ? page->controlFor(window().declaration().field(key)) : nullptr;
    }
    QString fieldValue(const QString& key);
    void type(BoundControl& control, const QString& value);
    QString document(bool own)
    {
        // A value still being edited is committed first; otherwise the document could lack what
        // the last step entered.
        window().commitEdit();
        if (own)
            return declaration::textsToStore(window().declaration()).own;
        QsXml xml;
        return declaration::ministry::write(window().declaration(), xml);
    }

    QString file_;
    // The lists, form types and schemas below are built from these tables, and the modal scope
    // from answers_. Members are constructed in declaration order and destroyed in reverse, so
    // these must stay ahead of their users.
    store::SuppliedTables tables_;
    DictionaryLists lists_;
    declaration::SuppliedFormTypes formTypes_;
    declaration::SuppliedSchemas schemas_;
    Answers answers_;
    ui::ScopedModalRunner scope_;
    std::unique_ptr<store::Store> store_;
    QPointer<FrmForm> window_;
    declaration::RegisteredForm form_;
    QStringList named_;
    QTemporaryDir exports_;
};

QString CaseRun::fieldValue(const QString& key)
{
    const declaration::Declaration& declaration = window().declaration();
    const declaration::FieldRef field = declaration.field(key);
    // Stays empty for a field of the main document, which needs no sheet to be chosen.
    QString dokid;
    if (field.cursor != declaration::Document::mainCursor) {
        const auto& rows = declaration.document().rows(field.cursor);
        if (rows.empty())
            return QStringLiteral("(no sheet)");
        // Takes the shown sheet when it belongs to the field's cursor, otherwise the first one.
        // With the second of two such sheets shown the second is read; with the main document
        // shown, the first.
        const auto shown = declaration.document().find(window().activeDok());
        dokid = shown && shown->first == field.cursor ? window().activeDok() : rows.front().dokid();
    }
    return declaration.value(dokid, field).toString();
}

void CaseRun::type(BoundControl& control, const QString& value)
{
    QWidget* widget = control.widget();
    // Scenarios write ISO dates and decimal points, which are turned into the form a user would
    // type: 12.50 goes in as 12,50. Text that is not a valid ISO date goes in without date
    // conversion. Plain text is cut to the box's maximum length, if it has one.
    if (auto* text = qobject_cast<ui::QsTextBox*>(widget)) {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (control.field().type().kind() == declaration::FieldType::Kind::Date && date.isValid())
            text->setText(ui::polishDate(date));
        else if (control.field().type().isNumeric())
            text->setText(QString(value).replace(u'.', u','));
        else
            text->setText(text->maxLength() > 0 ? value.left(text->maxLength()) : value);
    } else if (auto* memo = qobject_cast<ui::QsEditBox*>(widget)) {
        memo->setPlainText(value);
    } else if (auto* group = qobject_cast<ui::QsOptionGroup*>(widget)) {
        group->setValue(value.toInt());
    } else if (auto* check = qobject_cast<ui::QsCheckBox*>(widget)) {
        // Only "1" ticks the box; every other value clears it.
        check->setChecked(value == u"1");
    } else if (auto* pick = qobject_cast<PickList*>(widget)) {
        pick->setCode(value);
        // Reading the code back shows whether the list took it. An empty value is exempt, as it
        // stands for no choice.
        if (!value.isEmpty() && pick->code() != value)
            throw Error(QStringLiteral("no row with the code ") + value);
    } else if (auto* list = qobject_cast<ui::QsComboBox*>(widget)) {
        // Cleared first, so a value that matches no choice leaves nothing selected instead of the
        // old entry. The index into the field's choices serves as the row, so both must have the
        // same order.
        list->setCurrentIndex(-1);
        for (size_t index = 0; index < control.field().choices().size(); ++index)
            if (same(value, control.field().choices()[index].code.toString()))
                list->setCurrentIndex(int(index));
    }
    // The values above were set by code, not by keystrokes, so the change is flagged by hand
    // before the control is left.
    control.protocol()->setChanged(true);
    window().leave(control);
}

// The first word picks the action and the rest are its arguments. The word list must not be empty,
// which parse ensures by skipping blank lines. An empty result means the step went as written.
std::optional<Miss> CaseRun::step(const QStringList& words)
{
    const QString& name = words.front();
    // Checks the length before reading. Later uses of words[1] and words[2] rely on an earlier
    // argument call with the same index.
    const auto argument = [&](qsizetype index) {
        if (index >= words.size())
            throw Error(QStringLiteral("%1 needs more words").arg(name));
        return words[index];
    };
    if (name == u"open") {
        openNew(forms::registry().find(argument(1), argument(2).toInt()));
    } else if (name == u"type") {
        BoundControl* control = controlFor(argument(1));
        if (!control)
            return Miss{QStringLiteral("a control of ") + words[1], QStringLiteral("none")};
        if (control->isReadOnly())
            return Miss{QStringLiteral("an editable ") + words[1], QStringLiteral("read-only")};
        type(*control, argument(2));
    } else if (name == u"attach") {
        if (!window().addZal(argument(1)))
            return Miss{QStringLiteral("a sheet ") + words[1], QStringLiteral("refused")};
    } else if (name == u"show" || name == u"detach") {
        if (name == u"show" && argument(1) == u"main") {
            window().showDok();
            return {};
        }
        // Sheets are numbered from 1 in the order sheetsOf gives: with two sheets, 1 and 2 are
        // accepted, while 0, 3 or a word that is no number is a miss.
        const QStringList sheets = window().declaration().sheetsOf(argument(1));
        const int number = argument(2).toInt();
        if (number < 1 || number > sheets.size())
            return Miss{QStringLiteral("sheet %1 of %2").arg(number).arg(words[1]),
                QStringLiteral("%1 sheets").arg(sheets.size())};
        if (name == u"show")
            window().showDok(sheets[number - 1]);
        else {
            // The yes for a deletion question goes ahead of answers already waiting: a queued "no"
            // becomes "yes, no" and is kept for a later question.
            answers_.answers.push_front(true);
            window().deleteZal(sheets[number - 1]);
        }
    } else if (name == u"answer") {
        answers_.answers.push_back(argument(1) == u"yes");
    } else if (name == u"reopen") {
        if (!window().save())
            return Miss{QStringLiteral("saved"), QStringLiteral("not saved")};
        // Read before closing, since the id is gone with the window. Editing by this id then shows
        // what was stored rather than what the old window held.
        const int frmid = window().formId();
        closeWindow();
        window_ = FrmForm::open(form_, {*store_, lists_, formTypes_, schemas_});
        window_->editDeclaration(frmid);
    } else if (name == u"reimport") {
        const QString path = exports_.filePath(QStringLiteral("Deklaracja.xml"));
        if (!window().exportMf(path))
            return Miss{QStringLiteral("exported"), QStringLiteral("not exported")};
        closeWindow();
        // The import goes into a new declaration in a new window, so later expectations see only
        // what the exported file carried over.
        openNew(form_);
        if (!window().importMf(path))
            return Miss{QStringLiteral("imported"), QStringLiteral("not imported")};
    } else if (name == u"import") {
        // A relative name is taken from the scenario file's folder, not from the working
        // directory.
        const QString path = QFileInfo(file_).dir().filePath(argument(1));
        if (!window().import(path))
            return Miss{QStringLiteral("imported ") + words[1], QStringLiteral("not imported")};
    } else if (name == u"expect") {
        const QString got = fieldValue(argument(1));
        if (!same(argument(2), got))
            return Miss{words[2], got};
    } else if (name == u"expect-count") {
        const int got = window().declaration().sheetCount(argument(1));
        if (got != argument(2).toInt())
            return Miss{words[2], QString::number(got)};
    } else if (name == u"expect-readonly" || name == u"expect-editable") {
        BoundControl* control = controlFor(argument(1));
        // A missing control is a third result, so it fails both the read-only and the editable
        // expectation.
        const QString got = !control ? QStringLiteral("no control")
            : control->isReadOnly()  ? QStringLiteral("read-only")
                                     : QStringLiteral("editable");
        const QString expected = name == u"expect-readonly" ? QStringLiteral("read-only") : QStringLiteral("editable");
        if (got != expected)
            return Miss{expected, got};
    } else if (name == u"expect-tabs") {
        // Captions are compared as a whole list: number, order and spelling must all agree.
        const QStringList got = window().shownPage()->tabCaptions();
        if (got != words.mid(1))
            return Miss{words.mid(1).join(u", "), got.join(u", ")};
    } else if (name == u"expect-label") {
        PageView* page = window().shownPage();
        // All parts of the page are built before its texts are collected, so a label on a tab not
        // yet opened is found as well.
        page->buildAll();
        QStringList texts = page->texts();
        for (const QPushButton* button : window().findChildren<QPushButton*>())
            texts << button->text();
        if (std::ranges::none_of(texts, [&](const QString& text) { return text.trimmed() == argument(1).trimmed(); }))
            return Miss{words[1], QStringLiteral("no such label")};
    } else if (name == u"expect-said") {
        // Named before the search, and matched as part of a text, not as the whole. This also
        // keeps an expected error out of the case's unnamed errors.
        named_ << argument(1);
        if (std::ranges::none_of(answers_.said, [&](const QString& text) { return text.contains(words[1]); }))
            return Miss{words[1], answers_.said.isEmpty() ? QStringLiteral("nothing said") : answers_.said.join(u"; ")};
    } else if (name == u"expect-own" || name == u"expect-mf" || name == u"expect-own-absent"
        || name == u"expect-mf-absent") {
        QsXml xml;
        // The same code serves both documents: a step name beginning with expect-own reads the
        // stored form, the others the ministry's.
        xml.loadXml(document(name.startsWith(u"expect-own")));
        const QString path = xpath(argument(1));
        const bool present = xml.nodeExists(path);
        if (name.endsWith(u"-absent")) {
            if (present)
                return Miss{QStringLiteral("no ") + words[1], QsXml::toString(xml.getNodeText(path))};
        } else {
            const QString got = present ? QsXml::toString(xml.getNodeText(path)) : QStringLiteral("(absent)");
            // Compared exactly, unlike expect: "1.0" in the document does not satisfy an expected
            // "1". A missing node reads as "(absent)".
            if (got != argument(2))
                return Miss{words[2], got};
        }
    } else if (name == u"expect-mf-namespace") {
        QsXml xml;
        xml.loadXml(document(false));
        xml.selectRoot();
        const QString got = xml.nodeNamespace();
        // The expected word is the end of the namespace. Every text ends with an empty one, so the
        // second test makes an empty word mean that there is no namespace.
        if (!got.endsWith(argument(1)) || (argument(1).isEmpty() && !got.isEmpty()))
            return Miss{words[1].isEmpty() ? QStringLiteral("no namespace") : words[1], got};
    } else if (name == u"expect-valid") {
        int errors = 0;
        QString summary;
        window().commitEdit();
        if (!window().xmlValidateMf(errors, summary))
            return Miss{QStringLiteral("no schema error"), summary};
    } else {
        throw Error(QStringLiteral("unknown step ") + name);
    }
    return {};
}

} // namespace

// Each step joins the case most recently begun. A # starts a comment only at the beginning of a
// line, and the stored line numbers count from 1, with blank and comment lines included.
std::vector<Case> parse(const QString& text)
{
    std::vector<Case> cases;
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int number = int(index) + 1;
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = split(line, number);
        if (words.front() == u"case") {
            cases.push_back({words.mid(1).join(u' '), number, {}});
            continue;
        }
        if (cases.empty())
            throw Error(QStringLiteral("%1: a step before the first case").arg(number));
        cases.back().steps.push_back({number, words});
    }
    return cases;
}

Outcome run(const QString& file, const QString& dataFolder, const QString& dane)
{
    Outcome outcome;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        outcome.failed = 1;
        outcome.misses << QStringLiteral("%1:0: expected a scenario file, got %2").arg(file, source.errorString());
        return outcome;
    }
    std::vector<Case> cases;
    try {
        cases = parse(QString::fromUtf8(source.readAll()));
    } catch (const Error& error) {
        // A parse error fails the file as a whole: one failure is counted and none of its cases
        // runs.
        outcome.failed = 1;
        outcome.misses << QStringLiteral("%1:%2").arg(file, error.message());
        return outcome;
    }
    for (const Case& one : cases) {
        // Counts the case once however many misses it has: three misses add three lines to the
        // report but only one to the failed total.
        bool failed = false;
        const auto miss = [&](int line, const QString& expected, const QString& got) {
            outcome.misses << QStringLiteral("%1:%2: expected %3, got %4").arg(file).arg(line).arg(expected, got);
            failed = true;
        };
        // Lives for one turn of the loop, so its window and store are closed before the next case
        // empties the same folder.
        CaseRun run(file, dataFolder, dane);
        for (const Step& step : one.steps) {
            try {
                if (const auto found = run.step(step.words))
                    miss(step.line, found->expected, found->got);
            } catch (const Error& error) {
                miss(step.line, step.words.join(u' '), error.message());
                // After an Error the window may not be in the state the next steps assume, so the
                // rest of the case is dropped; a plain miss lets it continue.
                break;
            }
        }
        // Checked even after the case broke off. These misses carry the line of the case, since
        // the step that caused the error is not recorded.
        for (const QString& error : run.unnamedErrors())
            miss(one.line, QStringLiteral("no error"), error);
        (failed ? outcome.failed : outcome.passed) += 1;
    }
    return outcome;
}

} // namespace tarvo::app::scenario
