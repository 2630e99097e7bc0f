// The Polish alphabetical order of the tests.
#include "store/dictionaries/polishorder.h"

#include <QString>

#include <stdexcept>

namespace tarvo::test {
namespace {

// A character's position in its string decides its order, so inserting one shifts the rank of
// those after it.
const QString marks = QStringLiteral(" /-.()");
const QString alphabet = QStringLiteral("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż");

int rank(QChar character)
{
    if (const qsizetype mark = marks.indexOf(character); mark >= 0)
        return 1 + int(mark);
    QChar letter = character.toLower();
    if (letter == u'é')
        letter = u'e';
    // Letters start at 100, above the ranks 1 to 6 of the marks; "ą" at index 1 gets 101.
    if (const qsizetype place = alphabet.indexOf(letter); place >= 0)
        return 100 + int(place);
    throw std::invalid_argument("a character that no dictionary name holds: " + QString(character).toStdString());
}

} // namespace

bool polishLess(QStringView left, QStringView right)
{
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        const int difference = rank(left[i]) - rank(right[i]);
        if (difference != 0)
            return difference < 0;
    }
    // With all shared characters equal the shorter text comes first; texts of equal rank give
    // false both ways, as a strict order needs.
    return left.size() < right.size();
}

} // namespace tarvo::test
