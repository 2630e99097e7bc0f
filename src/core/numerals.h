// Amounts of money and counts written out in Polish words, as paper forms and status lines need them.
#pragma once

#include "core/decimal.h"

#include <QString>

namespace tarvo {

/// "jeden tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy" for 1234.56. Grosze past the second
/// place are cut off; from a million on the result asks for the amount to be written by hand.
QString slownie(const Decimal& amount);

/// A number 0-999 in words, each word followed by a blank: "sto dwanaście "; "zero " for 0. Of a larger number only
/// the last three digits are spelled.
QString slownieLiczba(int number);
/// "tysiąc ", "tysiące " or "tysięcy " after so many thousands (0-999).
QString slownieEtykieta1(int thousands);
/// "złoty ", "złote " or "złotych " after the złoty part of an amount below a thousand, within an amount whose whole
/// złoty are given: "złoty " belongs to one złoty alone, 1001 zł ends in "jeden złotych ".
QString slownieEtykieta2(int units, qint64 wholeAmount);
/// "grosz", "grosze" or "groszy" after so many grosze (0-99).
QString slownieEtykieta3(int grosze);

/// The amount digit by digit in three-letter abbreviations: "jed*dwa*trz*zł*czt*pię*gr" for 123.45.
QString slownieTrojki(const Decimal& amount);

/// The count with the fitting form of "pozycja": "1 pozycję", "2 pozycje", "5 pozycji".
QString slowniePozycji(qint64 count);
/// The fitting form of "wiersz" alone: "wiersz", "wiersze" or "wierszy".
QString slownieWiersze(qint64 count);

} // namespace tarvo
