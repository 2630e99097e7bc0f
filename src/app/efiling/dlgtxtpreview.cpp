// The text report viewer: a read-only box and two buttons.
#include "app/efiling/dlgtxtpreview.h"

#include "core/clock.h"
#include "core/files.h"
#include "core/windows1250.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "ui/simple_controls.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvo::app {

// Shows a report in a read-only box with unwrapped, fixed-width text and can write it to a file.
// displayTxt() keeps the text twice, in the box for reading and in text_ for saving, and
// saveDocAs() writes only the second. It must therefore run before a save, or the file comes out
// empty.
DlgTxtPreview::DlgTxtPreview(QWidget* parent)
    : QsDialog(parent)
    , box_(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("dlgTxtPreview"));
    setWindowTitle(QStringLiteral("Podgląd"));
    box_->setReadOnly(true);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The reports set their columns apart with tabs: a stop wider than a form's caption keeps them under each other,
    // and the box is wide enough for a report's line with its outcome.
    const QFontMetrics metrics(box_->font());
    box_->setTabStopDistance(metrics.horizontalAdvance(u' ') * 16);
    // With a space 7 pixels wide the box is at least 700 pixels wide; with 5 pixels, 100 spaces
    // give 500 and the floor of 560 holds.
    box_->setMinimumSize(std::max(560, metrics.horizontalAdvance(u' ') * 100), 360);
    box_->setAccessibleName(QStringLiteral("Raport"));
    auto* save = new ui::QsButton(QStringLiteral("&Zapisz jako"));
    auto* close = new ui::QsButton(QStringLiteral("Zamknij"));
    close->setDefault(true);
    // The lambda drops the signal's checked flag and calls saveDocAs() without a name, which makes
    // it ask for one.
    connect(save, &QPushButton::clicked, this, [this] { saveDocAs(); });
    connect(close, &QPushButton::clicked, this, &QsDialog::ok);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    layout->addLayout(buttons);
}

void DlgTxtPreview::displayTxt(const QString& text)
{
    text_ = text;
    box_->setPlainText(text);
}

QString DlgTxtPreview::proposedName(const QDateTime& at)
{
    // A time of 5 March 2024, 14:07:09 gives "Raport 20240305140709.txt".
    return QStringLiteral("Raport ") + at.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".txt");
}

void DlgTxtPreview::saveDocAs(const QString& file)
{
    try {
        QString target = file;
        if (target.isEmpty())
            target = ui::chooseFile(this,
                {.mode = ui::FileChoice::Mode::saveFile,
                    .filters = {QStringLiteral("Pliki tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*.*)")},
                    .proposedName = proposedName(now())});
        // Still empty after the question means that the user cancelled, which ends quietly without
        // an error box.
        if (target.isEmpty())
            return;
        writeFile(target, toWindows1250(text_));
    } catch (...) {
        // Failures of the dialog, the conversion and the writing all end here, so none escapes
        // into the button's signal. The message is fetched inside the handler, while the exception
        // is still the current one.
        ui::errorBox(this, QStringLiteral("Wystąpił błąd podczas zapisywania pliku."), {}, ui::currentErrorMessage());
    }
}

} // namespace tarvo::app
