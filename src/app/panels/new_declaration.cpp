/*
 * Creates a declaration in two steps: the dialog yields a form type, version and company, then the
 * form's window is created and filled. The dialog step shows its errors in a box, while opening
 * the window throws, so callers can word the failure themselves.
 */
#include "app/panels/new_declaration.h"

#include "core/error.h"

namespace tarvo::app {

DeclarationWindow* openNewDeclaration(
    ui::Pan& panel, Workspace& workspace, const QString& typ, const QString& wer, int firid, bool bindChanges)
{
    if (!workspace.declarations)
        throw Error("Formularz nie jest zarejestrowany.\r" + typ.trimmed() + " (" + wer.trimmed() + ')');
    DeclarationWindow* window = workspace.declarations->formCreate(typ, wer);
    try {
        if (bindChanges)
            if (auto* form = qobject_cast<ui::QsForm*>(window->widget()))
                ui::bindChanges(*form, panel);
        // The empty declaration and the argumentless fillFirma() come first; a chosen company's
        // data are laid over them. With firid 0 this is all that is filled.
        bool done = window->add() && window->fillFirma();
        if (done && firid > 0) {
            store::Company company;
            try {
                company = workspace.store.company(firid);
            } catch (const Error& error) {
                throw Error("Add(): Błąd podczas CursorRefresh(): " + error.message());
            }
            done = window->fillFirma(company.info, company.firid);
        }
        if (!done) {
            window->release();
            return nullptr;
        }
    } catch (...) {
        // The caller never receives the pointer when this throws, so the window has to be released
        // here.
        window->release();
        throw;
    }
    return window;
}

bool newDeclaration(ui::Pan& panel, Workspace& workspace, const QString& grupa, int firid,
    const std::vector<CompanyChoice>& companies, bool bindChanges)
{
    QString typ;
    QString wer;
    int chosenFirid = 0;
    bool confirmed = false;
    try {
        DlgFormNew dialog(workspace.supplied.formTypes(), companies, &panel);
        // The list's key for all groups, "*", reaches the dialog as an empty group.
        dialog.setFrtGrupa(grupa.trimmed() == u"*" ? QString() : grupa);
        dialog.setFrtFirma(firid);
        dialog.showModal();
        // Closing by the window's box counts as cancelling, even if confirmed() is true.
        confirmed = dialog.confirmed() && !dialog.closedByBox();
        typ = dialog.frtTyp();
        wer = dialog.frtWersja();
        chosenFirid = dialog.frtFirma();
    } catch (const Error& error) {
        panel.errorBox(QStringLiteral("Wystąpił błąd podczas wyboru formularza."), {}, error.message());
        return false;
    }
    if (!confirmed)
        return false;
    try {
        return openNewDeclaration(panel, workspace, typ, wer, chosenFirid, bindChanges) != nullptr;
    } catch (const Error& error) {
        panel.errorBox(QStringLiteral("Wystąpił błąd podczas tworzenia nowego formularza."), {}, error.message());
        return false;
    }
}

} // namespace tarvo::app
