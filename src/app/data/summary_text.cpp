#include "app/data/summary_text.h"

#include "core/qsconnstring.h"

#include <QStringList>

namespace tarvo::app {

QString summaryLines(const QString& dataSource)
{
    if (dataSource.isEmpty())
        return {};
    QsConnString parsed([] { return QStringList(); });
    parsed.parse(dataSource);
    // The summary gives each caption and its value as lines of their own, pairs parted by an empty line.
    QStringList lines;
    for (const QString& pair : parsed.getSummary().split(QStringLiteral("\r\r"), Qt::SkipEmptyParts))
        lines.append(pair.split(u'\r').join(u' '));
    return lines.join(u'\n');
}

} // namespace tarvo::app
