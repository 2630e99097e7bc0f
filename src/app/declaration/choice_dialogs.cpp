/*
 * Builds the two questions put before a declaration is made, each with the same pair of OK and
 * cancel buttons. The answer stays in the dialog's input, where the caller can preset it before
 * showing the dialog and read it afterwards. The company list turns names into numeric keys
 * through a second model column, and the copy question uses the option values 1 and 2.
 */
#include "app/declaration/choice_dialogs.h"

#include "ui/simple_controls.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// The button box is made without a parent; the caller has to add it to the dialog's layout, which
// then takes it over.
QDialogButtonBox* okCancel(ui::QsDialog* dialog)
{
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &ui::QsDialog::ok);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &ui::QsDialog::cancel);
    return buttons;
}

} // namespace

DlgFormFirma::DlgFormFirma(const std::vector<store::CompanyListRow>& companies, QWidget* parent)
    : QsDialog(parent)
    , list_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
{
    setWindowTitle(QStringLiteral("Nowa deklaracja"));
    // A row is the name and, in a second column, the key as text; the name's item carries the
    // number too.
    auto append = [this](const QString& name, int firid) {
        auto* shown = new QStandardItem(name);
        shown->setData(firid, Qt::UserRole);
        companies_.appendRow({shown, new QStandardItem(QString::number(firid))});
    };
    // Added first, so that row 0 stands for no company; the constructor and setFrtFirma() rely on
    // that position.
    append(QStringLiteral("(bez firmy)"), 0);
    for (const store::CompanyListRow& company : companies)
        append(company.firma, company.firid);
    list_->setModel(&companies_);
    // The list's value comes from the key column, counted from 0, and not from the name shown.
    list_->setBoundColumn(1);
    list_->setCurrentIndex(0);
    auto* group = new QGroupBox(QStringLiteral("Wybór firmy"));
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(
        ui::QsLabel::forControl(QStringLiteral("Wybierz firmę, której dane zostana wpisane na deklaracji:"), list_));
    inner->addWidget(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(okCancel(this));
}

int DlgFormFirma::frtFirma() const
{
    // Text that is no number converts to 0, the same key as for no company.
    return list_->value().toInt();
}

void DlgFormFirma::setFrtFirma(int firid)
{
    list_->setValue(QString::number(firid));
    // A key that leaves no row selected, such as that of a company not in the list, falls back to
    // the row for no company.
    if (list_->currentIndex() < 0)
        list_->setCurrentIndex(0);
}

DlgFormClone::DlgFormClone(QWidget* parent)
    : QsDialog(parent)
    , kind_(new ui::QsOptionGroup)
{
    setWindowTitle(QStringLiteral("Kopia formularza"));
    // The buttons bear the kind's word; its whole caption wraps beside them, so that it fits at any scale.
    const QStringList captions{QStringLiteral("korekta - zostanie utworzona dokładna kopia wybranej deklaracji na "
                                              "formularzu w tej samej wersji, co oryginał"),
        QStringLiteral("powielenie - zostanie utworzona nowa deklaracja w bieżącej wersji formularza z przeniesionymi "
                       "stałymi fragmentami z deklaracji oryginalnej")};
    auto* group = new QGroupBox(QStringLiteral("Wybór rodzaju kopii formularza"));
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(kind_);
    for (int kind = 1; kind <= 2; ++kind) {
        // The text up to the first blank becomes the button's caption, "korekta" for 1 and
        // "powielenie" for 2. The kinds count from 1 and the captions from 0, hence the
        // subtraction.
        ui::QsOptionButton* button = kind_->addOption(captions[kind - 1].section(u' ', 0, 0), kind);
        // Screen readers get the full explanation with the button, since the label below is a
        // separate widget.
        button->setAccessibleDescription(captions[kind - 1]);
        auto* label = new QLabel(captions[kind - 1]);
        label->setWordWrap(true);
        inner->addWidget(label);
    }
    kind_->setAccessibleName(QStringLiteral("Wybór rodzaju kopii formularza"));
    // One kind is chosen from the start, so accepting at once means a correction.
    kind_->setValue(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(okCancel(this));
    setMaximumWidth(640);
}

} // namespace tarvo::app
