/*
 * Builds the print dialogs and keeps the user's choices in settings_, which the controls mirror. A
 * control's handler writes to settings_ directly or through a setter; the setters end in refresh,
 * which copies the settings back into the controls while refreshing_ keeps the resulting signals
 * from being taken for input. Choosing a printer reloads its papers and trays and takes the first
 * of each. The declaration's dialog shares the first two pages and adds a third for the print
 * variant and the margins.
 */
#include "app/printing/print_dialogs.h"

#include "app/printing/printing_pictures.h"
#include "core/error.h"
#include "ui/boxes.h"
#include "ui/combo_box.h"
#include "ui/fitted_scroll.h"
#include "ui/option_group.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

constexpr int pictureSize = 48;

QGroupBox* section(const QString& heading, QLayout* content)
{
    auto* box = new QGroupBox(heading);
    box->setLayout(content);
    return box;
}

QFormLayout* form(std::initializer_list<std::pair<QString, QWidget*>> rows)
{
    auto* layout = new QFormLayout;
    for (const auto& [caption, control] : rows)
        layout->addRow(ui::QsLabel::forControl(caption, control), control);
    return layout;
}

// The stretch of 1 gives spare width to the choice, while the picture keeps its fixed size at the
// top.
QHBoxLayout* beside(QWidget* choice, QWidget* picture)
{
    auto* row = new QHBoxLayout;
    row->addWidget(choice, 1);
    row->addWidget(picture, 0, Qt::AlignTop);
    return row;
}

ui::QsImage* picture()
{
    auto* image = new ui::QsImage;
    image->setFixedSize(pictureSize, pictureSize);
    return image;
}

// Numbers the options from 1 in the order given, so the order of the captions fixes the numbers
// kept in the settings. Moving a caption changes what a stored number selects.
ui::QsOptionGroup* choice(const QString& name, std::initializer_list<QString> captions)
{
    auto* group = new ui::QsOptionGroup;
    group->setObjectName(name);
    int value = 0;
    for (const QString& caption : captions)
        group->addOption(caption, ++value);
    return group;
}

/// A drop-down list of names shown, each holding its text value.
ui::QsComboBox* list(const QString& name)
{
    auto* combo = new ui::QsComboBox(ui::QsComboBox::Style::DropDownList);
    combo->setObjectName(name);
    combo->setModel(new QStandardItemModel(0, 2, combo));
    // fill puts the shown name in column 0 and the value in column 1, so the combo box is bound to
    // the second.
    combo->setBoundColumn(1);
    // The width follows the 28 characters set below and not the longest entry, so a long printer
    // name cannot widen the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(28);
    return combo;
}

void fill(ui::QsComboBox& combo, const QList<std::pair<QString, QString>>& entries)
{
    // The cast holds only for combo boxes made by list, which gives them this type of model.
    auto* model = static_cast<QStandardItemModel*>(combo.model());
    model->removeRows(0, model->rowCount());
    for (const auto& [shown, value] : entries)
        model->appendRow({new QStandardItem(shown), new QStandardItem(value)});
}

/// Whole page numbers of up to four digits.
ui::QsTextBox* pageBox(const QString& name)
{
    auto* box = new ui::QsTextBox;
    box->setObjectName(name);
    box->setMaxLength(4);
    box->setValidator(new QIntValidator(0, 9999, box));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    return box;
}

/// Centimetres with one decimal, up to four digits before the comma.
ui::QsTextBox* marginBox(const QString& name)
{
    auto* box = new ui::QsTextBox;
    box->setObjectName(name);
    // Either separator passes, and each part may be missing, so text still being typed, such as
    // "12,", is accepted.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}([,.]\\d?)?")), box));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("9999,99")) + 16);
    return box;
}

QString shownMargin(const Decimal& centimetres)
{
    return centimetres.toPolish(1);
}

// The comma becomes a point before parsing, so "1,5" is read as "1.5". Text that does not parse,
// as an emptied box may give, yields a default Decimal.
Decimal typedMargin(const QString& text)
{
    return Decimal::parse(QString(text).replace(u',', u'.')).value_or(Decimal());
}

} // namespace

