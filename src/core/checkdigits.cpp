/*
 * Tests identifiers by recomputing their check digits. The NIP, REGON and PESEL checks reduce the
 * text to its digits, test the length and only then sum and compare, because the helpers index the
 * digits without checking bounds. The IBAN check keeps letters as well, moves the first four
 * characters to the end and runs the result through charToNum and modulo. No state is kept between
 * calls.
 */
#include "core/checkdigits.h"

#include <array>
#include <span>

namespace tarvo {
namespace {

QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            digits += character;
    }
    return digits;
}

// The weights set the number of terms, so there must be at least as many digits as weights. Digits
// beyond them, such as the check digit at the end, stay out of the sum.
int weightedSum(QStringView digits, std::span<const int> weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += (digits[qsizetype(i)].unicode() - u'0') * weights[i];
    return sum;
}

int lastDigit(QStringView digits)
{
    return digits.back().unicode() - u'0';
}

/// The REGON rule: the weighted sum modulo 11, where a remainder of 10 stands for 0.
bool regonCheck(QStringView digits, std::span<const int> weights)
{
    // For 123456785 the sum is 192, and 192 modulo 11 is 5, which matches the last digit.
    const int remainder = weightedSum(digits, weights) % 11;
    return (remainder == 10 ? 0 : remainder) == lastDigit(digits);
}

constexpr std::array nipWeights = {6, 5, 7, 2, 3, 4, 5, 6, 7};
constexpr std::array regon9Weights = {8, 9, 2, 3, 4, 5, 6, 7};
constexpr std::array regon14Weights = {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
constexpr std::array peselWeights = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};

} // namespace

bool QsValidator::nip(QStringView text)
{
    const QString digits = digitsOf(text);
    if (digits.size() != 10)
        return false;
    // For 1234563218 the sum is 118, and 118 modulo 11 is 8, the last digit.
    return weightedSum(digits, nipWeights) % 11 == lastDigit(digits);
}

bool QsValidator::regon(QStringView text)
{
    const QString digits = digitsOf(text);
    if (digits.size() == 9)
        return regonCheck(digits, regon9Weights);
    if (digits.size() == 14)
        return regonCheck(QStringView(digits).left(9), regon9Weights) && regonCheck(digits, regon14Weights);
    return false;
}

bool QsValidator::pesel(QStringView text)
{
    const QString digits = digitsOf(text);
    if (digits.size() != 11)
        return false;
    // A sum of 101 calls for the digit 9. A sum of 100 gives 10 - 0 = 10, which the outer modulo
    // turns into 0.
    return (10 - weightedSum(digits, peselWeights) % 10) % 10 == lastDigit(digits);
}

bool QsValidator::iban(QStringView text)
{
    QString kept;
    for (const QChar character : text) {
        if ((character >= u'0' && character <= u'9') || (character >= u'A' && character <= u'Z')
            || (character >= u'a' && character <= u'z'))
            kept += character;
    }
    // Only 26 characters without the country code are completed. 26 characters that already begin
    // with "PL" fall through to the length test and are refused.
    if (kept.size() == 26 && !kept.startsWith(u"PL", Qt::CaseInsensitive))
        kept.prepend(u"PL");
    else if (kept.size() != 28)
        return false;
    // ISO 13616: country code and check digits go to the end, letters become numbers, and the whole is 1 modulo 97.
    const std::optional<QString> number = charToNum(QString(kept.mid(4) + kept.left(4)));
    return number && modulo(*number, 97) == 1;
}

std::optional<int> QsValidator::modulo(QStringView dividend, int divisor)
{
    if (dividend.isEmpty() || divisor <= 0)
        return std::nullopt;
    // Digit by digit, so that the running remainder stays below the divisor whatever the length.
    qint64 remainder = 0;
    for (const QChar character : dividend) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        // The sum is taken in 64 bits, so it fits for any int divisor. For 123 modulo 97 the
        // remainder runs 1, 12, 26.
        remainder = (remainder * 10 + (character.unicode() - u'0')) % divisor;
    }
    return int(remainder);
}

std::optional<QString> QsValidator::charToNum(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    QString result;
    for (const QChar character : text.toString().toUpper()) {
        // Other characters pass through as they are, which keeps the digits: "PL61" becomes
        // "252161". Anything else that slips through makes modulo return nothing.
        if (character >= u'A' && character <= u'Z')
            result += QString::number(character.unicode() - u'A' + 10);
        else
            result += character;
    }
    return result;
}

} // namespace tarvo
