/*
 * Prints a declaration by turning document keys into runs of the report engine. Each key is
 * resolved to a cursor number, which picks the template, the name of the print job and the row to
 * read; the empty key stands for the main document. To the engine a document is a source of one
 * record, whose fields are looked up by name and then read by the number handed out.
 */
#include "printing/declaration_print.h"

#include "core/error.h"

namespace tarvo::printing {

namespace {

// An attachment's number is its place in the form's list plus one, so callers take
// attachments()[cursor - 1]: cursor 1 is the first kind.
int cursorOf(const declaration::Declaration& declaration, const QString& dokid)
{
    if (dokid.isEmpty())
        return declaration::Document::mainCursor;
    const auto found = declaration.document().find(dokid);
    if (!found)
        throw Error("Brak dokumentu.");
    return found->first;
}

} // namespace

DocumentCursor::DocumentCursor(const declaration::Declaration& declaration, const QString& dokid)
    : declaration_(declaration)
    , dokid_(dokid)
    , cursor_(cursorOf(declaration, dokid))
{
}

// A bare name belongs to the document's own cursor, while "c_form.dane_nip" is split at the first
// dot. The number returned is a place in fields_, not the layout's index; an unknown cursor or
// field gives -1 and adds nothing.
int DocumentCursor::fieldIndex(const QString& name) const
{
    const declaration::Document& document = declaration_.document();
    QString cursorName = document.layout(cursor_).cursor();
    QString field = name;
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        cursorName = name.left(dot);
        field = name.mid(dot + 1);
    }
    const std::optional<int> cursor = document.cursorNamed(cursorName);
    if (!cursor)
        return -1;
    const std::optional<int> index = document.layout(*cursor).indexOf(field);
    if (!index)
        return -1;
    // The list only grows, so numbers handed out earlier stay valid; a name asked for twice gets
    // two.
    fields_.push_back({*cursor, *index});
    return int(fields_.size() - 1);
}

// goTo() stops at 2, which is past the only record; there every field reads as an invalid
// QVariant, as does a number that fieldIndex() never gave.
QVariant DocumentCursor::value(int field) const
{
    if (current_ != 1 || field < 0 || field >= int(fields_.size()))
        return {};
    const declaration::FieldRef ref = fields_[size_t(field)];
    // A field of the main document on a sheet's page is the main row's.
    const QString dokid = ref.cursor == cursor_ ? dokid_ : QString();
    // A sheet of another kind has no one row that goes with this page.
    if (ref.cursor != cursor_ && ref.cursor != declaration::Document::mainCursor)
        return {};
    const declaration::Value& value = declaration_.value(dokid, ref);
    if (value.isNumber())
        return QVariant::fromValue(value.number());
    if (value.isDate())
        return value.date();
    if (value.isLogical())
        return value.logical();
    return value.text();
}

QStringList printedDocuments(const declaration::Declaration& declaration, bool all, const QString& dokid)
{
    if (!all)
        return {dokid};
    QStringList keys{QString()};
    for (const declaration::SheetInfo& sheet : declaration.sheets())
        keys.append(sheet.dokid);
    return keys;
}

QString reportOf(const declaration::Declaration& declaration, const QString& dokid)
{
    const int cursor = cursorOf(declaration, dokid);
    if (cursor == declaration::Document::mainCursor)
        return declaration.form().reportFor(declaration.document().main());
    return declaration.form().attachments()[size_t(cursor - 1)].report();
}

QString printJobName(const declaration::Declaration& declaration, const QString& dokid, const QString& description)
{
    const int cursor = cursorOf(declaration, dokid);
    const QString kind = cursor == declaration::Document::mainCursor
        ? declaration.form().info().type
        : declaration.form().attachments()[size_t(cursor - 1)].key();
    return kind.trimmed() + QStringLiteral(" - ") + description.trimmed();
}

void printDocument(QsPrint& engine, QsReportListener& listener, const declaration::Declaration& declaration,
    const QString& dokid, const QString& settings)
{
    DocumentCursor cursor(declaration, dokid);
    // One engine serves the whole run, so the defaults are loaded afresh for each document before
    // its settings apply.
    engine.loadDefault();
    engine.processReport(&listener, reportOf(declaration, dokid), settings, cursor, QStringLiteral("next 1"));
}

void printDeclaration(QsPrint& engine, const declaration::Declaration& declaration, const QString& description,
    const QString& settings, bool all, const QString& shown, const ListenerFor& listenerFor)
{
    for (const QString& dokid : printedDocuments(declaration, all, shown)) {
        QsReportListener& listener = listenerFor(dokid, printJobName(declaration, dokid, description));
        printDocument(engine, listener, declaration, dokid, settings);
    }
}

} // namespace tarvo::printing
