/*
 * Opens declaration windows and gives the caller a handle to drive them by. formCreate() picks the
 * form from the registry, opens an FrmForm with the shared store, lists, form types and schemas,
 * and wraps it in a Handle. The handle is a child of the window and passes calls on to it, so it
 * must not be used once the window is destroyed.
 */
#include "app/declaration/form_windows.h"

#include "app/declaration/frmform.h"
#include "core/error.h"
#include "forms/registry.h"

namespace tarvo::app {
namespace {

/// The window as a list drives it; it goes with the window.
class Handle : public QObject, public DeclarationWindow {
public:
    Handle(FrmForm* window, std::function<store::Store&()> store)
        : QObject(window)
        , window_(window)
        , store_(std::move(store))
    {
    }

    bool add() override { return window_->addDeclaration(); }
    bool fillFirma() override { return window_->fillFirma(std::nullopt); }
    bool fillFirma(const QString& info, int firid) override
    {
        store::Company company{firid, {}, {}, info, {}, {}};
        // A company chosen from the register names the taxpayer by its row too; a copy only keeps the key.
        if (!info.trimmed().isEmpty()) {
            try {
                // An Error from the lookup is swallowed: firma and nazwa then stay empty, and the
                // window still gets the key and the info text.
                const store::Company stored = store_().company(firid);
                company.firma = stored.firma;
                company.nazwa = stored.nazwa;
            } catch (const Error&) {
            }
        }
        return window_->fillFirma(company);
    }
    bool fillForm(const QString& formmf, const QString& form, bool frontOnly) override
    {
        return window_->fillForm(formmf, form, frontOnly);
    }
    bool importMf(const QString& file) override { return window_->importMf(file); }
    int storeFile(const QString& file) override { return window_->storeFile(file); }
    bool edit(int frmid) override { return window_->editDeclaration(frmid); }
    bool requery(int frmid) override { return window_->requeryDeclaration(frmid); }
    bool printForm(int frmid, const QString& settings) override { return window_->printForm(frmid, settings); }
    QWidget* widget() override { return window_; }
    void release() override { window_->release(); }

private:
    FrmForm* window_;
    // Kept as a function and called at each use, so the handle works with whatever store it
    // returns at that moment.
    std::function<store::Store&()> store_;
};

} // namespace

FormWindows::FormWindows(std::function<store::Store&()> store, const store::SuppliedTables& supplied)
    : store_(std::move(store))
    , lists_(supplied)
    , formTypes_(lists_.tables())
    , schemas_(lists_.tables())
{
}

DeclarationWindow* FormWindows::formCreate(const QString& typ, const QString& wer)
{
    const declaration::Registry& registry = forms::registry();
    // A blank version picks the newest form of the type, and " 18 " is looked up as 18. Text that
    // is not a number becomes 0 and is looked up as version 0.
    const declaration::RegisteredForm& form =
        wer.trimmed().isEmpty() ? registry.newest(typ.trimmed()) : registry.find(typ.trimmed(), wer.trimmed().toInt());
    FrmForm* window = FrmForm::open(form, {store_(), lists_, formTypes_, schemas_});
    return new Handle(window, store_);
}

} // namespace tarvo::app
