/*
 * Edits one company record in a three-page window: the record's XML document is spread over the
 * boxes by show() and gathered again by shown(). The snapshot taken by markUnchanged() decides
 * whether there is anything to lose, and stored_ holds the record as last read or written.
 * dataOpen() has to run first, since it fills the dictionaries against which codes are matched;
 * addCompany(), edit() or requery() then choose the record and the mode. Saving validates, writes,
 * takes a new snapshot and returns to READ, while cancelling puts the snapshot back.
 */
#include "app/panels/frmfirma.h"

#include "core/error.h"
#include "store/query.h"
#include "ui/boxes.h"
#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/option_group.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Shown for an empty group; grupa() turns the text back into an empty string, also when it was
// typed by hand.
const QString noGroup = QStringLiteral("(bez grupy)");
// Marks errors caused by the user's input. save() strips it and shows a plain message, whereas an
// error without it goes to the error box.
const QString infoPrefix = QStringLiteral("INFO:");

// The limit on typing is the full width, the visible size only a hint: a house number of 6 gets
// room for 8 average characters, a name of 120 for 42.
ui::QsTextBox* textBox(int width)
{
    auto* box = new ui::QsTextBox;
    box->setMaxLength(width);
    // A box's width hints at what it holds.
    const int characters = std::clamp(width, 6, 40);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * (characters + 2));
    return box;
}

/// A framed section of labelled boxes; each label names the first box of its row.
QGroupBox* section(const QString& title, std::initializer_list<std::pair<QString, QList<QWidget*>>> rows)
{
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const auto& [label, widgets] : rows) {
        auto* line = new QHBoxLayout;
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        // The row's list must not be empty, since its first box carries the label. The other boxes
        // copy the accessible name afterwards, once the label has been made for the first.
        form->addRow(ui::QsLabel::forControl(label, widgets.front()), line);
        // The second box of a row takes the same label as its name.
        for (QWidget* widget : widgets.mid(1))
            widget->setAccessibleName(widgets.front()->accessibleName());
    }
    return box;
}

