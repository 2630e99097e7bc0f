#include "ui/small_dialogs.h"

#include "ui/simple_controls.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace tarvo::ui {
namespace {

QPushButton* button(QDialogButtonBox* box, const QString& caption, QDialogButtonBox::ButtonRole role)
{
    return box->addButton(caption, role);
}

/// A box that shows a text: read-only, outside the tab order.
QsTextBox* shownText(QWidget* parent)
{
    auto* box = new QsTextBox(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPlainTextEdit* shownLines(QWidget* parent, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    return box;
}

int characters(const QWidget* widget, int count)
{
    return widget->fontMetrics().averageCharWidth() * count;
}

} // namespace

DlgOpis::DlgOpis(QWidget* parent)
    : QsDialog(parent)
    , box_(new QsTextBox(this))
{
    setWindowTitle(QStringLiteral("Opis"));
    box_->setMaxLength(100);
    box_->setMinimumWidth(characters(box_, 60));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = button(buttons, QStringLiteral("Zapisz"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = button(buttons, QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QsDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QsDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(QsLabel::forControl(QStringLiteral("&Podaj opis:"), box_, this));
    layout->addWidget(box_);
    layout->addWidget(buttons);
}

DlgSort::DlgSort(QWidget* parent)
    : QsDialog(parent)
    , list_(new QsComboBox(QsComboBox::Style::DropDownList, this))
    , order_(new QsOptionGroup(Qt::Vertical, this))
{
    setWindowTitle(QStringLiteral("Sortowanie"));
    list_->setModel(&columns_);
    list_->setBoundColumn(1);
    list_->setMinimumWidth(characters(list_, 30));
    order_->addOption(QStringLiteral("&rosnąco"), 1);
    order_->addOption(QStringLiteral("&malejąco"), 2);
    order_->setValue(1);
    order_->setAccessibleName(QStringLiteral("Uporządkuj:"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* sort = button(buttons, QStringLiteral("&Sortuj"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = button(buttons, QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(sort, &QPushButton::clicked, this, &QsDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QsDialog::cancel);

    auto* form = new QFormLayout;
    form->addRow(QsLabel::forControl(QStringLiteral("&Wg kolumny:"), list_, this), list_);
    form->addRow(new QsLabel(QStringLiteral("Uporządkuj:"), this), order_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void DlgSort::setColumnList(const QList<ColumnEntry>& columns)
{
    columns_.clear();
    for (const ColumnEntry& column : columns) {
        auto* caption = new QStandardItem(column.caption);
        auto* name = new QStandardItem(column.name);
        columns_.appendRow({caption, name});
    }
    list_->setCurrentIndex(columns_.rowCount() > 0 ? 0 : -1);
}

QString DlgSort::columnName() const
{
    return list_->value().toString();
}

void DlgSort::setColumnName(const QString& name)
{
    list_->setValue(name);
}

DlgFindAll::DlgFindAll(QWidget* parent)
    : QsDialog(parent)
    , box_(new QsTextBox(this))
{
    setWindowTitle(QStringLiteral("Wyszukiwanie"));
    box_->setMinimumWidth(characters(box_, 40));
    auto* buttons = new QDialogButtonBox(this);
    find_ = button(buttons, QStringLiteral("Znajdź"), QDialogButtonBox::AcceptRole);
    QPushButton* all = button(buttons, QStringLiteral("Pokaż wszystko"), QDialogButtonBox::RejectRole);
    find_->setDefault(true);
    find_->setEnabled(false);
    connect(find_, &QPushButton::clicked, this, &QsDialog::ok);
    connect(all, &QPushButton::clicked, this, &QsDialog::cancel);
    connect(box_, &QLineEdit::textChanged, this,
        [this](const QString& text) { find_->setEnabled(!text.trimmed().isEmpty()); });

    auto* row = new QHBoxLayout;
    row->addWidget(QsLabel::forControl(QStringLiteral("Zn&ajdź:"), box_, this));
    row->addWidget(box_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void DlgFindAll::setSearchText(const QString& text)
{
    box_->setText(text);
    find_->setEnabled(!text.trimmed().isEmpty());
}

DlgFindAll::Outcome DlgFindAll::outcome() const
{
    if (closedByBox())
        return Outcome::Closed;
    return confirmed() ? Outcome::Find : Outcome::ShowAll;
}

DlgAboutForm::DlgAboutForm(QWidget* parent)
    : QsDialog(parent)
    , name_(shownText(this))
    , description_(shownLines(this, 3))
    , basis_(shownText(this))
    , from_(shownText(this))
    , to_(shownText(this))
    , attachments_(shownLines(this, 5))
    , filing_(new QsOptionGroup(Qt::Vertical, this))
{
    setWindowTitle(QStringLiteral("O formularzu"));
    setFormName(QStringLiteral("<nazwa formularza>"));
    setFormDescription(QStringLiteral("<opis>"));
    setTypeList({});
    filing_->addOption(QStringLiteral("możliwe przekazywanie drogą elektroniczną"), 1);
    filing_->addOption(QStringLiteral("wyłącznie w formie papierowej"), 2);
    filing_->setValue(1);
    filing_->setEnabled(false);
    description_->setMinimumWidth(characters(description_, 60));
    for (QsTextBox* period : {from_, to_})
        period->setFixedWidth(characters(period, 12));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = button(buttons, QStringLiteral("Zamknij"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QsDialog::ok);

    auto* validity = new QHBoxLayout;
    validity->addWidget(from_);
    validity->addWidget(QsLabel::forControl(QStringLiteral("do:"), to_, this));
    validity->addWidget(to_);
    validity->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QsLabel::forControl(QStringLiteral("Formularz:"), name_, this), name_);
    form->addRow(QsLabel::forControl(QStringLiteral("Opis:"), description_, this), description_);
    form->addRow(QsLabel::forControl(QStringLiteral("Podstawa prawna:"), basis_, this), basis_);
    form->addRow(QsLabel::forControl(QStringLiteral("Obowiązuje od:"), from_, this), validity);
    form->addRow(QsLabel::forControl(QStringLiteral("Dostępne załączniki:"), attachments_, this), attachments_);
    form->addRow(QsLabel::forControl(QStringLiteral("Składanie formularza:"), filing_, this), filing_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void DlgAboutForm::setValidity(const QString& from, const QString& to)
{
    from_->setText(from);
    to_->setText(to);
}

void DlgAboutForm::setTypeList(const QStringList& attachments)
{
    QString text;
    for (const QString& attachment : attachments)
        text += attachment + u'\n';
    attachments_->setPlainText(attachments.isEmpty() ? QStringLiteral("brak") : text.chopped(1));
}

} // namespace tarvo::ui
