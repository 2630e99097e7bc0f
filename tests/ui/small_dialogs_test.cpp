/*
 * Checks the small dialogs by answering them as a person would, with keys, buttons and the close
 * box, and then reading what they report. A modal dialog holds up the test until it is answered,
 * so answers are queued in PresetAnswers before the dialog is shown. The results are read from the
 * dialog object afterwards, which therefore has to outlive its run. The help balloon is different:
 * it deletes itself, so it is watched through a QPointer.
 */
#include "support/testing.h"

#include "ui/field_help.h"
#include "ui/file_dialog.h"
#include "ui/simple_controls.h"
#include "ui/small_dialogs.h"

#include "preset_answers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>

namespace tarvo::ui {
namespace {

using test::PresetAnswers;

// Compares captions without the ampersand that marks the access key, so "&Sortuj" matches
// "Sortuj". The ampersand is removed from a copy, not from the button. Gives null when no button
// matches.
QPushButton* buttonOf(QWidget& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove(u'&') == caption)
            return button;
    return nullptr;
}

// Finds one child of the type, so it suits dialogs where a single one matters. A missing child is
// recorded as a failure but does not stop the test, and null is returned.
template <typename T>
T* child(QWidget& dialog)
{
    auto* found = dialog.findChild<T*>();
    EXPECT_TRUE(found);
    return found;
}

TEST(FileDialog, StartsWhereTheLastChoiceWasNotInTheFolderTheProgramRunsIn)
{
    QTemporaryDir working;
    QTemporaryDir chosenFolder;
    QFile file(chosenFolder.filePath("deklaracja.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the checks, while the temporary folder still exists.
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());

    QStringList started;
    // Makes an answer that notes the starting folder, then picks the path or, for an empty path,
    // cancels. The path is captured by value because the answer runs later, after this call has
    // ended.
    const auto chooseThe = [&](const QString& path) {
        return [&started, path](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            started.append(files.directory().absolutePath());
            if (path.isEmpty())
                files.reject();
            else {
                files.selectFile(path);
                // QFileDialog makes accept() protected, so it is reached through the QDialog base.
                static_cast<QDialog&>(files).accept();
            }
        };
    };
    PresetAnswers person;
    person.then(chooseThe(file.fileName())).then(chooseThe({})).then(chooseThe({}));
    EXPECT_EQ(chooseFile(nullptr, {.title = "Wczytaj"}), file.fileName());
    // Cancelled, yet it starts in the folder of the choice before, which the second entry of the
    // list shows.
    EXPECT_TRUE(chooseFile(nullptr, {.title = "Wczytaj"}).isEmpty());
    chooseFile(nullptr, {.title = "Wczytaj", .folder = working.path()});
    QDir::setCurrent(before);

    ASSERT_EQ(started.size(), 3);
    EXPECT_NE(started[0], QDir(working.path()).absolutePath()) << "not where the program happens to run";
    EXPECT_EQ(started[1], QDir(chosenFolder.path()).absolutePath()) << "where the last choice was";
    EXPECT_EQ(started[2], QDir(working.path()).absolutePath()) << "a folder given goes first";
}

TEST(DlgFindAll, FindIsOfferedOnlyForTextThatIsMoreThanBlanks)
{
    DlgFindAll dialog;
    QPushButton* find = buttonOf(dialog, "Znajdź");
    EXPECT_FALSE(find->isEnabled());
    dialog.setSearchText("Kowalski");
    EXPECT_TRUE(find->isEnabled());
    // Three blanks count as no text, so the button goes off again. Typing below must switch it
    // just as setting the text from code does.
    dialog.setSearchText("   ");
    EXPECT_FALSE(find->isEnabled());

    dialog.setSearchText("");
    dialog.show();
    auto* box = child<QsTextBox>(dialog);
    QTest::keyClicks(box, "a");
    EXPECT_TRUE(find->isEnabled());
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(find->isEnabled());
    EXPECT_EQ(box->accessibleName(), "Znajdź:");
}

// Esc counts as "show all", while the close box gives an outcome of its own, so callers can tell a
// closed dialog from a choice. The search text must come back unchanged in each case, quotes,
// percent sign and ampersand included.
TEST(DlgFindAll, TellsFindFromShowAllFromTheCloseBox)
{
    struct Case {
        const char* name;
        PresetAnswers::Answer answer;
        DlgFindAll::Outcome outcome;
    };
    const Case cases[] = {
        {"Znajdź", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, DlgFindAll::Outcome::Find},
        {"Pokaż wszystko", [](QDialog& d) { PresetAnswers::pressButton(d, "Pokaż wszystko"); },
            DlgFindAll::Outcome::ShowAll},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, DlgFindAll::Outcome::ShowAll},
        {"close box", [](QDialog& d) { d.close(); }, DlgFindAll::Outcome::Closed},
    };
    for (const Case& c : cases) {
        PresetAnswers answers;
        answers.then(c.answer);
        DlgFindAll dialog;
        dialog.setSearchText("O'Neill 100% \"A&B\"");
        dialog.showModal();
        EXPECT_EQ(dialog.outcome(), c.outcome) << c.name;
        EXPECT_EQ(dialog.searchText(), "O'Neill 100% \"A&B\"");
    }
}

TEST(DlgSort, OffersTheColumnsByCaptionAndGivesTheChosenName)
{
    // Each entry starts with the caption shown in the list and the name that columnName() returns.
    // The second caption has an ampersand that must be shown as it is.
    const QList<ColumnEntry> columns = {
        {"Skrót", "colSkrot", "skrot"}, {"Nazwa & adres", "colNazwa", "nazwa"}, {"NIP", "colNip", "nip"}};
    DlgSort dialog;
    dialog.setColumnList(columns);
    EXPECT_EQ(dialog.columnName(), "colSkrot");
    EXPECT_EQ(dialog.sortOrder(), 1);

    dialog.setColumnName("colNazwa");
    dialog.setSortOrder(2);
    auto* list = child<QsComboBox>(dialog);
    EXPECT_EQ(list->currentText(), "Nazwa & adres");
    EXPECT_FALSE(list->isEditable());
    EXPECT_FALSE(buttonOf(dialog, "Sortuj")->isDefault());

    PresetAnswers answers;
    answers.then([](QDialog& d) {
        auto* list = d.findChild<QsComboBox*>();
        // Index 2 is the third entry, so the result is "colNip"; the order set before the dialog
        // was shown stays 2.
        list->setCurrentIndex(2);
        PresetAnswers::pressButton(d, "Sortuj");
    });
    dialog.showModal();
    EXPECT_TRUE(dialog.confirmed());
    EXPECT_EQ(dialog.columnName(), "colNip");
    EXPECT_EQ(dialog.sortOrder(), 2);
}

TEST(DlgOpis, TakesAtMostAHundredCharacters)
{
    PresetAnswers answers;
    answers.then([](QDialog& d) {
        auto* box = d.findChild<QsTextBox*>();
        // The box opens with the earlier description in it, so it is emptied first; of the 120
        // characters typed, 100 are kept.
        box->clear();
        QTest::keyClicks(box, QString(120, u'x'));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    DlgOpis dialog;
    dialog.setOpis("CIT-8 za 2024");
    dialog.showModal();
    EXPECT_TRUE(dialog.confirmed());
    EXPECT_EQ(dialog.opis(), QString(100, u'x'));

    // The same dialog is shown again, so cancelling must also undo the confirmation left from the
    // first run.
    answers.press("Anuluj");
    dialog.showModal();
    EXPECT_FALSE(dialog.confirmed());
}

TEST(DlgAboutForm, ListsTheAttachmentsOrSaysThereAreNone)
{
    DlgAboutForm dialog;
    EXPECT_EQ(dialog.typeList(), "brak");
    dialog.setTypeList({"CIT-8/O", "CIT-D", "ORD-ZU"});
    EXPECT_EQ(dialog.typeList(), "CIT-8/O\nCIT-D\nORD-ZU");
    // Text fields only show information, so none may take the focus; other widgets are passed
    // over.
    for (QWidget* field : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QsTextBox*>(field) || qobject_cast<QPlainTextEdit*>(field)) {
            EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        }
    }
    EXPECT_FALSE(child<QsOptionGroup>(dialog)->isEnabled());
}

TEST(InfMessage, GrowsWithItsTextAndGoesAtTheNextKeyOrClick)
{
    QPointer<InfMessage> balloon = new InfMessage;
    balloon->setInfoText("Poz. 12. Przychody");
    balloon->setMessageText("");
    balloon->showAt({400, 300});
    // The balloon sits 10 pixels below the given point and is centred on it; the tolerance of 1
    // covers halving an odd width.
    EXPECT_EQ(balloon->y(), 310);
    EXPECT_NEAR(balloon->x() + balloon->width() / 2, 400, 1);
    const int shortHeight = balloon->height();
    // Changing the text of a balloon already shown must resize it, here by more than five lines.
    balloon->setMessageText(QString("Wpisz przychody ze wszystkich źródeł. ").repeated(20));
    EXPECT_GT(balloon->height(), shortHeight + balloon->fontMetrics().lineSpacing() * 5);
    QTest::keyClick(balloon, Qt::Key_A);
    // The key only queues the deletion, so it has to be carried out before the pointer is null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(balloon.isNull());

    QWidget window;
    auto* label = new QsLabel("Przychody", &window);
    EXPECT_EQ(InfMessage::showFor(label), nullptr) << "no help";
    label->setInfo("Poz. 12", "Przychody & koszty");
    balloon = InfMessage::showFor(label);
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->messageText(), "Przychody & koszty");
    QTest::mouseClick(balloon, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(balloon.isNull());
}

} // namespace
} // namespace tarvo::ui
