/*
 * Prints a panel's list by copying the rows shown, widened by constant columns, into a list of its
 * own and running the report's template over that copy.
 */
#include "app/panels/list_print.h"

#include "app/printing/window_print.h"
#include "core/rowsource.h"
#include "printing/report_cursor.h"
#include "ui/boxes.h"

namespace tarvo::app {

bool printList(ui::Pan& panel, const QString& report, const QString& title, const QList<ListConstant>& constants)
{
    WindowPrint print(panel, printing::SettingsLayout::dataWindow());
    print.settings = panel.printSettings();
    if (!print.printSetup())
        return false;
    // Stored before any row is read, so the dialog's choices are kept even when reading or
    // printing fails.
    panel.setPrintSettings(print.settings);
    std::shared_ptr<RowList> rows;
    const bool read = ui::reportFailure(&panel, QStringLiteral("Wystąpił błąd podczas drukowania."), [&] {
        const std::unique_ptr<RowSource> shown = panel.shownList();
        QStringList fields = shown->fieldNames();
        // Constants follow the list's own fields, and the values below are appended in the same
        // order: seven fields and one constant make eight values in every row.
        for (const ListConstant& constant : constants)
            fields.append(constant.first);
        rows = std::make_shared<RowList>(fields);
        for (qsizetype row = 0; row < shown->rowCount(); ++row) {
            QVariantList values;
            for (qsizetype field = 0; field < shown->fieldNames().size(); ++field)
                values.append(shown->value(row, field));
            for (const ListConstant& constant : constants)
                values.append(constant.second);
            rows->append(values);
        }
    });
    if (!read)
        return false;
    printing::TableCursor cursor(panel.name(), rows);
    return print.printReport(report, title, cursor);
}

} // namespace tarvo::app
