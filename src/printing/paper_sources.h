// The printing toolkit's paper trays against the Windows numbers that print settings keep.
#pragma once

#include <QPrinter>

#include <optional>

namespace tarvo::printing {

// One tray: Qt's value, the number kept in print settings, and the name in Polish.
struct KnownPaperSource {
    QPrinter::PaperSource source;
    int id;
    const char* name;
};

// The numbers have gaps, so a number is not an index into this table: 14 is the twelfth row.
inline constexpr KnownPaperSource knownPaperSources[] = {
    {QPrinter::OnlyOne, 1, "Podajnik główny"},
    {QPrinter::Lower, 2, "Podajnik dolny"},
    {QPrinter::Middle, 3, "Podajnik środkowy"},
    {QPrinter::Manual, 4, "Podawanie ręczne"},
    {QPrinter::Envelope, 5, "Koperty"},
    {QPrinter::EnvelopeManual, 6, "Koperty, podawanie ręczne"},
    {QPrinter::Auto, 7, "Wybór automatyczny"},
    {QPrinter::Tractor, 8, "Traktor"},
    {QPrinter::SmallFormat, 9, "Mały format"},
    {QPrinter::LargeFormat, 10, "Duży format"},
    {QPrinter::LargeCapacity, 11, "Podajnik o dużej pojemności"},
    {QPrinter::Cassette, 14, "Kaseta"},
    {QPrinter::FormSource, 15, "Źródło formularzy"},
};

// Searches by number and hands back a copy of the row; a number without a row, such as 12 or 13,
// gives an empty result, which the caller must check for.
inline std::optional<KnownPaperSource> knownPaperSource(int id)
{
    for (const KnownPaperSource& known : knownPaperSources)
        if (known.id == id)
            return known;
    return std::nullopt;
}

} // namespace tarvo::printing