DlgPrint::DlgPrint(const printing::PrinterSystem& printers, QWidget* parent)
    : DlgPrint(Kind::list, printers, parent)
{
}

// rangeChoice_ is the number of the page-range option, the last in the scope group: 2 of two for a
// list, 3 of three for a declaration. setAllPages and refresh compare the chosen scope with it.
DlgPrint::DlgPrint(Kind kind, const printing::PrinterSystem& printers, QWidget* parent)
    : QsPrintDialog(parent)
    , printer_(printers)
    , rangeChoice_(kind == Kind::list ? 2 : 3)
{
    setObjectName(kind == Kind::list ? QStringLiteral("dlgprint") : QStringLiteral("dlgprintform"));
    setWindowIcon(printingPicture(QStringLiteral("print")));
    pages_ = new ui::QsPageFrame;
    pages_->setObjectName(QStringLiteral("pgfMain"));
    // Both pages must be built before the setters at the end run, because refresh writes to
    // controls on either page.
    printPage(kind);
    paperPage();

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // The local button pointers hide the methods of the same names, hence the explicit this.
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { this->cancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ui::FittedScroll(pages_));
    layout->addWidget(buttons);

    // The printer list, filled once: the papers and trays follow the printer chosen.
    QList<printing::PrinterEntry> installed = printers.printers();
    if (kind == Kind::declaration) {
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Names that differ only in case compare as equal, and the stable sort leaves them in the
        // order the system gave.
        std::stable_sort(installed.begin(), installed.end(),
            [&](const auto& a, const auto& b) { return collator.compare(a.name, b.name) < 0; });
    }
    QList<std::pair<QString, QString>> names;
    for (const printing::PrinterEntry& entry : installed)
        names.append({entry.name, entry.name});
    fill(*printers_, names);
    // A combo box selects its first entry when an empty list is filled; this undoes it, so no
    // printer looks chosen before one is set.
    printers_->setCurrentIndex(-1);
    // The settings' own values go back through the setters because these load the pictures, which
    // refresh does not touch.
    setOrientation(settings_.orientation);
    setDuplex(settings_.duplex);
}

ui::QsPage* DlgPrint::printPage(Kind kind)
{
    ui::QsPage* page = pages_->addPage(QStringLiteral("pgPrint"), QStringLiteral("Drukowanie"));
    printers_ = list(QStringLiteral("cboPrinters"));
    jobs_ = new ui::QsTextBox;
    jobs_->setObjectName(QStringLiteral("txtPort"));
    // Shows the number of jobs waiting at the chosen printer; setPrinterName fills it, and the
    // user can neither type in it nor tab to it.
    jobs_->setReadOnly(true);
    jobs_->setFocusPolicy(Qt::NoFocus);
    jobs_->setMaximumWidth(jobs_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);

    scope_ = kind == Kind::list
        ? choice(QStringLiteral("opgPages"), {QStringLiteral("&Wszystko"), QStringLiteral("&Strony od:")})
        : choice(QStringLiteral("opgPages"),
            {QStringLiteral("&Deklaracja wraz z załącznikami"), QStringLiteral("&Bieżący dokument"),
                QStringLiteral("&Strony od:")});
    from_ = pageBox(QStringLiteral("txtFrom"));
    to_ = pageBox(QStringLiteral("txtTo"));
    from_->setAccessibleName(QStringLiteral("Strony od:"));
    auto* range = new QHBoxLayout;
    range->addSpacing(24);
    range->addWidget(from_);
    range->addWidget(ui::QsLabel::forControl(QStringLiteral("do:"), to_));
    range->addWidget(to_);
    range->addStretch();
    auto* scope = new QVBoxLayout;
    scope->addWidget(scope_);
    scope->addLayout(range);

    copies_ = new ui::QsSpinner;
    copies_->setObjectName(QStringLiteral("spnCopies"));
    copies_->setRange(1, 999);
    copies_->setMaximumWidth(copies_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 40);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(section(QStringLiteral("Drukarka:"),
        form({{QStringLiteral("&Nazwa:"), printers_}, {QStringLiteral("Zadania:"), jobs_}})));
    layout->addWidget(
        section(kind == Kind::list ? QStringLiteral("Zakres stron:") : QStringLiteral("Zakres wydruku:"), scope));
    layout->addWidget(section(QStringLiteral("Kopie:"), form({{QStringLiteral("&Liczba kopii:"), copies_}})));
    layout->addStretch();

    // The whole name, as the list holds it: a comma or a leading backslash in it is part of the name.
    connect(printers_, &QComboBox::activated, this, [this] { setPrinterName(printers_->value().toString()); });
    // Goes through setAllPages so that leaving the range option resets the page numbers, and the
    // two page boxes are enabled or disabled at once.
    connect(scope_, &ui::QsOptionGroup::valueChanged, this, [this](int value) {
        if (!refreshing_)
            setAllPages(value);
    });
    // Stored without a refresh, which would rewrite the text while it is being typed. An emptied
    // box gives 0.
    connect(from_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.pageStart = text.toInt(); });
    connect(to_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.pageEnd = text.toInt(); });
    // A spin box sends valueChanged for setValue as well, so what refresh writes has to be kept
    // out. The activated and textEdited signals come only from the user and need no such test.
    connect(copies_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_)
            settings_.copies = value;
    });
    return page;
}

