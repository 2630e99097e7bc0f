/*
 * Steps from comma to comma up to the wanted item, so "a,,c" has an empty second item and a text
 * without commas is its own first item.
 */
#include "core/commaitems.h"

namespace tarvo {

QString getParam(QStringView text, int index)
{
    if (index < 1)
        return {};
    qsizetype start = 0;
    for (int item = 1; item < index; ++item) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = text.indexOf(u',', start);
    return text.sliced(start, (end < 0 ? text.size() : end) - start).toString();
}

} // namespace tarvo