// With stretchLast the last section takes the spare height, as the remarks do; otherwise a spacer
// below keeps the sections at the top.
QWidget* page(std::initializer_list<QWidget*> sections, bool stretchLast)
{
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    for (QWidget* widget : sections)
        column->addWidget(widget, stretchLast && widget == *(sections.end() - 1) ? 1 : 0);
    if (!stretchLast)
        column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

/// The labels of every section of a page share one width, so that their boxes line up.
void alignLabels(ui::QsPageFrame* frame)
{
    // Works page by page in two passes: with labels 60 and 110 wide, both end up at least 110. The
    // pages must already be filled. Only form layouts count, so the label above the remarks is
    // left alone.
    for (int index = 0; index < frame->count(); ++index) {
        QList<QLabel*> labels;
        for (QFormLayout* form : frame->widget(index)->findChildren<QFormLayout*>())
            for (int row = 0; row < form->rowCount(); ++row)
                if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
                    if (auto* label = qobject_cast<QLabel*>(item->widget()))
                        labels.append(label);
        int widest = 0;
        for (QLabel* label : labels)
            widest = std::max(widest, label->sizeHint().width());
        for (QLabel* label : labels)
            label->setMinimumWidth(widest);
    }
}

// The page's own margins are removed because the content brings its layout with it.
void addPage(ui::QsPageFrame* frame, const QString& name, const QString& caption, QWidget* content)
{
    ui::QsPage* holder = frame->addPage(name, caption);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

/// The first enabled row whose shown text begins with the text, letter case aside; -1 when none does.
int firstBeginning(const QStandardItemModel& model, const QString& text)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem* shown = model.item(row, 0);
        if (shown->isEnabled() && shown->text().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

/// Chooses the row of the code; a code that no row has is added, disabled, showing the code.
void chooseCode(ui::QsComboBox* box, QStandardItemModel& model, const QString& code, bool first)
{
    // Drops the rows that an earlier record had added. The row number steps back after a removal,
    // or the row that moved up into the gap would be skipped.
    for (int row = 0; row < model.rowCount(); ++row)
        if (!model.item(row, 0)->isEnabled())
            model.removeRow(row--);
    // No code means no row, and the text is cleared separately because the box is editable.
    if (code.isEmpty()) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        return;
    }
    box->setValue(code);
    if (box->currentIndex() >= 0)
        return;
    // The code goes into each column, so the row shows it and also carries it in the bound column,
    // whichever that is. Disabled, it cannot be picked from the list and firstBeginning() passes
    // over it.
    QList<QStandardItem*> cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(new QStandardItem(code));
    for (QStandardItem* cell : cells)
        cell->setEnabled(false);
    // Puts an unknown tax office at the top of its list and an unknown country at the end, as the
    // callers ask. The second setValue() can then find the new row.
    if (first)
        model.insertRow(0, cells);
    else
        model.appendRow(cells);
    box->setValue(code);
}

} // namespace

FrmFirma::FrmFirma(const Workspace& workspace, QWidget* parent)
    : Frm(QStringLiteral("frmFirma"), parent)
    , workspace_(workspace)
    , pages_(new ui::QsPageFrame)
    , txtID_(textBox(companywidth::firma))
    , txtNIP_(textBox(companywidth::nip))
    , txtRegon_(textBox(companywidth::regon))
    , opgRodzaj_(new ui::QsOptionGroup(Qt::Vertical))
    , txtNazwa_(textBox(companywidth::nazwa))
    , cboKraj_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownCombo))
    , txtWojewodztwo_(textBox(companywidth::region))
    , txtPowiat_(textBox(companywidth::region))
    , txtGmina_(textBox(companywidth::region))
    , txtUlica_(textBox(companywidth::region))
    , txtNrDomu_(textBox(companywidth::number))
    , txtNrLokalu_(textBox(companywidth::number))
    , txtMiejscowosc_(textBox(companywidth::region))
    , txtKod_(textBox(companywidth::number))
    , txtPoczta_(textBox(companywidth::region))
    , txtNazwisko_(textBox(companywidth::region))
    , txtImie_(textBox(companywidth::region))
    , txtDataur_(textBox(10))
    , txtPesel_(textBox(companywidth::pesel))
    , txtImieo_(textBox(companywidth::region))
    , txtImiem_(textBox(companywidth::region))
    , txtMiejsceUr_(textBox(companywidth::region))
    , txtENazwisko_(textBox(companywidth::region))
    , txtEImie_(textBox(companywidth::region))
    , txtETelefon_(textBox(companywidth::region))
    , cboUsk_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownCombo))
    , cboGrupa_(new ui::QsComboBox(ui::QsComboBox::Style::DropDownCombo))
    , edtInfo_(new ui::QsEditBox)
    , btnDalej_(new ui::QsButton(QStringLiteral("&Zapisz i zamknij")))
    , btnAnuluj_(new ui::QsButton(QStringLiteral("Anuluj")))
{
    setWindowTitle(QStringLiteral("Informacje o firmie"));
    // It floats above the main window, without minimising or maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowStaysOnTopHint);
    // Closing hides the window without destroying the object, so its owner decides how long it
    // lives.
    setAttribute(Qt::WA_DeleteOnClose, false);

    const QList<std::pair<QString, ui::QsTextBox*>> named = {{"txtID", txtID_}, {"txtNIP", txtNIP_},
        {"txtRegon", txtRegon_}, {"txtNazwa", txtNazwa_}, {"txtWojewodztwo", txtWojewodztwo_},
        {"txtPowiat", txtPowiat_}, {"txtGmina", txtGmina_}, {"txtUlica", txtUlica_}, {"txtNrDomu", txtNrDomu_},
        {"txtNrLokalu", txtNrLokalu_}, {"txtMiejscowosc", txtMiejscowosc_}, {"txtKod", txtKod_},
        {"txtPoczta", txtPoczta_}, {"txtNazwisko", txtNazwisko_}, {"txtImie", txtImie_}, {"txtDataur", txtDataur_},
        {"txtPesel", txtPesel_}, {"txtImieo", txtImieo_}, {"txtImiem", txtImiem_}, {"txtMiejsceUr", txtMiejsceUr_},
        {"txtENazwisko", txtENazwisko_}, {"txtEImie", txtEImie_}, {"txtETelefon", txtETelefon_}};
    for (const auto& [name, box] : named)
        box->setObjectName(name);
    // The option values are those of CompanyData::rodzaj; its 0 has no option of its own.
    opgRodzaj_->setObjectName("opgRodzaj");
    opgRodzaj_->addOption(QStringLiteral("płatnik niebędący osobą fizyczną"), 1);
    opgRodzaj_->addOption(QStringLiteral("osoba fizyczna"), 2);
    cboKraj_->setObjectName("cboKraj");
    cboUsk_->setObjectName("cboUsk");
    cboGrupa_->setObjectName("cboGrupa");
    edtInfo_->setObjectName("edtInfo");
    btnDalej_->setObjectName("btnDalej");
    btnAnuluj_->setObjectName("btnAnuluj");
    pages_->setObjectName("pgfMain");

    // The bound columns depend on how the rows are built: countries hold name and code, offices
    // hold town with name, name and code, groups hold text and value. A change in the order of the
    // cells must be made here too.
    cboKraj_->setModel(&countries_);
    cboKraj_->setBoundColumn(1);
    cboUsk_->setModel(&offices_);
    cboUsk_->setBoundColumn(2);
    cboGrupa_->setModel(&groups_);
    cboGrupa_->setBoundColumn(1);
    cboUsk_->setMinimumContentsLength(40);
    cboKraj_->setMinimumContentsLength(20);
    cboGrupa_->setMinimumContentsLength(12);
    // The width follows the minimum set above, not the longest entry, which among the tax offices
    // would widen the whole page.
    for (ui::QsComboBox* box : {cboKraj_, cboUsk_, cboGrupa_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtDataur_->setPlaceholderText(QStringLiteral("DD.MM.RRRR"));
    // Tab moves on from the remarks and is not typed into them.
    edtInfo_->setTabChangesFocus(true);

    addPage(pages_, QStringLiteral("pagOgólne"), QStringLiteral("&Ogólne"),
        page({section(QStringLiteral(" Dane identyfikacyjne"),
                  {{QStringLiteral("&Firma:"), {txtID_}}, {QStringLiteral("NIP:"), {txtNIP_}},
                      {QStringLiteral("REGON:"), {txtRegon_}}, {QStringLiteral("Rodzaj:"), {opgRodzaj_}},
                      {QStringLiteral("Nazwa:"), {txtNazwa_}}}),
                 section(QStringLiteral(" Adres siedziby / Adres zamieszkania"),
                     {{QStringLiteral("Kraj:"), {cboKraj_}}, {QStringLiteral("Województwo:"), {txtWojewodztwo_}},
                         {QStringLiteral("Powiat:"), {txtPowiat_}}, {QStringLiteral("Gmina:"), {txtGmina_}},
                         {QStringLiteral("Ulica:"), {txtUlica_}},
                         {QStringLiteral("Nr domu / Nr lokalu:"), {txtNrDomu_, txtNrLokalu_}},
                         {QStringLiteral("Miejscowość:"), {txtMiejscowosc_}},
                         {QStringLiteral("Kod pocztowy:"), {txtKod_}}, {QStringLiteral("Poczta:"), {txtPoczta_}}})},
            false));
    addPage(pages_, QStringLiteral("pagOsoba"), QStringLiteral("&Dane osobowe"),
        page({section(QStringLiteral(" Dane właściciela lub pełnomocnika"),
                  {{QStringLiteral("Nazwisko:"), {txtNazwisko_}}, {QStringLiteral("Imię:"), {txtImie_}},
                      {QStringLiteral("Data urodzenia:"), {txtDataur_}}, {QStringLiteral("PESEL:"), {txtPesel_}},
                      {QStringLiteral("Imię ojca:"), {txtImieo_}}, {QStringLiteral("Imię matki:"), {txtImiem_}},
                      {QStringLiteral("Miejsce urodzenia:"), {txtMiejsceUr_}}}),
                 section(QStringLiteral(" Dane osoby sporządzającej deklaracje podatkowe"),
                     {{QStringLiteral("Nazwisko:"), {txtENazwisko_}}, {QStringLiteral("Imię:"), {txtEImie_}},
                         {QStringLiteral("Telefon:"), {txtETelefon_}}})},
            false));
    // The preparer's boxes are told from the owner's by their section.
    txtENazwisko_->setAccessibleName(QStringLiteral("Nazwisko sporządzającego"));
    txtEImie_->setAccessibleName(QStringLiteral("Imię sporządzającego"));
    auto* remarks = new QGroupBox(QStringLiteral(" Informacje dodatkowe"));
    auto* remarksLayout = new QVBoxLayout(remarks);
    remarksLayout->addWidget(ui::QsLabel::forControl(QStringLiteral("Uwagi:"), edtInfo_));
    remarksLayout->addWidget(edtInfo_);
    addPage(pages_, QStringLiteral("pagInne"), QStringLiteral("&Inne"),
        page({section(QStringLiteral(" Dane organizacyjne"),
                  {{QStringLiteral("Grupa:"), {cboGrupa_}}, {QStringLiteral("Urząd skarbowy:"), {cboUsk_}}}),
                 remarks},
            true));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDalej_);
    buttons->addWidget(btnAnuluj_);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    // Has to come after the last addPage() call, because it looks only at the labels that exist by
    // then.
    alignLabels(pages_);
    // Pages scroll, so the window may be smaller than its content where the screen is.
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : QSize(640, 600);
    resize(std::min(640, room.width()), std::min(600, room.height()));

    btnDalej_->setDefault(true);
    // Cancelling must not first run the checks of the box that has the focus.
    btnAnuluj_->setFocusPolicy(Qt::TabFocus);
    // When the save fails, the window stays open with the input as it was typed.
    connect(btnDalej_, &QPushButton::clicked, this, [this] {
        if (save())
            release();
    });
    // The order matters: revert() restores the snapshot and returns to READ, so nothing counts as
    // unsaved by the time release() runs. The button and Escape share this path.
    auto cancel = [this] {
        revert();
        release();
    };
    connect(btnAnuluj_, &QPushButton::clicked, this, cancel);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, cancel);

    txtID_->setValidHandler([this] { return leaveShortName(); });
    cboKraj_->setValidHandler([this] { return leaveDictionary(cboKraj_); });
    cboUsk_->setValidHandler([this] { return leaveDictionary(cboUsk_); });
    // Accepts whatever was typed, because a new group is allowed; leaveGroup() only adds it to the
    // list.
    cboGrupa_->setValidHandler([this] {
        leaveGroup();
        return true;
    });
    // An empty date is accepted, as the field may stay blank; only text that gives no valid date
    // is refused.
    txtDataur_->setValidHandler([this] {
        if (txtDataur_->isReadOnly() || txtDataur_->text().trimmed().isEmpty() || txtDataur_->date().isValid())
            return true;
        messageBox(QStringLiteral("Nieprawidłowa data."), QStringLiteral("Wpisz datę w postaci DD.MM.RRRR."));
        return false;
    });
    // This signal comes from the user's choice alone, so show() can select a row without
    // overwriting the name read from the record. A disabled row shows only a code, hence the known
    // name is kept for it; the office handler below works the same way.
    connect(cboKraj_, &QComboBox::activated, this, [this](int row) {
        krajName_ = countries_.item(row, 0)->isEnabled() ? countries_.item(row, 0)->text() : krajName_;
    });
    connect(cboUsk_, &QComboBox::activated, this,
        [this](int row) { usName_ = offices_.item(row, 0)->isEnabled() ? offices_.item(row, 1)->text() : usName_; });
}