ui::QsPage* DlgPrint::paperPage()
{
    ui::QsPage* page = pages_->addPage(QStringLiteral("pgPage"), QStringLiteral("Ustawienia strony"));
    orientation_ = choice(QStringLiteral("opgOrientation"), {QStringLiteral("&Pionowa"), QStringLiteral("P&ozioma")});
    orientation_->setAccessibleName(QStringLiteral("Orientacja:"));
    orientationPicture_ = picture();
    papers_ = list(QStringLiteral("cboPapers"));
    sources_ = list(QStringLiteral("cboSources"));
    duplex_ = choice(QStringLiteral("opgDuplex"),
        {QStringLiteral("&Brak"), QStringLiteral("Wzdłuż &dłuższego boku"), QStringLiteral("Wzdłuż &krótszego boku")});
    duplex_->setAccessibleName(QStringLiteral("Druk dwustronny:"));
    duplexPicture_ = picture();

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(section(QStringLiteral("Orientacja:"), beside(orientation_, orientationPicture_)));
    layout->addWidget(section(QStringLiteral("Papier:"),
        form({{QStringLiteral("&Format:"), papers_}, {QStringLiteral("Pod&ajnik:"), sources_}})));
    layout->addWidget(section(QStringLiteral("Druk dwustronny:"), beside(duplex_, duplexPicture_)));
    layout->addStretch();

    // Goes through the setter so that the picture beside the options follows the choice.
    connect(orientation_, &ui::QsOptionGroup::valueChanged, this, [this](int value) {
        if (!refreshing_)
            setOrientation(value);
    });
    connect(duplex_, &ui::QsOptionGroup::valueChanged, this, [this](int value) {
        if (!refreshing_)
            setDuplex(value);
    });
    // Stored directly: the list already shows the choice, and no other control depends on it.
    connect(papers_, &QComboBox::activated, this, [this] { settings_.paperSize = papers_->value().toString(); });
    connect(sources_, &QComboBox::activated, this, [this] { settings_.paperSource = sources_->value().toString(); });
    return page;
}

QStringList DlgPrint::printerNames() const
{
    QStringList names;
    for (int row = 0; row < printers_->count(); ++row)
        names.append(printers_->itemText(row));
    return names;
}

