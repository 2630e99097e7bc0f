// Opening the registered window of a form type and version, or the receipt viewer of a receipt version.
#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/windows.h"

namespace tarvo::declaration {

// Turns a form type and version, or a receipt version, into a window name and has the WindowOpener
// open it hidden; the caller owns the result. Types starting with UPO branch off to the receipt
// viewer before the registry is read, other types are looked up in its rows, and the QsFormFactory
// methods either delegate to these functions or use the form found at loading. A request without a
// matching window raises an Error.
std::unique_ptr<RegisteredWindow> openFormWindow(
    const FormTypeRegistry& frt, WindowOpener& windows, const QString& typ, const QString& wer)
{
    if (typ.startsWith(u"UPO"))
        return openReceiptViewer(windows, wer);

    // Types and versions compare whole, trailing blanks aside: a type never opens the window of a longer-named one.
    const QString type = unpadded(typ);
    const std::vector<store::FormType> formTypes = frt.formTypes();
    QString version = unpadded(wer);
    // Without a version the highest one registered for the type is taken, compared as text: rows 1
    // and 2 give 2. An unregistered type leaves it empty and fails below.
    if (version.isEmpty()) {
        for (const store::FormType& row : formTypes)
            if (unpadded(row.typ) == type && unpadded(row.wer) > version)
                version = unpadded(row.wer);
    }
    for (const store::FormType& row : formTypes)
        if (unpadded(row.typ) == type && unpadded(row.wer) == version)
            return windows.openHidden(unpadded(row.form));
    throw Error(QString("Formularz nie jest zarejestrowany.\r%1 (%2)").arg(typ, version));
}

std::unique_ptr<RegisteredWindow> openReceiptViewer(WindowOpener& windows, const QString& wer)
{
    const QString version = wer.isEmpty() ? QString("05") : wer;
    // Only the start has to agree, so 05-1 opens upo_05.
    for (const char* known : {"01", "03", "04", "05"})
        if (version.startsWith(QLatin1StringView(known)))
            return windows.openHidden(QString("upo_") + known);
    throw Error("Niewłaściwa wersja UPO");
}

std::unique_ptr<RegisteredWindow> QsFormFactory::doForm(WindowOpener& windows) const
{
    if (result_.form.isEmpty())
        throw Error(QString("Formularz nie jest zarejestrowany.\r%1 (%2)").arg(result_.typ, result_.wersja));
    return windows.openHidden(result_.form);
}

std::unique_ptr<RegisteredWindow> QsFormFactory::doForm(
    WindowOpener& windows, const QString& typ, const QString& wer) const
{
    return openFormWindow(frt_, windows, typ, wer);
}

std::unique_ptr<RegisteredWindow> QsFormFactory::doUpo(WindowOpener& windows, const QString& wer) const
{
    return openReceiptViewer(windows, wer);
}

} // namespace tarvo::declaration
