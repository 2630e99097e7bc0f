#include "printing/declaration_template.h"

#include "core/error.h"
#include "printing/form_template.h"

#include <QRegularExpression>

namespace tarvo::printing {

namespace {

using declaration::Box;
using declaration::FieldType;

/// Shares of a row of boxes: two amounts a row, up to three short texts.
constexpr int rowWeight = 6;

struct Document {
    const declaration::Form& form;
    /// The cursor of the document's own row, whose fields the template names bare.
    QString cursor;
    QString report;
    QString symbol;
    QString version;
    QString title;
    const declaration::Page& page;
};

/// "Przychody (27):", "Rodzaj podatku (6a):" and "(60): Działalność charytatywna" give the number, as the page
/// prints it, and the caption apart.
std::pair<QString, QString> numberAndCaption(const Box& box)
{
    static const QRegularExpression after(QStringLiteral(R"(^(.*?)\s*\((\d+[a-z]*)\)\s*:?\s*$)"));
    static const QRegularExpression before(QStringLiteral(R"(^\s*\((\d+[a-z]*)\)\s*:?\s*(.*)$)"));
    const QString label = box.label().isEmpty() ? box.help().title : box.label();
    if (const QRegularExpressionMatch match = after.match(label); match.hasMatch())
        return {
            match.captured(2), match.captured(1).trimmed().isEmpty() ? box.tickCaption() : match.captured(1).trimmed()};
    if (const QRegularExpressionMatch match = before.match(label); match.hasMatch())
        return {match.captured(1), match.captured(2).trimmed()};
    QString caption = label.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return {QString(), caption};
}

const declaration::Field& fieldOf(const declaration::Form& form, const declaration::FieldExpr& expr)
{
    for (const declaration::Layout* layout : form.layouts())
        if (layout->cursor().compare(expr.cursor(), Qt::CaseInsensitive) == 0)
            return layout->field(layout->require(expr.name()));
    throw Error(QString("Formularz %1 nie ma kursora %2.").arg(form.info().type, expr.cursor()));
}

/// The places that a mask shows after its point; none without a point.
std::optional<int> placesOfMask(const QString& mask)
{
    if (mask.isEmpty())
        return std::nullopt;
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : int(mask.size() - point - 1);
}

/// A field of the document's own row by its name alone, so that the template prints the same paper form from any
/// cursor that holds its fields: a sheet of a return, or the information filed on its own.
QString fieldOfTemplate(const QString& field, const QString& ownCursor)
{
    const qsizetype dot = field.indexOf(u'.');
    return dot > 0 && field.left(dot).compare(ownCursor, Qt::CaseInsensitive) == 0 ? field.mid(dot + 1) : field;
}

FormBox printed(const declaration::Form& form, const Box& box, const QString& ownCursor)
{
    const declaration::Field& field = fieldOf(form, box.field());
    const FieldType& type = field.type();
    FormBox result;
    std::tie(result.number, result.caption) = numberAndCaption(box);
    result.field = fieldOfTemplate(printedField(form, box), ownCursor);
    switch (box.kind()) {
    case Box::Kind::Options:
        result.options = box.captions();
        result.weight = box.captions().join(u' ').size() > 30 ? rowWeight : 3;
        return result;
    case Box::Kind::Check:
        // A tick whose text stands beside it under a caption of its own prints as a one-button group, so that the
        // paper keeps what the tick says.
        if (!box.tickCaption().isEmpty() && result.caption != box.tickCaption()) {
            result.options = {box.tickCaption()};
            result.optionCodes = {QStringLiteral("1")};
            result.weight = rowWeight;
            return result;
        }
        result.format = FieldFormat::tick;
        result.weight = 2;
        return result;
    case Box::Kind::List:
        // A short fixed list is ticked as the paper form does; a long one prints its code.
        if (!field.choices().empty() && field.choices().size() <= 6) {
            for (const declaration::Choice& choice : field.choices()) {
                result.options.append(choice.caption);
                result.optionCodes.append(choice.code.toString());
            }
            result.weight = rowWeight;
            return result;
        }
        result.weight = 3;
        return result;
    case Box::Kind::Dictionary:
        result.weight = 3;
        return result;
    case Box::Kind::Memo:
        // Room for the longest text the box takes, at the size to which a long text shrinks.
        result.weight = rowWeight;
        result.lines = box.maxLength() > 0 ? std::clamp(box.maxLength() / 110, 4, 30) : 8;
        return result;
    case Box::Kind::Text:
        break;
    }
    switch (type.kind()) {
    case FieldType::Kind::Currency:
    case FieldType::Kind::Number:
        result.format = FieldFormat::amount;
        result.places = placesOfMask(box.mask()).value_or(type.kind() == FieldType::Kind::Currency ? 2 : type.places());
        result.weight = 3;
        break;
    case FieldType::Kind::Integer:
        result.format = FieldFormat::integer;
        result.weight = 2;
        break;
    case FieldType::Kind::Date:
        result.format = FieldFormat::date;
        result.weight = 2;
        break;
    case FieldType::Kind::Logical:
        result.format = FieldFormat::tick;
        result.weight = 2;
        break;
    case FieldType::Kind::Memo:
        result.weight = rowWeight;
        result.lines = box.maxLength() > 0 ? std::clamp(box.maxLength() / 110, 4, 30) : 8;
        break;
    case FieldType::Kind::Text: {
        const int width = box.maxLength() > 0 ? box.maxLength() : type.width();
        result.weight = width <= 14 ? 2 : width <= 40 ? 3 : rowWeight;
        result.lines = width > 120 ? 2 : 1;
        break;
    }
    }
    return result;
}

} // namespace

QString printedField(const declaration::Form& form, const declaration::Box& box)
{
    const QString cursor = box.field().cursor();
    const QString name = box.field().name();
    if (box.kind() == Box::Kind::Dictionary) {
        // The paper form wants the country or the office by name, which the document keeps beside the code.
        for (const declaration::Layout* layout : form.layouts()) {
            if (layout->cursor().compare(cursor, Qt::CaseInsensitive) != 0)
                continue;
            const auto nameField = [&](const QString& named) {
                const auto index = layout->indexOf(named);
                return index && layout->field(*index).type().isText();
            };
            for (const QString& suffix : {QStringLiteral("id"), QStringLiteral("kid")}) {
                if (name.size() <= suffix.size() || !name.endsWith(suffix, Qt::CaseInsensitive))
                    continue;
                if (const QString named = name.chopped(suffix.size()); nameField(named))
                    return cursor + u'.' + named;
            }
            // A numbered code keeps its number after the "id": `dane_obywatkrajid1` beside `dane_obywatkraj1`.
            if (const qsizetype at = name.lastIndexOf(QStringLiteral("id"), -1, Qt::CaseInsensitive); at > 0) {
                if (const QString named = QString(name).remove(at, 2); nameField(named))
                    return cursor + u'.' + named;
            }
        }
    }
    return cursor + u'.' + name;
}

namespace {

class Writer {
public:
    explicit Writer(const Document& document)
        : document_(document)
        , builder_(document.report, document.title, document.symbol + u' ' + document.version)
    {
        builder_.setTurnsWideTables(document.form.info().print.rotatesBands);
    }