void DlgPrint::setPrinterName(const QString& name)
{
    // An empty name leaves the printer and all settings as they are and only brings the controls
    // in line with them.
    if (name.isEmpty()) {
        refresh();
        return;
    }
    try {
        // If this raises an Error, no setting has changed yet, and the refresh at the end puts the
        // list back on the printer chosen before.
        printer_.setPrinterName(name);
        // As the system's list spells it.
        settings_.printerName = printer_.printerName();
        QList<std::pair<QString, QString>> entries;
        // The numbers are kept as text, the form in which the list holds its values: id 9 is
        // stored as "9".
        for (const printing::PaperSize& size : printer_.paperSizes())
            entries.append({size.name, QString::number(size.id)});
        fill(*papers_, entries);
        // The former printer's paper number may not exist here, so the first paper offered is
        // taken, or an empty text when there are none. A caller with a paper or tray of its own
        // must therefore set it after the printer's name.
        settings_.paperSize = entries.isEmpty() ? QString() : entries.front().second;
        entries.clear();
        for (const printing::PaperSource& source : printer_.paperSources())
            entries.append({source.name, QString::number(source.id)});
        fill(*sources_, entries);
        settings_.paperSource = entries.isEmpty() ? QString() : entries.front().second;
        jobs_->setText(QString::number(printer_.printerJobCount()));
        if (printer_.canDuplex()) {
            duplex_->setEnabled(true);
        } else {
            // 1 is the first option, no duplex. Without this a two-sided choice made for another
            // printer would stay in the settings behind a disabled group.
            settings_.duplex = 1;
            duplex_->setEnabled(false);
        }
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd komunikacji z drukarką."), {}, error.message());
    }
    refresh();
}

void DlgPrint::setPaperSize(const QString& number)
{
    settings_.paperSize = number;
    refresh();
}

void DlgPrint::setPaperSource(const QString& number)
{
    settings_.paperSource = number;
    refresh();
}

// Any number other than 1 gets the landscape picture.
void DlgPrint::setOrientation(int orientation)
{
    settings_.orientation = orientation;
    orientationPicture_->setPicture(
        printingPicture(orientation == 1 ? QStringLiteral("prn-portrait") : QStringLiteral("prn-landscape")));
    refresh();
}

void DlgPrint::setDuplex(int duplex)
{
    settings_.duplex = duplex;
    // The options count from 1 but the pictures start at the second one: 2 loads prn-duplex1 and 3
    // loads prn-duplex2. Any other number clears the picture.
    if (duplex == 2 || duplex == 3)
        duplexPicture_->setPicture(printingPicture(QStringLiteral("prn-duplex%1").arg(duplex - 1)));
    else
        duplexPicture_->setPicture({});
    refresh();
}

void DlgPrint::setCopies(int copies)
{
    settings_.copies = copies;
    refresh();
}

void DlgPrint::setAllPages(int choice)
{
    settings_.allPages = choice;
    // Outside the range option the pages go back to the widest range the boxes accept, so a range
    // typed earlier does not linger in the settings.
    if (choice != rangeChoice_) {
        settings_.pageStart = 1;
        settings_.pageEnd = 9999;
    }
    refresh();
}

// Does not select the range option itself. A later setAllPages with another option replaces these
// numbers with 1 and 9999, so the scope has to be set first.
void DlgPrint::setPageRange(int start, int end)
{
    settings_.pageStart = start;
    settings_.pageEnd = end;
    refresh();
}

void DlgPrint::setScopeEnabled(bool enabled)
{
    scope_->setEnabled(enabled);
    // Whether the page boxes can be used depends on the group being enabled as well as on its
    // value, so they are worked out again.
    refresh();
}