// Must run once, before a record is shown: the rows are appended without clearing, and
// chooseCode() would take each code for unknown while the lists are empty. The window then starts
// with a blank company in READ.
void FrmFirma::dataOpen()
{
    try {
        for (const store::Country& country : workspace_.supplied.countries())
            countries_.appendRow({new QStandardItem(country.nazwa), new QStandardItem(country.kod)});
        for (const store::TaxOffice& office : workspace_.supplied.taxOffices())
            offices_.appendRow({new QStandardItem(office.miasto.trimmed() + " - " + office.nazwa.trimmed()),
                new QStandardItem(office.nazwa.trimmed()), new QStandardItem(office.kod)});
        storedGroups_ = workspace_.store.companyGroups();
    } catch (const Error& error) {
        throw Error("DataOpen(): Błąd podczas otwierania danych.\r" + error.message());
    }
    show(CompanyData(), QString(), QString());
    markUnchanged();
    setMode(QStringLiteral("READ"));
}

// Refuses while there are unsaved changes. The blank stored_ replaces the earlier record, so that
// save() does not carry its hidden fields or key into the new one.
bool FrmFirma::addCompany()
{
    if (isDataModified()) {
        messageBox(QStringLiteral("Bieżący rekord ma niezapisane zmiany."));
        return false;
    }
    try {
        stored_ = store::Company();
        show(CompanyData(), QString(), QString());
        markUnchanged();
    } catch (const Error& error) {
        errorBox(QStringLiteral("Błąd podczas dodawania firmy."), {}, error.message());
        return false;
    }
    openAt(QStringLiteral("ADD"));
    return true;
}

