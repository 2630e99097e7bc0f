// Check digits of the Polish identifiers (NIP, REGON, PESEL) and of bank account numbers (IBAN).
#pragma once

#include <QString>

#include <optional>

namespace tarvo {

/// Every check reads only the digits of its text (only letters and digits for an IBAN), so that blanks, hyphens and
/// other separators play no part, and never raises: anything malformed is invalid.
class QsValidator {
public:
    /// Ten digits; the weighted sum modulo 11 is the last digit. A remainder of 10 is never a valid NIP: no check digit
    /// can take that value.
    static bool nip(QStringView text);
    /// Nine digits, or fourteen of a local unit, which begin with the nine of its entity's REGON.
    static bool regon(QStringView text);
    /// Eleven digits; the date of birth inside plays no part.
    static bool pesel(QStringView text);
    /// A 28-character IBAN, or the 26 digits of a Polish account number, which take "PL" in front.
    static bool iban(QStringView text);

    /// The remainder of a decimal number of any length, given as digits; nothing for an empty text, a text with
    /// anything but digits or a divisor that is not positive.
    static std::optional<int> modulo(QStringView dividend, int divisor);
    /// The text in upper case with each letter A to Z replaced by its number (A = 10, ..., Z = 35); nothing for an
    /// empty text.
    static std::optional<QString> charToNum(QStringView text);
};

} // namespace tarvo