    /// The main document ends with room to sign; the attachments are signed with it.
    Template write(bool withSignature)
    {
        builder_.heading(document_.symbol + u' ' + document_.version, document_.title);
        for (const declaration::Tab& tab : document_.page.tabs)
            items(tab.items, 0);
        flush();
        if (withSignature)
            builder_.signature(QStringLiteral("Podpis osoby reprezentującej podatnika"));
        return builder_.result();
    }

private:
    void items(const std::vector<declaration::Item>& list, int depth)
    {
        for (const declaration::Item& item : list)
            std::visit([&](const auto& content) { this->item(content, depth); }, item.content());
    }

    void item(const Box& box, int) { add(printed(document_.form, box, document_.cursor)); }

    void item(const declaration::Pair& pair, int)
    {
        add(printed(document_.form, pair.first, document_.cursor));
        add(printed(document_.form, pair.second, document_.cursor));
    }

    void item(const declaration::Label& label, int)
    {
        const QString text = label.caption.trimmed();
        // The page's own title, as " Informacja CIT-D", is the heading already.
        if (text.isEmpty() || text == document_.title || text.endsWith(document_.symbol))
            return;
        // A unit or the stroke between two boxes belongs to the box before it; a mark that numbers the boxes after
        // it, as "2)", leads them.
        static const QRegularExpression numbering(QStringLiteral("^\\d+\\)$"));
        if (text.size() <= 3 && !numbering.match(text).hasMatch()) {
            if (!pending_.isEmpty())
                pending_.back().caption += u' ' + text;
            return;
        }
        flush();
        builder_.note(text);
    }

