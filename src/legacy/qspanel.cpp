// The panel prints through the live print services of the window that holds it, with a data window's settings, and
// writes rows with the live text exporter and table engine.
#include "legacy/qspanel.h"

#include "app/printing/preview.h"
#include "app/printing/window_print.h"
#include "core/delimitedtext.h"
#include "core/error.h"
#include "core/windows1250.h"
#include "dbf/table.h"
#include "printing/report_cursor.h"
#include "ui/qsform.h"
#include "ui/task_links.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace tarvo::legacy {
namespace {

/// A column of a table file for what the rows hold in it: the type of its first value, text as wide as needed.
dbf::Field dbfField(const RowSource& rows, qsizetype field)
{
    dbf::Field column;
    column.name = rows.fieldNames().at(field).left(10).toUpper();
    column.nullable = true;
    int width = 1;
    int places = 0;
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        const QVariant value = rows.value(row, field);
        if (!value.isValid())
            continue;
        const int id = value.metaType().id();
        if (value.metaType() == QMetaType::fromType<Decimal>()) {
            column.type = dbf::FieldType::Numeric;
            places = std::max(places, value.value<Decimal>().places());
        } else if (id == QMetaType::Int || id == QMetaType::LongLong) {
            column.type = dbf::FieldType::Numeric;
        } else if (id == QMetaType::Bool) {
            column.type = dbf::FieldType::Logical;
        } else if (id == QMetaType::QDate) {
            column.type = dbf::FieldType::Date;
        } else if (id == QMetaType::QDateTime) {
            column.type = dbf::FieldType::DateTime;
        }
        width = std::max(width, int(plainText(value).size()));
    }
    if (column.type == dbf::FieldType::Character)
        column.width = std::min(width, 254);
    else if (column.type == dbf::FieldType::Numeric) {
        column.decimals = std::min(places, 15);
        column.width = std::min(20, std::max(width + 2, column.decimals + 3));
    }
    return column;
}

dbf::Value dbfValue(const QVariant& value)
{
    if (!value.isValid())
        return dbf::Null{};
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Decimal(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime();
    default:
        return value.toString().trimmed();
    }
}

void writeDbf(const QString& path, const RowSource& rows)
{
    dbf::TableDefinition definition;
    for (qsizetype field = 0; field < rows.fieldNames().size(); ++field)
        definition.fields.append(dbfField(rows, field));
    if (QFile::exists(path) && !QFile::remove(path))
        throw Error("Export(): Nie można zastąpić pliku " + QDir::toNativeSeparators(path));
    dbf::Table::create(path, definition);
    dbf::Table table(path, dbf::OpenMode::Exclusive);
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        dbf::Changes changes;
        for (qsizetype field = 0; field < definition.fields.size(); ++field)
            changes.append({definition.fields[field].name, dbfValue(rows.value(row, field))});
        table.append(changes);
    }
}

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error("Export(): Nie można zapisać pliku " + QDir::toNativeSeparators(path) + ": " + file.errorString());
    file.write(toWindows1250(text));
}

} // namespace

QsPanel::QsPanel(const QString& name, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void QsPanel::release()
{
    setSettings();
    dataClose();
    deleteLater();
}

void QsPanel::getSettings()
{
    QPalette shown = palette();
    shown.setColor(QPalette::Window, ui::paneColour(shown));
    setPalette(shown);
}

void QsPanel::setRows(std::shared_ptr<const RowSource> rows)
{
    rows_ = std::move(rows);
    record_ = 1;
}

bool QsPanel::go(bool flag, int record)
{
    if (!flag || !rows_ || rows_->rowCount() == 0 || record < 1 || record > rows_->rowCount())
        return false;
    record_ = record;
    update();
    return true;
}

bool QsPanel::goTop()
{
    return go(goTopFlag, 1);
}

bool QsPanel::goBottom()
{
    return go(goBottomFlag, rows_ ? int(rows_->rowCount()) : 0);
}

bool QsPanel::goPrev()
{
    return go(goPrevFlag, record_ - 1);
}

bool QsPanel::goNext()
{
    return go(goNextFlag, record_ + 1);
}

void QsPanel::afterPrint()
{
    record_ = 1;
    update();
}

bool QsPanel::printReport(bool setup, const QString& reportName)
{
    const QString report = reportName.isEmpty() ? printReportName : reportName;
    if (!printFlag || report.isEmpty() || !rows_)
        return false;
    app::WindowPrint print(*window(), printing::SettingsLayout::dataWindow());
    if (setup && !print.printSetup())
        return false;
    printing::TableCursor cursor(QStringLiteral("curalias"), rows_);
    const bool printed = print.printReport(report, printReportTitle, cursor);
    afterPrint();
    return printed;
}

bool QsPanel::printPreview(const QString& reportName)
{
    const QString report = reportName.isEmpty() ? printReportName : reportName;
    if (!printFlag || report.isEmpty() || !rows_)
        return false;
    app::WindowPrint print(*window(), printing::SettingsLayout::dataWindow());
    printing::TableCursor cursor(QStringLiteral("curalias"), rows_);
    const QPointer<app::FrmPreview> preview = print.printPreview(report, QStringLiteral("Podgląd wydruku"), cursor);
    afterPrint();
    return !preview.isNull();
}

bool QsPanel::exportRows(const QString& format, const QString& destination)
{
    const QString kind = format.trimmed().toUpper();
    if (!exportFlag || kind.isEmpty() || !rows_)
        return false;
    if (kind == u"XLS" || kind == u"XL5")
        throw Error(QStringLiteral("Export(): Zapis w formacie %1 nie jest dostępny.").arg(kind));
    if (kind != u"DBF" && kind != u"SDF" && kind != u"TSV")
        return false;
    QTemporaryDir temporary;
    const QString path =
        destination.isEmpty() ? QDir(temporary.path()).filePath(QStringLiteral("export.txt")) : destination;
    if (kind == u"DBF") {
        writeDbf(path, *rows_);
    } else if (kind == u"SDF") {
        writeText(path, fixedWidthText(*rows_));
    } else {
        QsTextExporter exporter;
        exporter.header = false;
        exporter.exportToFile(path, *rows_);
    }
    if (destination.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error("Export(): " + file.errorString());
        QGuiApplication::clipboard()->setText(fromWindows1250(file.readAll()));
        file.close();
        file.remove();
    }
    afterPrint();
    return true;
}

QString QsPanel::optionKey(const QString& option) const
{
    if (option.startsWith(u'\\'))
        return option;
    const QString rest = objectName().mid(3);
    return QStringLiteral("pan") + rest.left(1).toUpper() + rest.mid(1).toLower() + u'\\' + option;
}

bool QsPanel::setOption(const QString& option, const QString& value) const
{
    const auto* holder = qobject_cast<const ui::QsForm*>(window());
    return holder && holder->setOption(optionKey(option), value);
}

QString QsPanel::getOption(const QString& option) const
{
    const auto* holder = qobject_cast<const ui::QsForm*>(window());
    return holder ? holder->getOption(optionKey(option)) : QString();
}

void QsPanel::fontSet(double widthRatio, double heightRatio, double sizeRatio, const QString& name)
{
    fontName = name;
    fontSize = int(std::lround(fontSize * sizeRatio));
    QFont shown = font();
    shown.setFamily(fontName);
    shown.setPointSize(std::max(fontSize, 1));
    setFont(shown);
    for (QsPanel* inner : findChildren<QsPanel*>(Qt::FindDirectChildrenOnly))
        inner->fontSet(widthRatio, heightRatio, sizeRatio, name);
}

} // namespace tarvo::legacy
