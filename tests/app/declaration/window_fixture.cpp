/*
 * Builds the surroundings that a declaration window needs and drives the window as a user would.
 * The constructor lays out a temporary folder with a store, the supplied tables and a toy schema;
 * open() hands these to the window by reference, so they have to outlive it. Tests queue a reply
 * with answer() before the step that opens the dialog, then act through type() and control(), and
 * read in said_ what the dialogs told. toySchema() and suppliedSchemas() change the tables that a
 * window consults.
 */
#include "support/testing.h"

#include "window_fixture.h"

#include "declaration/schema/suppliedtables.h"
#include "declaration/toy_form.h"
#include "forms/registry.h"
#include "store/data_store.h"
#include "store/dictionaries/suppliedtables.h"
#include "ui/error_dialog.h"
#include "ui/message_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace tarvo::app::test {

declaration::RegisteredForm toyRegisteredForm()
{
    // The toy form and its rules live as long as the program; the registry's pointers only borrow them here.
    return {std::shared_ptr<const declaration::Form>(&declaration::test::toyForm(), [](const auto*) {}),
        std::shared_ptr<const declaration::RuleSet>(&declaration::test::toyRules(), [](const auto*) {})};
}

namespace {

void setSettingsFolder(const QString& folder)
{
    // QSettings keeps a separate path for each format, so both are moved. A path set here counts
    // for QSettings objects created afterwards, which is why the constructor does this before a
    // window exists.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

} // namespace

WindowFixture::WindowFixture()
{
    const QString data = folder_.filePath("data");
    const QString dane = folder_.filePath("dane");
    QDir().mkpath(data);
    QDir().mkpath(dane);
    // Each test keeps its options, a window's print settings among them, apart, so that none reads what an earlier
    // one stored.
    setSettingsFolder(folder_.filePath("options"));
    // The store is created in the folder before it is opened; both calls take the same connection
    // text, "NATIVE;" and the path.
    store::createStore("NATIVE;" + data);
    store_ = store::openStore("NATIVE;" + data);
    dictionaries::writeSuppliedTables(dane);
    lists_ = std::make_unique<DictionaryLists>(store::SuppliedTables(dane));
    // The toy document names no variant, so the recogniser reads its version as 00.
    frt_.add("TOY", "00", "frmtoy_01", "TEST");
    // Tests start with the permissive schema, so a schema check fails only after a test has asked
    // for the strict one.
    toySchema(true);
}

WindowFixture::~WindowFixture()
{
    // The window holds references to store_, lists_, frt_ and sch_. Members are destroyed after
    // this body has run, so the window must be gone by its end.
    if (window_) {
        window_->release();
        QApplication::processEvents();
    }
    // Outside a running event loop processEvents() does not carry out deleteLater(), so the
    // deferred deletions are delivered by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The options folder lies in folder_, which is deleted with the fixture, so the settings must
    // not keep pointing there.
    setSettingsFolder(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

// With false the document must hold an element Wymagany, which makes the schema refuse the toy
// document.
void WindowFixture::toySchema(bool acceptsAnything)
{
    const QString content = acceptsAnything
        ? R"(<xs:sequence><xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>)"
        : R"(<xs:sequence><xs:element name="Wymagany" type="xs:string"/></xs:sequence>)";
    // The table is emptied in place, so a window already open sees the new schema through its
    // reference. Whatever suppliedSchemas() added before is dropped too.
    sch_ = {};
    sch_.addRoot("TOY", "00", "TOY (1)", "1-0E", toyNamespace + "/schemat.xsd",
        QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="%1"
            elementFormDefault="qualified"><xs:element name="Deklaracja"><xs:complexType>%2</xs:complexType>
            </xs:element></xs:schema>)")
            .arg(toyNamespace, content)
            .toUtf8());
}

void WindowFixture::suppliedSchemas()
{
    for (const store::FormType& row : declaration::schema::formTypeRows(forms::registry()))
        frt_.add(row.typ, row.wer, row.form, row.grupa, row.mf);
    // A root schema is found by type and version, an included one just by its address.
    for (const declaration::schema::SchemaDocument& schema : declaration::schema::suppliedSchemas(forms::registry()))
        if (schema.root)
            sch_.addRoot(schema.typ, schema.wer, schema.kod, schema.wers, schema.address, schema.text);
        else
            sch_.addIncluded(schema.address, schema.text);
}

FrmForm* WindowFixture::open(const declaration::RegisteredForm& form)
{
    // The fixture follows one window at a time: opening another replaces the pointer, so a test
    // releases the earlier window itself.
    window_ = FrmForm::open(form, {*store_, *lists_, frt_, sch_});
    return window_;
}

// Looks on the page shown now and gives null where that page has no control for the field.
QWidget* WindowFixture::control(FrmForm& window, const QString& key)
{
    BoundControl* control = window.shownPage()->controlFor(window.declaration().field(key));
    return control ? control->widget() : nullptr;
}

void WindowFixture::type(FrmForm& window, const QString& key, const QString& text)
{
    QWidget* widget = control(window, key);
    // A failed ASSERT leaves type() but not the test that called it.
    ASSERT_TRUE(widget) << key.toStdString();
    BoundControl* bound = window.shownPage()->controlOf(widget);
    bound->protocol()->setChanged(false);
    // A widget that is no line edit gets no keys; it is merely left.
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->selectAll();
        line->del();
        QTest::keyClicks(line, text);
    }
    // Offscreen no window is active, so the focus does not move: the box is left as leaving it does.
    window.leave(*bound);
}

tarvo::test::PresetAnswers& WindowFixture::answer(const QString& button)
{
    // The text is taken before the button is pressed, while the dialog still stands. Heading and
    // description are joined by " | ", so tests match a heading with StartsWith and a description
    // with HasSubstr.
    return answers_.then([this, button](QDialog& dialog) {
        if (auto* message = qobject_cast<ui::DlgMessageBox*>(&dialog))
            said_.push_back((message->title() + " | " + message->description()).toStdString());
        else if (auto* question = qobject_cast<ui::DlgQuestionBox*>(&dialog))
            said_.push_back((question->title() + " | " + question->description()).toStdString());
        else if (auto* error = qobject_cast<ui::DlgErrorBox*>(&dialog))
            said_.push_back((error->title() + " | " + error->details()).toStdString());
        tarvo::test::PresetAnswers::pressButton(dialog, button);
    });
}

void expectWholeAndFitting(FrmForm& window, const QString& name)
{
    PageView* page = window.shownPage();
    ASSERT_TRUE(page) << name.toStdString();
    page->buildAll();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const BoundControl* control = page->controlOf(widget);
        // The comparison admits the bound widget itself, not an inner part for which the same
        // control may be named.
        if (control && control->widget() == widget) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << name.toStdString();
        }
    }
    EXPECT_LE(window.minimumSizeHint().width(), 1280) << name.toStdString();
    EXPECT_LE(window.minimumSizeHint().height(), 720) << name.toStdString();
    if (const QString shots = qEnvironmentVariable("TARVO_SHOT_DIR"); !shots.isEmpty()) {
        window.resize(1100, 700);
        window.show();
        auto* tabs = page->findChild<QTabWidget*>();
        // Without a tab widget the loop does not run. Pictures are numbered from 1: for the name
        // "toy" the first tab gives toy_1.png.
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            window.grab().save(QDir(shots).filePath(QStringLiteral("%1_%2.png").arg(name).arg(tab + 1)));
        }
    }
}

} // namespace tarvo::app::test
