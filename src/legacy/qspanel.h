// The older panel container: a control inside a window that bundles a list's services over one set of rows:
// stepping through them, printing and previewing a report over them, writing them out, and options kept under the
// window's key in a group of the panel's own.
#pragma once

#include "core/rowsource.h"

#include <QFrame>

#include <memory>

namespace tarvo::legacy {

class QsPanel : public QFrame {
    Q_OBJECT

public:
    /// The panel's data are opened first, then its settings read and its start-up run.
    template <typename Panel, typename... Arguments>
    static Panel* create(Arguments&&... arguments)
    {
        auto* panel = new Panel(std::forward<Arguments>(arguments)...);
        panel->dataOpen();
        panel->getSettings();
        panel->startup();
        return panel;
    }
    /// Keeps the settings, closes the data, and then goes.
    void release();

    /// `curalias`: the rows the panel works on, and the current one from 1.
    void setRows(std::shared_ptr<const RowSource> rows);
    const RowSource* rows() const { return rows_.get(); }
    int recordNumber() const { return record_; }

    QString printReportName;
    QString printReportTitle;
    bool exportFlag = true;
    bool goTopFlag = false;
    bool goBottomFlag = false;
    bool goPrevFlag = false;
    bool goNextFlag = false;
    bool printFlag = false;
    QString fontName = QStringLiteral("Tahoma");
    int fontSize = 8;

    // Each is false, and nothing moves, while its flag is off or there is nowhere to go.
    bool goTop();
    bool goBottom();
    bool goPrev();
    bool goNext();

    /// The report (the named one, else printReportName) over the rows to the printer, asking for it first when
    /// `setup`; false when printing is off or no report is named. The first row is current afterwards.
    bool printReport(bool setup = false, const QString& reportName = {});
    /// The same in a preview window titled "Podgląd wydruku".
    bool printPreview(const QString& reportName = {});

    /// Writes every row: "DBF" a table file, "SDF" lines of fixed-width fields, "TSV" lines of tab-separated
    /// fields; without a destination the text goes to the clipboard and no file is left. False for any other
    /// format, and while export is off. The spreadsheet formats "XLS" and "XL5" raise: they are not written here.
    bool exportRows(const QString& format, const QString& destination = {});

    /// An option under "pan" + the panel's name from its fourth character, capitalised, unless the name begins
    /// with a backslash; kept by the window that holds the panel. False without such a window.
    bool setOption(const QString& option, const QString& value) const;
    QString getOption(const QString& option) const;
    /// The key an option is kept under in the window's options.
    QString optionKey(const QString& option) const;

    /// Takes the font name and the size scaled by the ratio, and passes the call on to the panels inside it; the
    /// panel keeps its own place and size.
    void fontSet(double widthRatio, double heightRatio, double sizeRatio, const QString& name);

protected:
    explicit QsPanel(const QString& name, QWidget* parent = nullptr);

    // Hooks of a subclass: opening and closing its data, its start and what it keeps.
    virtual void dataOpen() {}
    virtual void dataClose() {}
    virtual void startup() {}
    virtual void setSettings() {}
    /// The background of the panels.
    virtual void getSettings();

private:
    bool go(bool flag, int record);
    /// The row of the report's cursor goes back to the first.
    void afterPrint();

    std::shared_ptr<const RowSource> rows_;
    int record_ = 1;
};

} // namespace tarvo::legacy