bool FrmFirma::edit(int firid)
{
    return loadCompany(firid, QStringLiteral("EDIT"));
}

bool FrmFirma::requery(int firid)
{
    return loadCompany(firid, QStringLiteral("READ"));
}

// Common path of edit() and requery(), which differ only in the mode they end in. Unsaved changes
// or the key 0 stop it before the store is asked.
bool FrmFirma::loadCompany(int firid, const QString& mode)
{
    if (isDataModified()) {
        messageBox(QStringLiteral("Bieżący rekord ma niezapisane zmiany."));
        return false;
    }
    if (firid == 0) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    try {
        const store::Company company = workspace_.store.company(firid);
        // A company whose document is empty keeps the names its record holds.
        CompanyData data;
        // Defaults for a record without a document. Where there is one, companyFromXml() replaces
        // both names with those it holds.
        data.firma = company.firma.trimmed().left(companywidth::firma);
        data.nazwa = company.nazwa.trimmed().left(companywidth::nazwa);
        if (!company.info.trimmed().isEmpty()) {
            try {
                companyFromXml(company.info, data);
            } catch (const Error& error) {
                throw Error("DataRequery(): Błąd przy tworzeniu XML.\r" + error.message());
            }
        }
        // Assigned only after the document could be read, so a failure up to here leaves the
        // earlier record both on screen and in stored_.
        stored_ = company;
        show(data, company.grupa.trimmed(), company.opis);
        markUnchanged();
    } catch (const Error& error) {
        errorBox(QStringLiteral("Błąd podczas odczytu danych."), {}, error.message());
        return false;
    }
    openAt(mode);
    return true;
}

