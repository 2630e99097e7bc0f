// The options page follows the declaration print dialog's, with the buttons in the order of their codes and the
// layout of the sheet in place of the third print variant.
#include "legacy/dlgprintprzelew.h"

#include "app/printing/printing_pictures.h"
#include "ui/option_group.h"
#include "ui/page_frame.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

/// A static library's resources register only when asked; the registration must stand outside every namespace.
static void registerLegacyPictures()
{
    // The static lets the registration run once, however many dialogs are built.
    static const bool registered = [] {
        Q_INIT_RESOURCE(legacy_pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvo::legacy {
namespace {

constexpr int pictureSize = 48;

// Made without a parent; the layout that later takes the picture gives it one.
ui::QsImage* picture()
{
    auto* image = new ui::QsImage;
    image->setFixedSize(pictureSize, pictureSize);
    return image;
}

QGroupBox* section(const QString& heading, QLayout* content)
{
    auto* box = new QGroupBox(heading);
    box->setLayout(content);
    return box;
}

QHBoxLayout* beside(QWidget* choice, QWidget* shown)
{
    // The options take all spare width, while the picture keeps its size and stays level with the
    // first option.
    auto* row = new QHBoxLayout;
    row->addWidget(choice, 1);
    row->addWidget(shown, 0, Qt::AlignTop);
    return row;
}

/// Centimetres with one decimal, up to four digits before the comma.
ui::QsTextBox* marginBox(const QString& name)
{
    auto* box = new ui::QsTextBox;
    box->setObjectName(name);
    // Lets through an empty text, "12", "12," and "12.5", but neither "12345" nor "1,25". The box
    // owns the validator.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}([,.]\\d?)?")), box));
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Turns the comma into the point before parsing, so "1,5" is read as 1.5. Text that cannot be
// parsed gives a margin of zero.
Decimal typedMargin(const QString& text)
{
    return Decimal::parse(QString(text).replace(u',', u'.')).value_or(Decimal());
}

} // namespace

DlgPrintPrzelew::DlgPrintPrzelew(const printing::PrinterSystem& printers, QWidget* parent)
    : app::DlgPrint(printers, parent)
{
    // Must come before the first setPrintFormType(), which loads its picture from these resources.
    registerLegacyPictures();
    ui::QsPage* page = pages_->addPage(QStringLiteral("pgOptions"), QStringLiteral("Opcje"));
    background_ = new ui::QsOptionGroup;
    background_->setObjectName(QStringLiteral("opgBackground"));
    background_->addOption(QStringLiteral("&Kompletny wydruk"), 1);
    background_->addOption(QStringLiteral("&Nadruk na formularzu"), 2);
    backgroundPicture_ = picture();
    formType_ = new ui::QsOptionGroup;
    formType_->setObjectName(QStringLiteral("opgFormType"));
    formType_->addOption(QStringLiteral("&Dwa odcinki"), 1);
    formType_->addOption(QStringLiteral("Dwa odcinki z &potwierdzeniami"), 2);
    formType_->addOption(QStringLiteral("&Cztery odcinki"), 3);
    formTypePicture_ = picture();
    top_ = marginBox(QStringLiteral("txtTop"));
    left_ = marginBox(QStringLiteral("txtLeft"));

    auto* margins = new QFormLayout;
    margins->addRow(ui::QsLabel::forControl(QStringLiteral("&Górny margines:"), top_), top_);
    margins->addRow(ui::QsLabel::forControl(QStringLiteral("L&ewy margines:"), left_), left_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(section(QStringLiteral("Drukowanie formularza:"), beside(background_, backgroundPicture_)));
    layout->addWidget(section(QStringLiteral("Marginesy:"), margins));
    layout->addWidget(section(QStringLiteral("Układ:"), beside(formType_, formTypePicture_)));
    layout->addStretch();

    // refresh() writes the code back into the group, so a change to the code already held is
    // ignored; otherwise setter and signal could call each other in turn.
    connect(background_, &ui::QsOptionGroup::valueChanged, this, [this](int code) {
        if (code != printForm_)
            setPrintForm(code);
    });
    connect(formType_, &ui::QsOptionGroup::valueChanged, this, [this](int layoutCode) {
        if (layoutCode != printFormType_)
            setPrintFormType(layoutCode);
    });
    // textEdited comes only from the user's typing, not from setText(). The text that refresh()
    // shows with one decimal is therefore not read back over a more exact margin.
    connect(
        top_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.marginTop = typedMargin(text); });
    connect(
        left_, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.marginLeft = typedMargin(text); });
    // Called last, when all controls exist: the two calls load the first pictures and fill the
    // page through refresh().
    setPrintForm(1);
    setPrintFormType(1);
}

// The code is stored unchecked; any value but 1 shows the overprint picture.
void DlgPrintPrzelew::setPrintForm(int code)
{
    printForm_ = code;
    backgroundPicture_->setPicture(
        app::printingPicture(code == 1 ? QStringLiteral("prn-form1") : QStringLiteral("prn-form2")));
    refresh();
}

void DlgPrintPrzelew::setPrintFormType(int layout)
{
    printFormType_ = layout;
    // The picture files are numbered one above the layout: layout 1 shows prn-przelew2.svg and
    // layout 3 shows prn-przelew4.svg. Another value is stored, but the former picture stays.
    if (layout >= 1 && layout <= 3)
        formTypePicture_->setPicture(QIcon(QStringLiteral(":/legacy/pictures/prn-przelew%1.svg").arg(layout + 1)));
    refresh();
}

void DlgPrintPrzelew::setMargins(const Decimal& left, const Decimal& top)
{
    settings_.marginLeft = left;
    settings_.marginTop = top;
    refresh();
}

// Brings the controls in line with the members; the setters end here, so they need not touch the
// option groups or text boxes themselves.
void DlgPrintPrzelew::refresh()
{
    DlgPrint::refresh();
    // The page's controls are null until the constructor has made them; a refresh before that ends
    // with the base dialog's part.
    if (!background_)
        return;
    background_->setValue(printForm_);
    formType_->setValue(printFormType_);
    // A box with the focus is left alone, since rewriting its text would disturb the user's
    // typing, for instance a "1," still waiting for its decimal.
    if (!top_->hasFocus())
        top_->setText(settings_.marginTop.toPolish(1));
    if (!left_->hasFocus())
        left_->setText(settings_.marginLeft.toPolish(1));
}

} // namespace tarvo::legacy
