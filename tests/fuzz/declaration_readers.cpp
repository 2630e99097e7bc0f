// A document read into a declaration of a registered form by every reader that takes outside text: the Ministry
// reader of a read and of an import, the own-XML reader, and the loading of the texts of a stored declaration.
// The first byte of the input picks the form; the rest is the document.
#include "fuzz/fuzz.h"

#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/ownxml.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"
#include "xml/qsxml.h"

#include <functional>

using namespace tarvo;
using namespace tarvo::declaration;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const std::vector<RegisteredForm>& forms = forms::registry().forms();
    if (size < 1)
        return 0;
    const RegisteredForm& registered = forms[data[0] % forms.size()];
    const QString text = QString::fromUtf8(fuzz::bytes(data + 1, size - 1));
    const auto fresh = [&] { return Declaration(*registered.form, *registered.rules); };

    // Each reader gets the document loaded anew, as each of them is handed one in the program.
    const auto read = [&](const std::function<void(Declaration&, QsXml&)>& reader) {
        fuzz::refused([&] {
            QsXml xml;
            if (!xml.loadXml(text))
                return;
            Declaration declaration = fresh();
            reader(declaration, xml);
        });
    };
    for (const bool identificationOnly : {true, false}) {
        read([&](Declaration& declaration, QsXml& xml) { ministry::read(declaration, xml, identificationOnly); });
        read([&](Declaration& declaration, QsXml& xml) { readOwnXml(declaration, xml, identificationOnly); });
    }
    read([](Declaration& declaration, QsXml& xml) {
        ministry::import(declaration, xml);
        declaration.recalculate();
    });
    read([](Declaration& declaration, QsXml& xml) { readFormEx(declaration, xml); });
    fuzz::refused([&] {
        Declaration declaration = fresh();
        loadStoredXml(declaration, text, QString(), false);
    });
    fuzz::refused([&] {
        Declaration declaration = fresh();
        loadStoredXml(declaration, QString(), text, false);
        declaration.recalculate();
    });
    return 0;
}
