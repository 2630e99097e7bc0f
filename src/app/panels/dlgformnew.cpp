/*
 * Builds the new-declaration dialog and keeps its group list, form list and company box in step. A
 * change of the current group row calls setFrtGrupa, which refills the forms; a change of the
 * current form row writes typWer_, the string that the getters cut into type and version. The
 * setters move the current row where they find a match and leave the rest to these handlers. The
 * constructor ends by choosing all groups, which runs the chain once.
 */
#include "app/panels/dlgformnew.h"

#include "ui/combo_box.h"
#include "ui/simple_controls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <set>
#include <tuple>

namespace tarvo::app {
namespace {

// Cuts as well as pads, so the result has exactly 10 characters: "PIT-37" gets four blanks. Two
// such parts make the 20-character key that frtTyp and frtWersja split at position 10.
QString padded(const QString& text)
{
    return text.trimmed().leftJustified(10, u' ', true);
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// The texts are both shown and compared with the trimmed group of the registry rows, so a changed
// spelling here would leave its group without forms.
QStringList formGroups()
{
    return {QStringLiteral("CIT"), QStringLiteral("NIP"), QStringLiteral("PIT"), QStringLiteral("VAT"),
        QStringLiteral("Rozliczenie roczne"), QStringLiteral("Przelewy"), QStringLiteral("Inne")};
}

DlgFormNew::DlgFormNew(std::vector<store::FormType> types, std::vector<CompanyChoice> companies, QWidget* parent)
    : QsDialog(parent)
    , types_(std::move(types))
    , lstGrupa_(new ui::QsListBox)
    , lstTyp_(new ui::QsListBox)
    , cboFirma_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownList))
{
    setObjectName(QStringLiteral("dlgFormNew"));
    setWindowTitle(QStringLiteral("Nowa deklaracja"));
    lstGrupa_->setObjectName(QStringLiteral("lstGrupa"));
    lstTyp_->setObjectName(QStringLiteral("lstTyp"));
    cboFirma_->setObjectName(QStringLiteral("cboFirma"));

    // The second column holds the filter value, empty for all groups. This row and the seven of
    // formGroups() make the eight that the list's height is reckoned from.
    groups_.appendRow({new QStandardItem(QStringLiteral("(wszystkie)")), new QStandardItem(QString())});
    for (const QString& group : formGroups())
        groups_.appendRow({new QStandardItem(group), new QStandardItem(group)});
    lstGrupa_->setModel(&groups_);
    lstTyp_->setModel(&forms_);
    // Keys are kept as text; "0" is what frtFirma() turns into 0 for no company.
    companies_.appendRow({new QStandardItem(QStringLiteral("(bez firmy)")), new QStandardItem(QStringLiteral("0"))});
    for (const CompanyChoice& company : companies)
        companies_.appendRow({new QStandardItem(company.firma), new QStandardItem(QString::number(company.firid))});
    cboFirma_->setModel(&companies_);
    cboFirma_->setBoundColumn(1);
    cboFirma_->setCurrentIndex(0);
    // A list of eight groups needs no scrolling; the forms take what room is left.
    lstGrupa_->setMinimumHeight(lstGrupa_->sizeHintForRow(0) * 8 + 2 * lstGrupa_->frameWidth());
    // Equal limits fix the height, so the stretch in the layout goes to the forms alone.
    lstGrupa_->setMaximumHeight(lstGrupa_->minimumHeight());
    lstTyp_->setMinimumHeight(lstTyp_->fontMetrics().height() * 8);
    lstTyp_->setMinimumWidth(lstTyp_->fontMetrics().averageCharWidth() * 40);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // The local variable ok hides the method of that name, hence the explicit this.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { this->ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { cancel(); });

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(heading(QStringLiteral(" Wybór formularza")));
    layout->addWidget(ui::QsLabel::forControl(QStringLiteral("1. Wybierz &grupę:"), lstGrupa_));
    layout->addWidget(lstGrupa_);
    layout->addWidget(ui::QsLabel::forControl(QStringLiteral("2. Wybierz &formularz:"), lstTyp_));
    layout->addWidget(lstTyp_, 1);
    layout->addWidget(heading(QStringLiteral(" Wybór firmy")));
    layout->addWidget(ui::QsLabel::forControl(
        QStringLiteral("3. Wybierz fi&rmę, której dane zostana wpisane na deklaracji:"), cboFirma_));
    layout->addWidget(cboFirma_);
    // The choices scroll where the screen is too small for them; the buttons stay in sight.
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
    // The whole content where the screen has room for it, also when the dialog is laid out anew at its showing.
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : QSize(800, 600);
    // Room for the scroll bar is added to the width, so that its appearance does not squeeze the
    // content.
    const QSize wanted = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
    scroll->setMinimumSize(wanted.boundedTo(room - QSize(24, buttons->sizeHint().height() + 24)));

    // Connected after setModel(), because a view gets a new selection model with each model it is
    // given.
    connect(
        lstGrupa_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            if (current.isValid())
                setFrtGrupa(groups_.item(current.row(), 1)->text());
        });
    connect(lstTyp_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        typWer_ = current.isValid() ? forms_.item(current.row(), 1)->text() : QString();
    });
    // The first click has already made the row current, so typWer_ is filled by now.
    connect(lstTyp_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            this->ok();
    });
    // No group row is current yet, so this selects "(wszystkie)" and its handler fills the forms.
    setFrtGrupa(QString());
}

