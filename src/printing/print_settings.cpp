/*
 * Defines which fields a settings string holds and in which order, with each holder's presets, and
 * turns such a string into items and back. An item has no label: only its place in the layout's
 * list tells its meaning, so reordering a list changes how strings already kept are read.
 */
#include "printing/print_settings.h"

namespace tarvo::printing {

namespace {

constexpr QChar escapedComma = QChar(0x1F);

} // namespace

SettingsLayout SettingsLayout::engine()
{
    using F = SettingsField;
    return {{F::printer, F::paperSize, F::paperSource, F::orientation, F::duplex, F::printForm, F::marginTop,
                F::marginBottom, F::marginLeft, F::marginRight, F::fontName, F::fontSize},
        {F::copies, F::allPages, F::pageStart, F::pageEnd}, PageSetup()};
}

SettingsLayout SettingsLayout::dataWindow()
{
    using F = SettingsField;
    PageSetup presets;
    // None of the margins is in the lists below, so this layout's string cannot carry them.
    presets.marginLeft = presets.marginTop = presets.marginBottom = 100;
    return {{F::printer, F::paperSize, F::paperSource, F::orientation, F::duplex, F::copies, F::printForm},
        {F::allPages, F::pageStart, F::pageEnd}, presets};
}

SettingsLayout SettingsLayout::declarationWindow()
{
    using F = SettingsField;
    PageSetup presets;
    presets.marginLeft = 100;
    presets.marginTop = 70;
    presets.scope = QStringLiteral("next 1");
    return {{F::printer, F::paperSize, F::paperSource, F::orientation, F::duplex, F::copies, F::printForm,
                F::marginLeft, F::marginTop},
        {F::allPages, F::pageStart, F::pageEnd}, presets};
}

QList<SettingsField> SettingsLayout::fields(bool withPageChoice) const
{
    // The page choice comes last, so the stored fields keep their positions with or without it.
    return withPageChoice ? stored + pageChoice : stored;
}

QStringList splitSettings(const QString& settings)
{
    // Splitting comes before the commas are restored, or an item's own comma would cut it in two.
    // An empty string gives one empty item, not an empty list.
    QStringList items = settings.split(u',');
    for (QString& item : items)
        item.replace(escapedComma, u',');
    return items;
}

QString joinSettings(const QStringList& items)
{
    QStringList escaped = items;
    for (QString& item : escaped)
        item.replace(u',', escapedComma);
    return escaped.join(u',');
}

} // namespace tarvo::printing
