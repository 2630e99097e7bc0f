// A declaration window over a fresh data folder, the supplied dictionaries and a small schema table, driven offscreen
// with preset answers.
#pragma once

#include "app/declaration/dictionary_lists.h"
#include "app/declaration/frmform.h"
#include "declaration/recogniser/memorytables.h"
#include "ui/preset_answers.h"

#include <QPointer>
#include <QTemporaryDir>

namespace tarvo::app::test {

/// The toy form of the engine's tests, as the registry would hand it out.
declaration::RegisteredForm toyRegisteredForm();
/// The toy form's documents of the newer generation: its namespace and schema location.
inline const QString toyNamespace = QStringLiteral("urn:tarvo:test:toy:1");

/// The document shown builds every tab with every input named and fits a screen of 1280×720; with TARVO_SHOT_DIR set,
/// a picture of each tab is kept there under the name given.
void expectWholeAndFitting(FrmForm& window, const QString& name);

class WindowFixture : public testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    /// A window made hidden, as the shell makes it; it goes when it is closed.
    FrmForm* open(const declaration::RegisteredForm& form);
    FrmForm* openToy() { return open(toyRegisteredForm()); }
    /// The schema of the toy form: one that takes any content, or one that takes none.
    void toySchema(bool acceptsAnything);

    /// The registered forms with the schemas that the program is supplied with.
    void suppliedSchemas();

    /// Types the text into the control bound to the field of the document shown, and leaves the control.
    static void type(FrmForm& window, const QString& key, const QString& text);
    static QWidget* control(FrmForm& window, const QString& key);
    /// Answers the next dialog with the button, keeping what it said.
    tarvo::test::PresetAnswers& answer(const QString& button);

    int storedDeclaration(const store::Declaration& row) { return store_->addDeclaration(row); }

    QTemporaryDir folder_;
    std::unique_ptr<store::Store> store_;
    std::unique_ptr<DictionaryLists> lists_;
    declaration::MemoryFormTypeRegistry frt_;
    declaration::MemorySchemaTable sch_;
    /// What the messages, questions and errors said, heading and description.
    std::vector<std::string> said_;
    tarvo::test::PresetAnswers answers_;
    QPointer<FrmForm> window_;
};

} // namespace tarvo::app::test