// When the matching row is not yet current, selecting it calls this method again through the
// handler; the second pass finds it current and rebuilds. A group that the list lacks still
// filters the forms, while the row stays where it was.
void DlgFormNew::setFrtGrupa(const QString& grupa)
{
    grupa_ = grupa.trimmed() == u"*" ? QString() : grupa.trimmed();
    for (int row = 0; row < groups_.rowCount(); ++row)
        if (groups_.item(row, 1)->text() == grupa_ && lstGrupa_->currentIndex().row() != row) {
            lstGrupa_->setCurrentIndex(groups_.index(row, 0));
            return; // choosing the row rebuilds the forms
        }
    rebuildForms();
}

void DlgFormNew::rebuildForms()
{
    // One entry a type and version; superseded versions are never offered.
    struct Entry {
        QString typ;
        QString wer;
        bool zal;
        QString zalInfo;
        bool operator<(const Entry& other) const
        {
            return std::tie(typ, wer, zal, zalInfo) < std::tie(other.typ, other.wer, other.zal, other.zalInfo);
        }
    };
    // The set drops equal entries and sorts the list by type, then version.
    std::set<Entry> entries;
    for (const store::FormType& type : types_)
        if (!type.arch && (grupa_.isEmpty() || type.grupa.trimmed() == grupa_))
            entries.insert({padded(type.typ), padded(type.wer), type.zal, type.zalInfo.trimmed()});
    forms_.clear();
    for (const Entry& entry : entries) {
        QString text = entry.typ.trimmed() + QStringLiteral(" (") + entry.wer.trimmed() + u')';
        if (entry.zal && entry.zalInfo != u"ORD-ZU")
            text += QStringLiteral(" z załącznikami");
        forms_.appendRow({new QStandardItem(text), new QStandardItem(entry.typ + entry.wer)});
    }
    // Clearing the model resets the selection without a signal, so the old key must be emptied
    // here; it stays empty when no form fits the group.
    typWer_.clear();
    if (forms_.rowCount() > 0)
        lstTyp_->setCurrentIndex(forms_.index(0, 0));
}

// Expects the padded 20-character key. A key that is not in the list is kept as given, and the
// current row does not move.
void DlgFormNew::setFrtTypWer(const QString& typWer)
{
    for (int row = 0; row < forms_.rowCount(); ++row)
        if (forms_.item(row, 1)->text() == typWer) {
            lstTyp_->setCurrentIndex(forms_.index(row, 0));
            return;
        }
    typWer_ = typWer;
}

int DlgFormNew::frtFirma() const
{
    return cboFirma_->value().toString().toInt();
}

// A company that is not in the list falls back to "(bez firmy)".
void DlgFormNew::setFrtFirma(int firid)
{
    cboFirma_->setValue(QString::number(firid));
    if (cboFirma_->currentIndex() < 0)
        cboFirma_->setCurrentIndex(0);
}

} // namespace tarvo::app
