/*
 * Records which routines are running and names them later. capture() keeps bare return addresses;
 * routines() sends each through symbolAt(), which finds and demangles its symbol, and
 * routineName(), which cuts the signature down to the qualified name. Without glibc no addresses
 * are taken and the list of names is empty.
 */
#include "core/call_stack.h"

#include <QRegularExpression>

#if defined(__GLIBC__)
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#endif

namespace tarvo {
namespace {

#if defined(__GLIBC__)
QString symbolAt(quintptr address)
{
    Dl_info info{};
    // A return address may lie just past its routine, when the routine ends in the call.
    if (!dladdr(reinterpret_cast<void*>(address - 1), &info) || !info.dli_sname)
        return {};
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free. A name that is not mangled,
    // such as "main", gives a nonzero status and is used as it stands.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 ? demangled.get() : info.dli_sname);
}
#endif

bool isOwnFrame(const QString& routine)
{
    // The back reference asks for the same word on both sides: "tarvo::Error::Error" matches,
    // "tarvo::Error::text" does not.
    static const QRegularExpression errorConstructor(R"((\w*Error)::\1$)");
    return routine.startsWith(u"tarvo::CallStack::") || routine.contains(errorConstructor);
}

} // namespace

CallStack CallStack::capture()
{
    CallStack stack;
#if defined(__GLIBC__)
    // The innermost 64 frames fit; of a deeper stack the outermost ones, "main" among them, are
    // lost.
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    stack.frames_.reserve(count);
    for (int index = 0; index < count; ++index)
        stack.frames_.append(reinterpret_cast<quintptr>(frames[index]));
#endif
    return stack;
}

QStringList CallStack::routines() const
{
    QStringList names;
#if defined(__GLIBC__)
    for (const quintptr frame : frames_) {
        const QString name = routineName(symbolAt(frame));
        // Own frames are dropped only until the first other routine is found; an error's
        // constructor further out stays.
        if (name.isEmpty() || (names.isEmpty() && isOwnFrame(name)))
            continue;
        names.prepend(name);
        if (name == u"main") // what lies beyond it is the C library's
            break;
    }
#endif
    return names;
}

QString routineName(const QString& signature)
{
    QString text = signature.trimmed();
    // Must precede the loop below, which would drop the words along with their parentheses.
    text.replace(QStringLiteral("(anonymous namespace)"), QStringLiteral("{anonymous}"));
    text.remove(QRegularExpression(R"( \[clone [^\]]*\]$)"));

    // Parameter lists go, wherever they stand, but the parentheses of "operator()".
    QString name;
    int parentheses = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'(' && parentheses == 0 && name.endsWith(u"operator") && text.mid(at, 2) == u"()") {
            name += u"()";
            ++at;
        } else if (character == u'(') {
            ++parentheses;
        } else if (character == u')') {
            parentheses = std::max(parentheses - 1, 0);
        } else if (parentheses == 0) {
            name += character;
        }
    }
    name.remove(QRegularExpression(R"(\s*\b(const|volatile|noexcept)\b(?=::|$))"));
    name.remove(QRegularExpression(R"(\s*&+(?=::|$))"));

    // The result type ends at the last blank outside brackets.
    int depth = 0;
    // Read from the right, so closing brackets deepen: in "int f<a, b>" the blank after the comma
    // is at depth 1 and passed over, and the one after "int" ends the search, giving "f<a, b>".
    // The blank in "operator bool" belongs to the name.
    for (qsizetype at = name.size() - 1; at >= 0; --at) {
        const QChar character = name[at];
        if (character == u'>' || character == u'}')
            ++depth;
        else if (character == u'<' || character == u'{')
            --depth;
        else if (character == u' ' && depth == 0 && !QStringView(name).left(at).endsWith(u"operator"))
            return name.mid(at + 1).trimmed();
    }
    return name.trimmed();
}

} // namespace tarvo
