// A scalable font offers the usual ladder of sizes; a bitmap font only the sizes it was drawn in.
#include "legacy/qsfontdialog.h"

#include "ui/simple_controls.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvo::legacy {
namespace {

// Also the fallback for a font for which the database reports no sizes at all.
const QList<int> scalableSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

} // namespace

QsFontDialog::QsFontDialog(QWidget* parent)
    : ui::QsDialog(parent)
    , names_(QFontDatabase::families())
    , nameList_(new QListWidget)
    , sizeList_(new QListWidget)
    , sample_(new QLabel(QStringLiteral("Przykładowy tekst")))
{
    // The lists and the sample are filled and laid out first and the selection signals connected
    // after that, because the closing call to setAppFontName() ends in refresh(), which touches
    // all three.
    setWindowTitle(QStringLiteral("Czcionka"));
    nameList_->setObjectName(QStringLiteral("lstNames"));
    nameList_->addItems(names_);
    sizeList_->setObjectName(QStringLiteral("lstSizes"));
    sizeList_->setMaximumWidth(sizeList_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 32);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(60);
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(sample_);

    auto* ok = new ui::QsButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancelButton = new ui::QsButton(QStringLiteral("Anuluj"));
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(ui::QsLabel::forControl(QStringLiteral("&Czcionka:"), nameList_), 0, 0);
    grid->addWidget(ui::QsLabel::forControl(QStringLiteral("&Rozmiar:"), sizeList_), 0, 1);
    grid->addWidget(nameList_, 1, 0);
    grid->addWidget(sizeList_, 1, 1);
    grid->addWidget(frame, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // The lists call the setters only for a choice made by the user. refresh() moves the selection
    // itself, and without the flag it would come back here and start another round.
    connect(nameList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!refreshing_ && !name.isEmpty())
            setAppFontName(name);
    });
    connect(sizeList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_ && row >= 0 && row < sizes_.size())
            setAppFontSize(sizes_[row]);
    });
    // The empty name matches no installed font, so the dialog opens on Arial or the first font.
    // The starting size 0 is not in the ladder and becomes 9 for a scalable font.
    setAppFontName({});
}

void QsFontDialog::setAppFontName(const QString& name)
{
    // Returns the installed spelling, so "arial" is kept as "Arial" if that is how the system
    // lists it.
    const auto installed = [this](const QString& wanted) {
        for (const QString& each : names_)
            if (each.compare(wanted, Qt::CaseInsensitive) == 0)
                return each;
        return QString();
    };
    QString chosen = installed(name);
    if (chosen.isEmpty())
        chosen = installed(QStringLiteral("Arial"));
    if (chosen.isEmpty() && !names_.isEmpty())
        chosen = names_.first();
    appFontName_ = chosen;
    sizes_.clear();
    // The sizes must be replaced before the size is checked below. A bitmap font's sizes keep the
    // order in which they are reported, each taken once.
    if (QFontDatabase::isSmoothlyScalable(chosen))
        sizes_ = scalableSizes;
    else
        for (int size : QFontDatabase::pointSizes(chosen))
            if (!sizes_.contains(size))
                sizes_.append(size);
    if (sizes_.isEmpty())
        sizes_ = scalableSizes;
    // The size chosen for the previous font is tested against the new list: 14 stays if offered,
    // while a font with 8, 10 and 12 turns it into 8, as it has no 9. This call also redraws the
    // dialog.
    setAppFontSize(appFontSize_);
}

void QsFontDialog::setAppFontSize(int size)
{
    if (sizes_.contains(size))
        appFontSize_ = size;
    else
        appFontSize_ = sizes_.contains(9) ? 9 : sizes_.value(0);
    refresh();
}

void QsFontDialog::getValues()
{
    if (!parentWidget())
        return;
    const QFont font = parentWidget()->font();
    // Set directly rather than through setAppFontSize(), which would test it against the sizes of
    // the font still chosen. setAppFontName() then tests it against the right list. A font given
    // in pixels reports -1 here, which no list holds, so it gives way like any other size not
    // offered.
    appFontSize_ = font.pointSize();
    setAppFontName(font.family());
}

void QsFontDialog::setValues()
{
    if (!parentWidget())
        return;
    // Starts from a copy of the parent's font, so weight, slant and the other attributes stay as
    // they were.
    QFont font = parentWidget()->font();
    font.setFamily(appFontName_);
    font.setPointSize(appFontSize_);
    parentWidget()->setFont(font);
}

void QsFontDialog::refresh()
{
    // Raised for the whole rebuild: selecting a name, clearing the sizes and selecting a row all
    // emit signals that the constructor's handlers would otherwise take for the user's choices.
    refreshing_ = true;
    const QList<QListWidgetItem*> found = nameList_->findItems(appFontName_, Qt::MatchFixedString);
    if (!found.isEmpty())
        nameList_->setCurrentItem(found.first());
    sizeList_->clear();
    for (int size : sizes_) {
        auto* item = new QListWidgetItem(QStringLiteral("%1").arg(size, 3));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sizeList_->addItem(item);
    }
    sizeList_->setCurrentRow(int(sizes_.indexOf(appFontSize_)));
    QFont font(appFontName_);
    // QFont does not accept a point size below 1.
    font.setPointSize(std::max(appFontSize_, 1));
    sample_->setFont(font);
    refreshing_ = false;
}

} // namespace tarvo::legacy
