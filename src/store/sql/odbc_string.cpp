#include "store/sql/odbc_string.h"

namespace tarvo::store::sql {

OdbcString::OdbcString(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype equals = text.indexOf('=', i);
        if (equals < 0)
            break;
        const QString name = text.mid(i, equals - i).trimmed();
        QString value;
        i = equals + 1;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i < text.size() && text[i] == '{') {
            // In braces a closing brace is written twice.
            ++i;
            while (i < text.size()) {
                if (text[i] == '}') {
                    if (i + 1 < text.size() && text[i + 1] == '}') {
                        value += '}';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            const qsizetype semicolon = text.indexOf(';', i);
            i = semicolon < 0 ? text.size() : semicolon + 1;
        } else {
            const qsizetype semicolon = text.indexOf(';', i);
            const qsizetype end = semicolon < 0 ? text.size() : semicolon;
            value = text.mid(i, end - i).trimmed();
            i = end + 1;
        }
        if (!name.isEmpty())
            items_.append({name, value});
    }
}

QString OdbcString::value(const QString& name) const
{
    for (const auto& [itemName, itemValue] : items_) {
        if (itemName.compare(name, Qt::CaseInsensitive) == 0)
            return itemValue;
    }
    return {};
}

void OdbcString::set(const QString& name, const QString& value)
{
    for (auto& item : items_) {
        if (item.first.compare(name, Qt::CaseInsensitive) == 0) {
            item.second = value;
            return;
        }
    }
    items_.append({name, value});
}

void OdbcString::remove(const QString& name)
{
    items_.removeIf([&](const auto& item) { return item.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QString OdbcString::toString() const
{
    QStringList parts;
    for (const auto& [name, value] : items_) {
        const bool plain = !value.contains(';') && !value.contains('{') && !value.contains('}') && !value.contains(' ');
        parts << name + '=' + (plain ? value : '{' + QString(value).replace("}", "}}") + '}');
    }
    return parts.join(';');
}

} // namespace tarvo::store::sql