// The qualified call is needed because the class's own show(), which takes the data, hides the one
// of QWidget. The first page is brought forward before the focus is set, as the short name stands
// on it.
void FrmFirma::openAt(const QString& mode)
{
    setMode(mode);
    QWidget::show();
    raise();
    activateWindow();
    pages_->setCurrentIndex(0);
    txtID_->setFocus();
}

// Fills the controls only; it neither takes the snapshot nor sets the mode. Callers that load or
// reset a record call markUnchanged() afterwards, while importXml() leaves that out.
void FrmFirma::show(const CompanyData& data, const QString& grupa, const QString& opis)
{
    txtID_->setText(data.firma);
    txtNIP_->setText(data.nip);
    txtRegon_->setText(data.regon);
    opgRodzaj_->setValue(data.rodzaj);
    txtNazwa_->setText(data.nazwa);
    // The country's name is remembered beside the box, and the office's likewise below, because a
    // code outside the dictionary shows no name. Without this, saving such a record would lose the
    // name it came with.
    krajName_ = data.kraj;
    chooseCode(cboKraj_, countries_, data.krajId, false);
    txtWojewodztwo_->setText(data.wojewodztwo);
    txtPowiat_->setText(data.powiat);
    txtGmina_->setText(data.gmina);
    txtUlica_->setText(data.ulica);
    txtNrDomu_->setText(data.nrDomu);
    txtNrLokalu_->setText(data.nrLokalu);
    txtMiejscowosc_->setText(data.miejscowosc);
    txtKod_->setText(data.kod);
    txtPoczta_->setText(data.poczta);
    usName_ = data.us;
    chooseCode(cboUsk_, offices_, data.uskId, true);
    txtENazwisko_->setText(data.tarvoNazwisko);
    txtEImie_->setText(data.tarvoImie);
    txtETelefon_->setText(data.tarvoTelefon);
    txtNazwisko_->setText(data.nazwisko);
    txtImie_->setText(data.imie);
    txtDataur_->setDate(data.dataUr);
    txtPesel_->setText(data.pesel);
    txtImieo_->setText(data.imieO);
    txtImiem_->setText(data.imieM);
    txtMiejsceUr_->setText(data.miejsceUr);
    buildGroups(grupa);
    edtInfo_->setPlainText(opis);
}

