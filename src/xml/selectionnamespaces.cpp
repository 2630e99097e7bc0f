// The prefix bindings of QsXml's paths and the default prefix put before their plain steps.
#include "xml/qsxmlstate.h"

#include "core/error.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace tarvo {
namespace {

bool keepsItsStep(const QString& step)
{
    return step.isEmpty() || step.startsWith(u'*') || step.startsWith(u'.') || step.startsWith(u'@')
        || step.contains(u':') || step.contains(u"()");
}

void checkPrefix(const QString& prefix)
{
    if (xmlValidateNCName(xml::chars(prefix.toUtf8()), 0) != 0)
        throw Error("AddSelectionNamespace(): Nieprawidłowy prefiks przestrzeni nazw: " + prefix);
}

} // namespace

void QsXml::addSelectionNamespace(const QString& prefix, const QString& uri)
{
    checkPrefix(prefix);
    d_->bindings.push_back({prefix, uri});
}

void QsXml::addDefaultSelectionNamespace(const QString& uri)
{
    const QString prefix = genRandomPrefix();
    addSelectionNamespace(prefix, uri);
    d_->defaultPrefix = prefix;
}

void QsXml::clearSelectionNamespaces()
{
    d_->bindings.clear();
    d_->defaultPrefix.clear();
}

QString QsXml::defaultSelectionNamespacePrefix() const
{
    return d_->defaultPrefix;
}

QString QsXml::selectionNamespaces() const
{
    QStringList items;
    for (const xml::Binding& binding : d_->bindings)
        items.append(QString("xmlns:%1='%2'").arg(binding.prefix, binding.uri));
    return items.join(u' ');
}

void QsXml::setSelectionNamespaces(const QString& bindings)
{
    static const QRegularExpression item(R"(\s*xmlns:([^\s=]+)\s*=\s*(['"])(.*?)\2\s*)");
    std::vector<xml::Binding> parsed;
    qsizetype at = 0;
    while (at < bindings.size()) {
        const QRegularExpressionMatch match =
            item.match(bindings, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            throw Error("SelectionNamespaces: Nieprawidłowa lista przestrzeni nazw: " + bindings);
        checkPrefix(match.captured(1));
        parsed.push_back({match.captured(1), match.captured(3)});
        at = match.capturedEnd();
    }
    d_->bindings = std::move(parsed);
}

QString QsXml::addNsPrefix(const QString& path, const QString& prefix)
{
    QStringList steps = path.split(u'/');
    if (!steps.isEmpty() && steps.last().isEmpty())
        steps.removeLast();
    for (QString& step : steps)
        if (!keepsItsStep(step))
            step = prefix + u':' + step;
    QString result = steps.join(u'/');
    while (result.endsWith(u'/'))
        result.chop(1);
    return result;
}

QString QsXml::genRandomPrefix()
{
    QString prefix;
    for (int i = 0; i < 10; ++i)
        prefix += QChar(u'a' + QRandomGenerator::global()->bounded(25));
    return prefix;
}

} // namespace tarvo
