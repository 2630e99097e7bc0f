// The steps that adapt a copy of a template to the print settings, in the order the print engine runs them.
#pragma once

#include "printing/template.h"

namespace tarvo::printing {

/// The settings that the steps read, margins in centimetres.
struct AdaptationSettings {
    int printForm = 1;
    QString reportFontName;
    int reportFontSize = 0;
    bool rotateReport = false;
    double marginLeft = 0;
    double marginRight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    /// Of the paper as it lies in portrait, in centimetres.
    double paperWidth = 0;
    double paperLength = 0;
    int orientation = 1;
    QString printerName;
    QString printerPort;
    QString paperSize;
    QString paperSource;
    int copies = 1;
    int duplex = 1;
};

/// All six steps.
void adaptTemplate(Template& copy, const AdaptationSettings& settings);

/// The width of the paper across the page as it is printed, in pixels: what the right margin may reach.
double paperAcrossPixels(const AdaptationSettings& settings);

/// Overprint leaves out the blank form ("T"); the print without grey backgrounds fills the grey areas ("Z") white.
void presetForm(Template& copy, int printForm);
/// Stamps every object with the code and number of the band it lies in.
void preassignBands(Template& copy);
/// Puts every font in the given one, and scales the layout to the new font's metrics.
void presetFont(Template& copy, const QString& fontName, int fontSize);
/// Turns the content of the bands marked "R" by 270 degrees onto an A4 page.
void presetRotation(Template& copy);
/// Margins in centimetres; the right one cuts what reaches beyond the printable width of the paper.
void presetMargins(Template& copy, double left, double right, double top, double bottom, double paperWidthPixels);
/// Writes the printer setup into the header, as "NAME=value" lines.
void presetPrintSettings(Template& copy, const AdaptationSettings& settings);

} // namespace tarvo::printing