// Rebuilds the list for each record from the stored groups. The record's own group is put in front
// when they lack it, so that it can be chosen at all; blank ones are left out.
void FrmFirma::buildGroups(const QString& chosen)
{
    groups_.clear();
    groups_.appendRow({new QStandardItem(noGroup), new QStandardItem(QString())});
    QStringList values = storedGroups_;
    if (!chosen.isEmpty() && !values.contains(chosen))
        values.prepend(chosen);
    for (const QString& value : values)
        if (!value.trimmed().isEmpty())
            groups_.appendRow({new QStandardItem(value.trimmed()), new QStandardItem(value.trimmed())});
    cboGrupa_->setValue(chosen);
}

// Reverses show(), with texts trimmed, so a blank added at the end of a name is not a change. The
// names of country and office come from the remembered members, and their codes from the boxes.
CompanyData FrmFirma::shown() const
{
    CompanyData data;
    data.firma = txtID_->text().trimmed();
    data.nip = txtNIP_->text().trimmed();
    data.regon = txtRegon_->text().trimmed();
    data.rodzaj = opgRodzaj_->value();
    data.nazwa = txtNazwa_->text().trimmed();
    data.krajId = cboKraj_->value().toString();
    data.kraj = krajName_;
    data.wojewodztwo = txtWojewodztwo_->text().trimmed();
    data.powiat = txtPowiat_->text().trimmed();
    data.gmina = txtGmina_->text().trimmed();
    data.ulica = txtUlica_->text().trimmed();
    data.nrDomu = txtNrDomu_->text().trimmed();
    data.nrLokalu = txtNrLokalu_->text().trimmed();
    data.miejscowosc = txtMiejscowosc_->text().trimmed();
    data.kod = txtKod_->text().trimmed();
    data.poczta = txtPoczta_->text().trimmed();
    data.uskId = cboUsk_->value().toString();
    data.us = usName_;
    data.tarvoNazwisko = txtENazwisko_->text().trimmed();
    data.tarvoImie = txtEImie_->text().trimmed();
    data.tarvoTelefon = txtETelefon_->text().trimmed();
    data.nazwisko = txtNazwisko_->text().trimmed();
    data.imie = txtImie_->text().trimmed();
    data.dataUr = txtDataur_->date();
    data.pesel = txtPesel_->text().trimmed();
    data.imieO = txtImieo_->text().trimmed();
    data.imieM = txtImiem_->text().trimmed();
    data.miejsceUr = txtMiejsceUr_->text().trimmed();
    return data;
}

// An editable box can keep its current row while the text is being changed, so the row counts only
// when its text is still the one shown. Other text is taken as a new group and cut to 10
// characters: "Kontrahenci" becomes "Kontrahenc".
QString FrmFirma::grupa() const
{
    const int row = cboGrupa_->currentIndex();
    if (row >= 0 && cboGrupa_->currentText() == groups_.item(row, 0)->text())
        return groups_.item(row, 1)->text();
    const QString typed = cboGrupa_->currentText().trimmed();
    return typed == noGroup ? QString() : typed.left(10);
}