    void item(const declaration::Section& section, int depth)
    {
        flush();
        if (depth == 0)
            builder_.section(section.heading);
        else
            builder_.subsection(section.heading);
        items(section.items, depth + 1);
        flush();
    }

    void item(const declaration::Grid& grid, int)
    {
        flush();
        QList<FormGridRow> rows;
        for (const declaration::Grid::Row& row : grid.rows) {
            FormGridRow printedRow{row.caption, {}, {}};
            for (const auto& [column, text] : row.texts)
                printedRow.texts.emplace(qsizetype(column), text);
            for (const std::optional<Box>& cell : row.cells)
                printedRow.cells.append(
                    cell ? std::optional(printed(document_.form, *cell, document_.cursor)) : std::nullopt);
            rows.append(printedRow);
        }
        builder_.grid(grid.columns, rows);
    }

    void add(const FormBox& box)
    {
        int taken = 0;
        for (const FormBox& waiting : pending_)
            taken += waiting.weight;
        if (taken + box.weight > rowWeight)
            flush();
        pending_.append(box);
    }

    /// The boxes waiting fill their row.
    void flush()
    {
        if (pending_.isEmpty())
            return;
        int taken = 0;
        for (const FormBox& waiting : pending_)
            taken += waiting.weight;
        pending_.back().weight += rowWeight - taken;
        builder_.boxes(pending_);
        pending_.clear();
    }

    const Document& document_;
    FormTemplateBuilder builder_;
    QList<FormBox> pending_;
};

/// "(21)", from the version of the own document's element, or else from the report's name: "citd_03" is 3.
QString versionOf(const QString& ownVersion, const QString& report)
{
    QString version = ownVersion;
    if (version.isEmpty())
        version = report.section(u'_', 1, 1);
    while (version.size() > 1 && version.startsWith(u'0'))
        version.remove(0, 1);
    return version.isEmpty() ? QString() : u'(' + version + u')';
}

/// The paper symbol of a kind: "SSE-R4", the key of version 4 beside version 2's "SSE-R", is "SSE-R" on paper. A key
/// whose number follows a stroke, as "IFT-1", is its symbol.
QString symbolOf(const QString& key, const QString& version)
{
    const QString number = QString(version).remove(u'(').remove(u')');
    if (!number.isEmpty() && key.size() > number.size() + 1 && key.endsWith(number)
        && key.at(key.size() - number.size() - 1).isLetter())
        return key.chopped(number.size());
    return key;
}

} // namespace

namespace {

Template mainTemplate(const declaration::Form& form, const QString& report)
{
    const declaration::FormInfo& info = form.info();
    const Document document{form, form.main().cursor(), report, info.type, QString("(%1)").arg(info.version),
        info.description.isEmpty() ? info.name : info.description, form.page()};
    return Writer(document).write(true);
}

} // namespace

Template formTemplate(const declaration::Form& form)
{
    return mainTemplate(form, form.info().report);
}

Template attachmentTemplate(const declaration::Form& form, const declaration::Attachment& attachment)
{
    const QString version = versionOf(attachment.kind().ownVersion(), attachment.report());
    const Document document{form, attachment.kind().layout().cursor(), attachment.report(),
        symbolOf(attachment.key(), version), version, attachment.name(), attachment.page()};
    return Writer(document).write(false);
}

QList<Template> formTemplates(const declaration::Form& form)
{
    QList<Template> templates{formTemplate(form)};
    // A later layout of the same paper form is laid out alike under its own name.
    for (const declaration::Form::ReportChoice& other : form.otherReports())
        templates.append(mainTemplate(form, other.report));
    for (const declaration::Attachment& attachment : form.attachments())
        templates.append(attachmentTemplate(form, attachment));
    return templates;
}

} // namespace tarvo::printing
