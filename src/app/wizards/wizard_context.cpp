// The print goes through a hidden window of the declaration's form, released whatever the print gave.
#include "app/wizards/wizard_context.h"

#include "core/error.h"

namespace tarvo::app {

// Builds the context that a wizard works with and words the rows of its report. The print function
// keeps the pointer to the form windows, not the workspace, so those windows must outlive the
// context.
OwnedContext::OwnedContext(const Workspace& workspace)
    : context{workspace.store, efiling::EfilingSettings::load(), workspace.supplied}
{
    DeclarationWindows* windows = workspace.declarations;
    context.printDeclaration = [windows](int frmid, const QString& typ, const QString& wer, const QString& settings) {
        // Tested when printing, not when the context is made, so a wizard that prints nothing also
        // works without form windows.
        if (!windows)
            throw Error("Formularz nie jest zarejestrowany.\r" + typ.trimmed() + " (" + wer.trimmed() + ')');
        return printAndRelease(*windows->formCreate(typ, wer), frmid, settings);
    };
}

QString reportLine(const RunListRow& row)
{
    const store::DeclarationListRow& declaration = row.declaration;
    QString line = formCaption(declaration.typ, declaration.wer) + u'\t'
        + (declaration.firma.trimmed().isEmpty() ? QStringLiteral("(bez firmy)") : declaration.firma.trimmed()) + u'\t'
        + declaration.opis.trimmed() + u'\t';
    // An empty entry belongs to a row that the run did not reach, for instance after a stop.
    return line + (row.log.logdescr.isEmpty() ? QStringLiteral("Pominięto") : row.log.logdescr);
}

} // namespace tarvo::app