QString FrmFirma::opis() const
{
    return edtInfo_->toPlainText();
}

QString FrmFirma::curToXml() const
{
    return companyToXml(shown());
}

// Reads the snapshot back from the controls and not from the record, so that trimming or cutting
// done on the way does not look like an edit by the user.
void FrmFirma::markUnchanged()
{
    unchanged_ = shown();
    unchangedGrupa_ = grupa();
    unchangedOpis_ = opis();
}

// Compares the controls with the snapshot at each call, so a change typed and undone again does
// not count. While the window is being closed, the answer is no.
bool FrmFirma::isDataModified()
{
    if (discarding_)
        return false;
    return shown() != unchanged_ || grupa() != unchangedGrupa_ || opis() != unchangedOpis_;
}

// Any mode but these three is ignored and the present one stays. The text boxes are found by type,
// which includes a box added later, whereas the combo boxes are listed by hand and disabled in
// READ.
void FrmFirma::setMode(const QString& mode)
{
    if (mode != u"READ" && mode != u"EDIT" && mode != u"ADD")
        return;
    Frm::setMode(mode);
    const bool readOnly = mode == u"READ";
    for (ui::QsTextBox* box : findChildren<ui::QsTextBox*>())
        box->setReadOnly(readOnly);
    for (ui::QsComboBox* box : {cboKraj_, cboUsk_, cboGrupa_})
        box->setEnabled(!readOnly);
    opgRodzaj_->setReadOnly(readOnly);
    edtInfo_->setReadOnly(readOnly);
}

// Checks only that the short name is present and unique. In ADD any company found is a duplicate;
// in EDIT the record's own row is let through by its key, so saving under an unchanged name works.
void FrmFirma::dataValidate(const QString& firma) const
{
    if (firma.isEmpty())
        throw Error(infoPrefix + QStringLiteral("Nazwa skrócona nie może być pusta."));
    std::vector<store::CompanyListRow> same;
    try {
        store::CompanyQuery query;
        query.firma = firma;
        same = workspace_.store.companies(query);
    } catch (const Error& error) {
        throw Error("DataValidate(): Błąd odczytu danych - " + error.message());
    }
    for (const store::CompanyListRow& row : same)
        if (mode() == u"ADD" || row.firid != stored_.firid)
            throw Error(infoPrefix + QStringLiteral("Już istnieje firma o takiej nazwie skróconej."));
}

bool FrmFirma::save()
{
    const QString savedMode = mode();
    try {
        const CompanyData data = shown();
        dataValidate(data.firma);
        // Starts from a copy of the stored record, so fields that the window does not show are
        // written back unchanged.
        store::Company edited = stored_;
        edited.firma = data.firma;
        edited.nazwa = data.nazwa;
        edited.info = companyToXml(data);
        edited.grupa = grupa();
        edited.opis = opis();
        // A new company receives its key from the store here, and the signal below passes it on.
        // An existing one is saved with both its old and its new state.
        if (savedMode == u"ADD")
            edited.firid = workspace_.store.addCompany(edited);
        else
            workspace_.store.saveCompany(stored_, edited);
        // Reached only when the store has accepted the record. After an error the old state and
        // the mode remain, and the user can correct the input and save again.
        stored_ = edited;
        markUnchanged();
    } catch (const Error& error) {
        // Both prefixed errors concern the short name, so the focus goes to its box.
        if (error.message().startsWith(infoPrefix)) {
            messageBox(error.message().mid(infoPrefix.size()));
            txtID_->setFocus();
        } else {
            errorBox(QStringLiteral("Nie udało się zapisać zmian."), {}, error.message());
        }
        return false;
    }
    // Listeners get the mode in which the record was saved, so they can tell an added company from
    // an edited one; the window turns to READ only afterwards.
    emit recordChanged(savedMode, stored_.firid);
    openAt(QStringLiteral("READ"));
    return true;
}

