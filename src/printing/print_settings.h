// The print settings of a window and the comma-separated string in which they travel and are kept.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo::printing {

/// Print variants.
enum PrintForm { completePrint = 1, overprint = 2, withoutGreyBackgrounds = 3 };

/// Every setting of a print run but the printer and its paper, which the print engine checks on assignment.
struct PageSetup {
    /// 1 portrait, 2 landscape.
    int orientation = 1;
    /// 1 one-sided, 2 long edge, 3 short edge.
    int duplex = 1;
    int copies = 1;
    int printForm = completePrint;
    /// In hundredths of a centimetre, as the settings string keeps them.
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    /// Replaces the template's fonts when both are set.
    QString reportFontName;
    int reportFontSize = 0;
    bool allPages = true;
    int pageStart = 1;
    int pageEnd = 9999;
    /// "all" every record of the cursor, "next 1" the current one.
    QString scope = QStringLiteral("all");
    /// Turns the bands marked for it.
    bool rotateReport = false;
};

/// The fields of a settings string.
enum class SettingsField {
    printer,
    paperSize,
    paperSource,
    orientation,
    duplex,
    copies,
    printForm,
    marginLeft,
    marginTop,
    marginRight,
    marginBottom,
    fontName,
    fontSize,
    allPages,
    pageStart,
    pageEnd,
};

/// Which fields a holder's string carries, in which order, and the holder's presets.
struct SettingsLayout {
    /// What the option "PrintSettings" keeps.
    QList<SettingsField> stored;
    /// Added while the window is open.
    QList<SettingsField> pageChoice;
    PageSetup presets;

    /// The print engine's own layout, 12 fields and 16 with the page choice.
    static SettingsLayout engine();
    /// Data windows and panels: 7 fields, 10 with the page choice; margins of 1 cm left, top and bottom.
    static SettingsLayout dataWindow();
    /// Wizards, declaration windows and the receipt viewer: 9 fields, 12 with the page choice; a left margin of
    /// 1 cm and a top one of 0.7 cm, one record a run.
    static SettingsLayout declarationWindow();

    QList<SettingsField> fields(bool withPageChoice) const;
};

/// The items of a settings string. An item may hold a comma, which travels as the unit separator (U+001F), a
/// character that no printer name and no string written before this escape holds.
QStringList splitSettings(const QString& settings);
QString joinSettings(const QStringList& items);

} // namespace tarvo::printing
