// The panel owns what its windows share: the context and the dialogs that choose certificates and ask for PINs.
#include "app/efiling/sending_panel.h"

#include "app/efiling/frmwizimport.h"
#include "app/efiling/frmwizodbior.h"
#include "app/efiling/panwysylka.h"
#include "app/main/mainwindow.h"
#include "app/panels/pandeklaracje.h"
#include "app/panels/workspace.h"
#include "core/error.h"
#include "ui/app_identity.h"
#include "ui/modal.h"

#include <QPointer>

namespace tarvo::app {
namespace {

/// The registered window of the form, hidden.
DeclarationWindow* declarationWindow(Shell& shell, const QString& typ, const QString& wer)
{
    // Both an absent set of windows and a failure in formCreate leave by exception, so the callers
    // use the result without a check.
    DeclarationWindows* windows = shell.declarations();
    if (!windows)
        throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
    return windows->formCreate(typ, wer);
}

} // namespace

// The context keeps pointers to the dialogs member and its callbacks keep a reference to the
// shell. The object must therefore stay where it was made, and the shell must outlive it.
SendingServices::SendingServices(Shell& shell)
    : dialogs(shell.window())
    , context{shell.store(), efiling::EfilingSettings::load(), shell.supplied()}
{
    context.certificateDialogs = &dialogs;
    context.pins = &dialogs;
    context.releaseMode = ui::releaseMode();
    // Over a window of another class the gate, the hash and the two certificate callbacks keep the
    // context's defaults.
    if (auto* main = qobject_cast<MainWindow*>(shell.window())) {
        // Anything other than "T" counts as "P".
        context.gate = main->mfGate() == u"T" ? u'T' : u'P';
        context.certificateHash = main->mfCertHash();
        // The hash above is the value at this moment, while the callbacks ask the window each
        // time. Once the window is gone, the guarded pointer is null: reading gives an empty
        // string and keeping does nothing.
        const QPointer<MainWindow> kept(main);
        context.storedCertificate = [kept] { return kept ? kept->mfCertHash() : QString(); };
        context.keepCertificate = [kept](const QString& thumbprint) {
            if (kept)
                kept->setMfCertHash(thumbprint);
        };
    }
    context.showDeclaration = [&shell](int frmid, const QString& typ, const QString& wer) {
        DeclarationWindow* window = declarationWindow(shell, typ, wer);
        try {
            // A window that could not show the declaration has said why; it is of no further use.
            if (!window->requery(frmid))
                window->release();
        } catch (...) {
            // The window was created hidden, so after an exception nobody could close it. It is
            // released here before the error travels on.
            window->release();
            throw;
        }
    };
    context.printDeclaration = [&shell](int frmid, const QString& typ, const QString& wer, const QString& settings) {
        return printAndRelease(*declarationWindow(shell, typ, wer), frmid, settings);
    };
    context.storeDeclarationFile = [&shell](const QString& file) {
        DeclarationWindows* windows = shell.declarations();
        if (!windows)
            throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
        return storeThroughWindow(*windows, shell.supplied(), file);
    };
    // With frmid 0 the panel is simply read again and firid and okres are ignored. Otherwise both
    // narrow the list, an empty okres being passed as no period, and frmid goes along. A panel of
    // another class under this name makes the cast throw.
    context.showDeclarations = [&shell](const QString& firid, const QString& okres, int frmid) {
        auto& panel = dynamic_cast<PanDeklaracje&>(shell.showPanel(QStringLiteral("panDeklaracje")));
        if (frmid == 0)
            panel.requery();
        else
            panel.requery(
                firid, QStringLiteral("*"), okres.isEmpty() ? std::nullopt : std::optional<QString>(okres), frmid);
        return true;
    };
}

namespace {

/// Made before the panel, so that the panel's reference to the context is good for the panel's whole life.
class ShellPanWysylka : private SendingServices, public PanWysylka {
public:
    explicit ShellPanWysylka(Shell& shell)
        : SendingServices(shell)
        , PanWysylka(context)
    {
    }
};

} // namespace

void fetchWaitingReceipts(Shell& shell)
{
    SendingServices services(shell);
    // A guarded pointer, because the wizard may destroy itself while it runs modally; it is
    // released below only if it still exists.
    QPointer<FrmWizOdbior> wizard = ui::QsForm::create<FrmWizOdbior>(services.context);
    wizard->requery(0);
    ui::modalRunner().runWindow(*wizard);
    if (wizard)
        wizard->release();
}

std::unique_ptr<ui::Pan> makePanWysylka(Shell& shell)
{
    // Ownership passes to the caller through the unique_ptr. The panel carries its own
    // SendingServices as a base, so nothing else has to be kept alive beside it except the shell.
    return std::unique_ptr<ui::Pan>(ui::QsForm::create<ShellPanWysylka>(shell));
}

} // namespace tarvo::app