void DlgPrint::refresh()
{
    // Setting a control below can call a handler that ends in refresh again; the nested call
    // returns here.
    if (refreshing_)
        return;
    refreshing_ = true;
    // A name that is not in the list gives -1, which leaves the combo box without a choice. The
    // case has to match too, which is why setPrinterName stores the spelling the printer object
    // reports.
    printers_->setCurrentIndex(printers_->findText(settings_.printerName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    papers_->setValue(settings_.paperSize);
    sources_->setValue(settings_.paperSource);
    orientation_->setValue(settings_.orientation);
    duplex_->setValue(settings_.duplex);
    copies_->setValue(settings_.copies);
    scope_->setValue(settings_.allPages);
    const bool range = settings_.allPages == rangeChoice_ && scope_->isEnabled();
    from_->setEnabled(range);
    to_->setEnabled(range);
    // setText does not send textEdited, so writing the numbers here does not feed them back into
    // the settings.
    from_->setText(QString::number(settings_.pageStart));
    to_->setText(QString::number(settings_.pageEnd));
    refreshing_ = false;
}

DlgPrintForm::DlgPrintForm(const printing::PrinterSystem& printers, QWidget* parent)
    : DlgPrint(Kind::declaration, printers, parent)
{
    // The controls have to exist first: setPrintForm2 loads the variant's picture and then
    // refreshes this page as well.
    optionsPage();
    setPrintForm2(1);
}

ui::QsPage* DlgPrintForm::optionsPage()
{
    ui::QsPage* page = pages_->addPage(QStringLiteral("pgOptions"), QStringLiteral("Opcje"));
    variant_ = choice(QStringLiteral("opgBackground"),
        {QStringLiteral("&Kompletny wydruk"), QStringLiteral("Wydruk &bez szarych teł"),
            QStringLiteral("&Nadruk na formularzu")});
    variant_->setAccessibleName(QStringLiteral("Drukowanie formularza:"));
    variantPicture_ = picture();
    top_ = marginBox(QStringLiteral("txtTop"));
    left_ = marginBox(QStringLiteral("txtLeft"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(section(QStringLiteral("Drukowanie formularza:"), beside(variant_, variantPicture_)));
    layout->addWidget(section(QStringLiteral("Marginesy:"),
        form({{QStringLiteral("&Górny margines:"), top_}, {QStringLiteral("L&ewy margines:"), left_}})));
    layout->addStretch();

    // Compares with the stored position instead of testing refreshing_, because the base refresh
    // has already cleared that flag when this class's refresh sets the group. The value it sets
    // equals printForm2_, so the handler does nothing and no loop starts.
    connect(variant_, &ui::QsOptionGroup::valueChanged, this, [this](int position) {
        if (position != printForm2_)
            setPrintForm2(position);
    });
    // The margin is stored on each edit, without a refresh, so the text stays as typed.
    connect(
        top_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.marginTop = typedMargin(text); });
    connect(
        left_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.marginLeft = typedMargin(text); });
    return page;
}

// Position 2, the print without grey backgrounds, gives code 3, and position 3, the overprint on a
// ready form, gives code 2. The clamp keeps the index inside the table for any stored position.
int DlgPrintForm::printForm() const
{
    // The buttons stand in another order than the codes.
    static constexpr int codes[] = {1, 3, 2};
    return codes[std::clamp(printForm2_, 1, 3) - 1];
}

void DlgPrintForm::setPrintForm(int code)
{
    // The inverse of the table in printForm: as 2 and 3 merely change places, both hold the same
    // numbers, and a change to one needs the matching change to the other. Code 2 selects position
    // 3; a code outside 1 to 3 is ignored.
    static constexpr int positions[] = {1, 3, 2};
    if (code >= 1 && code <= 3)
        setPrintForm2(positions[code - 1]);
}

void DlgPrintForm::setPrintForm2(int position)
{
    // Stored before the refresh, because the group's handler compares the value it receives with
    // this one. The picture's number is the position, not the code.
    printForm2_ = position;
    variantPicture_->setPicture(printingPicture(QStringLiteral("prn-form%1").arg(position)));
    refresh();
}

void DlgPrintForm::setMargins(const Decimal& left, const Decimal& top)
{
    settings_.marginLeft = left;
    settings_.marginTop = top;
    refresh();
}

void DlgPrintForm::refresh()
{
    DlgPrint::refresh();
    // Until optionsPage has made the group there is nothing on this page to write to, and the base
    // part is enough.
    if (!variant_)
        return;
    variant_->setValue(printForm2_);
    // A box with the focus keeps its text, since rewriting it from the stored number could replace
    // an entry that is only half typed.
    if (!top_->hasFocus())
        top_->setText(shownMargin(settings_.marginTop));
    if (!left_->hasFocus())
        left_->setText(shownMargin(settings_.marginLeft));
}

} // namespace tarvo::app
