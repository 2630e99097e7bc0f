/*
 * Builds two read-only dialogs, one for the result of a schema check and one for an XML document.
 * The preview keeps the given text in doc_, writes it through QsXml to a temporary file, and shows
 * that file's content indented. Saving starts again from doc_, so the indentation never reaches
 * the saved file. The temporary file belongs to the dialog from its creation until
 * removeTmpFile(), which runs before the next document, when the dialog finishes and on
 * destruction.
 */
#include "app/declaration/xml_dialogs.h"

#include "core/error.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "ui/simple_controls.h"
#include "xml/qsxml.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tarvo::app {
namespace {

/// The document laid out one element a line and indented, as a browser shows it, for reading only: what is saved
/// is the document as it was given. A text that does not read as XML is shown as it stands.
QString indentedForReading(const QString& text)
{
    // The declaration line stays as it was written.
    qsizetype start = 0;
    // In <?xml version="1.0"?> the closing mark is found at 19, so start becomes 21 and the reader
    // begins after the declaration. Without a closing mark start stays 0 and the reader gets the
    // whole text.
    if (text.startsWith(QStringLiteral("<?xml")))
        if (const qsizetype end = text.indexOf(QStringLiteral("?>")); end >= 0)
            start = end + 2;
    QXmlStreamReader reader(text.mid(start));
    // Names then keep their prefixes as plain text, and a prefix that is not declared is no error.
    reader.setNamespaceProcessing(false);
    QString body;
    QXmlStreamWriter writer(&body);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& declared : reader.namespaceDeclarations())
                writer.writeAttribute(declared.prefix().isEmpty()
                        ? QStringLiteral("xmlns")
                        : QStringLiteral("xmlns:") + declared.prefix().toString(),
                    declared.namespaceUri().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // CDATA is tested first, so a section of blanks alone is kept. Other text of blanks
            // alone is taken as old indentation and dropped, or it would mix with the writer's
            // own; an element that holds only blanks therefore shows as empty.
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(
                reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::DTD:
            writer.writeDTD(reader.text().toString());
            break;
        case QXmlStreamReader::EntityReference:
            writer.writeEntityReference(reader.name().toString());
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the loop can end with half a document in body; that
    // part is thrown away.
    if (reader.hasError())
        return text;
    // Trimming takes off the line breaks around the body, so it starts on the line after the kept
    // declaration and the result ends with one line break.
    return (start > 0 ? text.left(start) + u'\n' : QString()) + body.trimmed() + u'\n';
}

} // namespace

// The two boxes are made without a parent; they become the dialog's children when the layout that
// holds them is set on it.
DlgXmlErrors::DlgXmlErrors(QWidget* parent)
    : QsDialog(parent)
    , count_(new ui::QsTextBox)
    , summary_(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("Weryfikacja deklaracji"));
    setSizeGripEnabled(true);
    count_->setReadOnly(true);
    // Room for about ten digits, less the box's own margins.
    count_->setMaximumWidth(count_->fontMetrics().horizontalAdvance(u'9') * 10);
    summary_->setReadOnly(true);
    summary_->setLineWrapMode(QPlainTextEdit::NoWrap);
    summary_->setMinimumSize(480, 200);
    auto* heading = new QLabel(QStringLiteral("Weryfikacja deklaracji"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* form = new QFormLayout;
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Łączna liczba błędów:"), count_), count_);
    form->addRow(ui::QsLabel::forControl(QStringLiteral("Szczegółowy opis:"), summary_), summary_);
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    // The close button has the reject role, so pressing it makes the button box emit rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QsDialog::cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
}

DlgXmlPreview::DlgXmlPreview(QWidget* parent)
    : QsDialog(parent)
    , view_(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("Podgląd"));
    setSizeGripEnabled(true);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setAccessibleName(QStringLiteral("Dokument XML"));
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setMinimumSize(560, 320);
    auto* buttons = new QDialogButtonBox;
    // The action role emits neither accepted() nor rejected(), so saving leaves the dialog open
    // and needs its own connection to clicked().
    QPushButton* save = buttons->addButton(QStringLiteral("Zapisz jako"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    // The lambda drops the bool of clicked() and passes no file name, which makes saveDocAs() ask
    // for one.
    connect(save, &QPushButton::clicked, this, [this] { saveDocAs(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QsDialog::cancel);
    connect(this, &QDialog::finished, this, &DlgXmlPreview::removeTmpFile);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
}

DlgXmlPreview::~DlgXmlPreview()
{
    // Covers a dialog destroyed without finishing; after finished() the name is normally empty and
    // nothing happens.
    removeTmpFile();
}

void DlgXmlPreview::displayXml(const QString& xml)
{
    // Kept even if showing the document fails below, so saveDocAs() works from the latest text.
    doc_ = xml;
    // Must come before tmpFile_ gets its new name, or the earlier file would stay on disk with
    // nothing to remove it.
    removeTmpFile();
    try {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("tarvo-XXXXXX.xml")));
        // The QTemporaryFile object ends with this block, but the file has to last as long as the
        // preview; removeTmpFile() deletes it instead.
        file.setAutoRemove(false);
        if (!file.open())
            throw Error(file.errorString());
        // Stored as soon as the file exists, so that it is still removed when parsing or saving
        // fails afterwards.
        tmpFile_ = file.fileName();
        // Closed before the document is written to the same path under its name.
        file.close();
        QsXml document;
        document.setPreserveWhitespace(true);
        document.loadXml(doc_);
        document.save(tmpFile_, QStringLiteral("utf-8"));
        QFile shown(tmpFile_);
        if (!shown.open(QIODevice::ReadOnly))
            throw Error(shown.errorString());
        // The text is read back from the file just written, so the preview shows what was saved
        // there and not the string passed in.
        view_->setPlainText(indentedForReading(QString::fromUtf8(shown.readAll())));
    } catch (...) {
        view_->clear();
        ui::errorBox(this, QStringLiteral("Wystąpił błąd podczas wyświetlania XMLa."), {}, ui::currentErrorMessage());
    }
}

void DlgXmlPreview::saveDocAs(const QString& file)
{
    const QString target = file.isEmpty() ? ui::chooseFile(this,
                               {.mode = ui::FileChoice::Mode::saveFile,
                                   .filters = ui::xmlFileFilters(),
                                   .proposedName = QStringLiteral("Dokument.xml")})
                                          : file;
    // No name means that there is nothing to write to; this is not reported as an error.
    if (target.isEmpty())
        return;
    try {
        // Parsed again from doc_ with its whitespace preserved, and not taken from the view, whose
        // line breaks are only for reading.
        QsXml document;
        document.setPreserveWhitespace(true);
        document.loadXml(doc_);
        document.save(target, QStringLiteral("utf-8"));
    } catch (...) {
        ui::errorBox(this, QStringLiteral("Wystąpił błąd podczas zapisywania pliku."), {}, ui::currentErrorMessage());
    }
}

void DlgXmlPreview::removeTmpFile()
{
    if (tmpFile_.isEmpty() || !QFile::exists(tmpFile_))
        return;
    if (!QFile::remove(tmpFile_))
        ui::errorBox(this, QStringLiteral("Wystąpił błąd podczas usuwania pliku tymczasowego."), {}, tmpFile_);
    // Forgotten even when the removal failed, so that finishing and then destroying the dialog do
    // not report the same file twice.
    tmpFile_.clear();
}

} // namespace tarvo::app