// Restores the snapshot, including the group, the remarks and the remembered names. If that fails,
// the mode is left as it was.
void FrmFirma::revert()
{
    try {
        show(unchanged_, unchangedGrupa_, unchangedOpis_);
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas rezygnacji ze zmian."), {}, error.message());
        return;
    }
    setMode(QStringLiteral("READ"));
    pages_->setCurrentIndex(0);
}

// Starts from what is shown, so a document without the preparer's section keeps the preparer
// already entered; the group and the remarks stay too. No snapshot is taken, which makes the
// imported data an unsaved change. A document that cannot be read leaves the boxes untouched, as
// only the local copy was being filled.
bool FrmFirma::importXml(const QString& xml)
{
    CompanyData data = shown();
    try {
        companyFromXml(xml, data);
        show(data, grupa(), opis());
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas wczytywania danych firmy."), {}, error.message());
        return false;
    }
    return true;
}

// Tells the user about an empty or taken short name on leaving the box, before save() repeats the
// check. It passes in READ, and also while the window is inactive, so that switching to another
// window raises no message. A failed query counts as not accepted.
bool FrmFirma::leaveShortName()
{
    if (mode() == u"READ" || !isActiveWindow())
        return true;
    const QString firma = txtID_->text().trimmed();
    if (firma.isEmpty()) {
        messageBox(QStringLiteral("Wpisz jakąś nazwę skróconą!"));
        return false;
    }
    try {
        store::CompanyQuery query;
        query.firma = firma;
        for (const store::CompanyListRow& row : workspace_.store.companies(query))
            if (mode() == u"ADD" || row.firid != stored_.firid) {
                messageBox(QStringLiteral("Taka firma już istnieje - wpisz inny skrót."));
                return false;
            }
    } catch (const Error&) {
        return false;
    }
    return true;
}

// Completes a typed beginning: "pol" selects "Polska" if that is the first enabled country
// beginning so. It then opens the list and returns false, leaving the user to confirm; on the next
// attempt the text equals the row's and is accepted. Text that begins no entry is accepted as
// typed.
bool FrmFirma::leaveDictionary(ui::QsComboBox* box)
{
    const QString typed = box->currentText().trimmed();
    auto& model = box == cboKraj_ ? countries_ : offices_;
    const int row = box->currentIndex();
    if (typed.isEmpty() || (row >= 0 && model.item(row, 0)->text() == box->currentText()))
        return true;
    const int found = firstBeginning(model, typed);
    if (found < 0)
        return true;
    box->setCurrentIndex(found);
    // Selecting a row from code does not emit activated, so the remembered name has to be updated
    // here.
    if (box == cboKraj_)
        krajName_ = model.item(found, 0)->text();
    else
        usName_ = model.item(found, 1)->text();
    static_cast<QComboBox*>(box)->showPopup();
    return false;
}

// Adds a typed group to the list unless an entry already begins with it. With "Handel" listed,
// "Han" adds no row, though grupa() still returns "Han". The row lasts until buildGroups() next
// rebuilds the list, which keeps the group only if it is stored or chosen.
void FrmFirma::leaveGroup()
{
    const QString typed = cboGrupa_->currentText().trimmed().left(10);
    if (typed.isEmpty() || firstBeginning(groups_, typed) >= 0)
        return;
    groups_.insertRow(0, {new QStandardItem(typed), new QStandardItem(typed)});
    cboGrupa_->setCurrentIndex(0);
}

// Asks only when a record being added or edited has changes; a refusal keeps the window open with
// its input.
void FrmFirma::closeEvent(QCloseEvent* event)
{
    if ((mode() == u"ADD" || mode() == u"EDIT") && isDataModified()
        && !questionBox(QStringLiteral("Czy chcesz zamknąć formatkę i odrzucić zmiany?"),
            QStringLiteral("Zamknięcie formatki spowoduje utratę niezapisanych modyfikacji."))) {
        event->ignore();
        return;
    }
    // Closing never saves: what was typed is dropped.
    discarding_ = true;
    // The flag is set before the base class runs, so a call to isDataModified() from there reports
    // nothing unsaved.
    Frm::closeEvent(event);
}

} // namespace tarvo::app
