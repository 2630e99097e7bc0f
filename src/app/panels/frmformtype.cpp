/*
 * Builds a window of read-only fields once, in the constructor, and refills the same fields from
 * the form-type registry on every requery with a type and version. The registry is read to the end
 * before the first field is written, so a look-up that fails leaves the window's contents and
 * visibility as they were. The widgets are the only place where the values are kept: formText and
 * attachments read them back from there.
 */
#include "app/panels/frmformtype.h"

#include "app/panels/list_models.h"
#include "core/error.h"
#include "ui/option_group.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Gives a field that neither Tab nor a click can enter. The height is capped at about five lines,
// and longer text scrolls. The box has no parent until the constructor's layouts are set on the
// central widget.
QPlainTextEdit* memo()
{
    auto* box = new QPlainTextEdit;
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMaximumHeight(box->fontMetrics().height() * 5);
    return box;
}

// The count of characters sets only the least width, measured in average characters, and does not
// limit the text. Focus by click lets the user select and copy the value, while Tab passes over
// it.
ui::QsTextBox* shownBox(int characters)
{
    auto* box = new ui::QsTextBox;
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * characters);
    return box;
}

} // namespace

FrmFormType::FrmFormType(const Workspace& workspace, QWidget* parent)
    : Frm(QStringLiteral("frmForm"), parent)
    , workspace_(workspace)
    , formularz_(shownBox(20))
    , opis_(memo())
    , okresOd_(shownBox(12))
    , okresDo_(shownBox(12))
    , podstawa_(shownBox(40))
    , zalaczniki_(memo())
    , mf_(new ui::QsOptionGroup(Qt::Vertical))
{
    setWindowTitle(QStringLiteral("Właściwości formularza"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button remain.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The values 1 and 2 must agree with those that requery sets from the type's mf flag.
    mf_->addOption(QStringLiteral("możliwe przekazywanie drogą elektroniczną"), 1);
    mf_->addOption(QStringLiteral("wyłącznie w formie papierowej"), 2);
    mf_->setReadOnly(true);

    auto* validity = new QHBoxLayout;
    validity->addWidget(okresOd_);
    validity->addWidget(ui::QsLabel::forControl(QStringLiteral("do:"), okresDo_));
    validity->addWidget(okresDo_);
    validity->addStretch();
    auto* form = new QFormLayout;
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Formularz:"), formularz_), formularz_);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Opis:"), opis_), opis_);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Obowiązuje od:"), okresOd_), validity);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Podstawa prawna:"), podstawa_), podstawa_);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Załączniki:"), zalaczniki_), zalaczniki_);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Składanie formularza:"), mf_), mf_);

    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setDefault(true);
    // Escape clicks the button, so the key and the mouse leave through the same release().
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QPushButton::clicked, this, [this] { release(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    close->setFocus();
}

bool FrmFormType::requery(const QString& typ, const QString& wer)
{
    // The trimming serves this test alone; the registry gets both values just as they were passed.
    if (typ.trimmed().isEmpty() || wer.trimmed().isEmpty()) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    store::FormType type;
    // Two levels are needed because an Error thrown in a catch block is not caught by its
    // neighbours: the inner one rewords the message, the outer one shows it. The choice of wording
    // rests on how the registry's message begins, so the two texts must change together.
    try {
        try {
            type = workspace_.supplied.formType(typ, wer);
        } catch (const Error& error) {
            // Only a type and version that the registry lacks is no record; anything else is a failed read.
            if (error.message().startsWith(u"Formularz nie jest zarejestrowany."))
                throw Error(QStringLiteral("DataRequery(): Błąd przy odczycie danych - rekord nie znaleziony."));
            throw Error("DataRequery(): Błąd przy odczycie danych.\r" + error.message());
        }
    } catch (const Error& error) {
        errorBox(QStringLiteral("Błąd podczas odczytu danych."), {}, error.message());
        return false;
    }
    // The namespace must be named, because the member formText() hides the free function.
    formularz_->setText(app::formText(type.typ, type.wer));
    opis_->setPlainText(type.opis);
    okresOd_->setText(ui::polishDate(type.okresod));
    okresDo_->setText(ui::polishDate(type.okresdo));
    podstawa_->setText(type.podstawa);
    // The list is copied because replace works in place; "A;B" becomes two lines, A and B.
    zalaczniki_->setPlainText(QString(type.zalInfo).replace(u';', u'\n'));
    mf_->setValue(type.mf ? 1 : 2);
    // Shown only after filling, so a hidden window does not reappear with the values of the
    // previous type.
    QWidget::show();
    formularz_->setFocus();
    return true;
}

QString FrmFormType::formText() const
{
    return formularz_->text();
}

QString FrmFormType::attachments() const
{
    return zalaczniki_->toPlainText();
}

} // namespace tarvo::app
