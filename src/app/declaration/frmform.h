// `frmform`: the one declaration window, for every registered form. It builds its pages from the form's description,
// shows one document at a time, and opens, saves, imports, exports and checks the declaration through the rooms below.
#pragma once

#include "app/declaration/attachment_dialogs.h"
#include "app/declaration/page_view.h"
#include "app/printing/preview.h"
#include "app/printing/window_print.h"
#include "declaration/pagehost.h"
#include "declaration/recogniser/tables.h"
#include "declaration/registry.h"
#include "store/store.h"
#include "ui/app_windows.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <map>
#include <memory>

class QMenu;

namespace tarvo::app {

/// What every declaration window works with: the data store, the dictionaries and the recogniser's two tables.
struct DeclarationServices {
    store::Store& store;
    DictionaryLists& dictionaries;
    declaration::FormTypeRegistry& formTypes;
    declaration::SchemaTable& schemas;
};

class FrmForm : public ui::Frm, public PageViewHost, public declaration::PageHost, public AttachmentManagerHost {
    Q_OBJECT
    Q_PROPERTY(bool cansave READ canSave)
    Q_PROPERTY(bool canaddzal READ canAddZal)
    Q_PROPERTY(bool candeletezal READ canDeleteZal)
    Q_PROPERTY(bool canimport READ canImport)
    Q_PROPERTY(bool canexport READ canExport)
    Q_PROPERTY(bool canvalidate READ canValidate)
    Q_PROPERTY(bool form_zal READ formZal)

public:
    /// Made hidden; the caller then opens a new or stored declaration, which shows it.
    FrmForm(const declaration::RegisteredForm& form, DeclarationServices services);
    ~FrmForm() override;

    /// A window made and loaded, hidden, as the registry's form of that type and version.
    static FrmForm* open(const declaration::RegisteredForm& form, DeclarationServices services);

    // Life cycle.
    /// `add`: a new declaration.
    bool addDeclaration();
    /// `edit`: editable in send state 0 or 1, else read-only after a message; 0 takes the key shown.
    bool editDeclaration(int frmid = 0);
    /// `requery`: always read-only; noShow keeps the window hidden, for printing.
    bool requeryDeclaration(int frmid = 0, bool noShow = false);
    void add() override { addDeclaration(); }
    void edit() override { editDeclaration(); }
    void requery() override { requeryDeclaration(); }
    /// "ADD", "EDIT" or "READ"; another raises "SetMode(): Niewłaściwy tryb.".
    void setMode(const QString& mode) override;
    /// "Zapisz i drukuj": saves, offers printing, closes.
    void finish();
    /// "Anuluj", "Zamknij": asks about unsaved changes; false when the window stays.
    bool cancel();
    void revert() override;
    bool save() override;
    bool isDataModified() override;
    void about() override;

    /// Fills a new declaration from the register; a null company, or one of key 0, leaves it without one.
    bool fillFirma(const std::optional<store::Company>& company);
    /// Fills a new declaration from another stored one; a copy counts as a change.
    bool fillForm(const QString& ministryText, const QString& ownText, bool frontOnly);

    // Services for a form's own code.
    /// Every field of the main document reported again, as after filling; false, with the error shown, on failure.
    bool recalculate();
    /// The main document back to its defaults and recalculated; false, with the error shown, on failure.
    bool fillClear();
    /// The field of the main document takes the value and what follows from it is computed; false, with the error
    /// shown, on failure.
    bool fillValue(const QString& field, const declaration::Value& value);
    /// The fields of the main document named in the data, without regard to case, take their values, and then each
    /// of them is reported as a box left after a change; names that are no field are passed over. All or nothing:
    /// a value that its field cannot hold raises, and the document stays as it was.
    void merge(const std::map<QString, declaration::Value>& data);
    /// Always raises: a document is shown by showDok.
    [[noreturn]] void showZal(const QString& dokid);
    /// The main document's fields by name, its key and memos included: what merge takes back.
    std::map<QString, declaration::Value> dataGetObject() const;
    /// A CRC-32 of every value of the main document, memos included, as a decimal number; any change of a value
    /// changes it.
    QString dataGetCrc() const;
    /// The code of the country of that whole name, of the tax office of that name, of the office whose head has that
    /// title; empty when there is none.
    QString getKrajId(const QString& name) const { return services_.dictionaries.codeOf("kra", "nazwa", name); }
    QString getUskId(const QString& name) const { return services_.dictionaries.codeOf("usk", "nazwa", name); }
    QString getUsnId(const QString& title) const { return services_.dictionaries.codeOf("usk", "naczelnik", title); }
    /// printReport under the name a form's code may call.
    bool printReportAll() { return printReport(); }
    /// validateMf under the name a form's code may call.
    bool validate() { return validateMf(); }
    /// Always raises "Nie zaimplementowano": a declaration is sent from the sending panel.
    [[noreturn]] void sendMf();
    /// A text file of tab- or semicolon-separated values to read, chosen in the folder or, without one, in the user's
    /// documents; the file must exist. Empty when the user cancelled.
    QString getOpenFile(const QString& folder = {});
    /// The same for a file to write.
    QString getSaveFile(const QString& folder = {});

    // Documents.
    QString activeDok() const override { return activeDok_; }
    void showDok(const QString& dokid = {}) override;
    bool addZal(const QString& kind = {}) override;
    bool deleteZal(const QString& dokid) override;
    void manageZal();
    std::vector<declaration::SheetInfo> sheetList() const override { return declaration_->sheets(); }

    // Ministry XML.
    bool import(const QString& file = {});
    bool importMf(const QString& file = {});
    /// Reads a Ministry XML file into a new declaration, without a company, and stores it under the form's name,
    /// all unseen; returns its key. Raises what failed; nothing is stored then.
    int storeFile(const QString& file);
    bool exportMf(const QString& file = {});
    /// True when there are no schema errors; raises "xmlValidateMF(): " and the reason when the check cannot run.
    bool xmlValidateMf(int& errorCount, QString& errorSummary);
    bool validateMf();
    void showXml(const QString& document = {});

    // Printing, each document over its own template with the window's print settings.
    /// The print dialog; true when confirmed, which takes its choices into the window's settings.
    bool printSetup();
    /// "Drukuj...": the print dialog, then printing when it was confirmed.
    bool printDialog();
    /// With the window's settings, all documents or only the one shown as the print dialog chose.
    bool printReport();
    /// All documents (the main one, then each attachment by its kind's name and key), or only the one with dokid;
    /// the first failing document ends the run, which the user is told of. False on failure.
    bool printReport(const QString& settings, bool all, const QString& dokid);
    /// The documents in a new preview window, standing on the one shown; false, with no window, on failure.
    bool printPreview();
    /// `printform`: the stored declaration, read only and never shown, printed with all its documents; empty
    /// settings take the window's. The caller releases the window.
    bool printForm(int frmid, const QString& settings = {});
    WindowPrint& print() { return print_; }
    /// The preview that printPreview opened last, while it is open.
    FrmFormPreview* lastPreview() const { return lastPreview_; }

    bool canSave() const { return canSave_; }
    bool canAddZal() const override { return canAddZal_; }
    bool canDeleteZal() const override { return canDeleteZal_; }
    bool canImport() const { return formMf() && !readOnly_; }
    bool canExport() const { return formMf(); }
    bool canValidate() const { return formMf() && !readOnly_; }
    bool formZal() const { return !form().attachments().empty(); }
    bool formMf() const { return form().info().filedElectronically; }

    const declaration::Form& form() const { return *registered_.form; }
    declaration::Declaration& declaration() override { return *declaration_; }
    const store::Declaration& record() const { return record_; }
    int formId() const { return record_.frmid; }
    /// The page of the document shown.
    PageView* shownPage() const;
    /// Commits the value being edited in the focused control, as every operation does first.
    void commitEdit();
    /// The "Widok" popup.
    QMenu* viewMenu() const { return viewMenu_; }
    void setViewMenu(QMenu* menu) { viewMenu_ = menu; }
    QPushButton* saveAndPrintButton() const { return finish_; }
    QPushButton* cancelButton() const { return cancel_; }

    // What the pages ask.
    DictionaryLists& dictionaries() override { return services_.dictionaries; }
    const declaration::FormResolver& resolver() const override { return resolver_; }
    bool isReadOnly() const override { return readOnly_; }
    bool leave(BoundControl& control) override;
    bool ask(const QString& question, const QString& description) override;
    bool addSheet(const QString& kind) override { return addZal(kind); }
    bool deleteSheet(const QString& dokid) override { return deleteZal(dokid); }

    void refresh() override;
    /// The field-help balloon of a box or its label.
    void showWhatsThisHelp(QWidget* control) override;
    ui::ErrorAction errorBox(
        const QString& title, const QString& description = {}, const QString& details = {}) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// The print settings are read and kept in this window's own layout, without the page choice.
    void getSettings() override;
    void setSettings() override;

private:
    void menuViewRedefine();
    void menuViewRefresh();
    PageView* pageOf(int cursor);
    void setReadOnly();
    void datasave();
    /// A new declaration in the record and the document, nothing shown.
    void newRecord();
    void loadRecord(int frmid);
    bool importFile(const QString& file, bool recognise);
    QString caption(const QString& document) const;
    /// The value of the expression, and whether the condition holds, for the sheet shown of the cursor.
    declaration::Value valueNow(const declaration::Expr& expr, int cursor, const QString& dokid) const;
    bool holdsNow(const declaration::Expr& condition, int cursor, const QString& dokid) const;
    /// A printer that is no longer installed is named to the user, any other failure shown in the error box.
    bool printGuarded(const QString& title, const std::function<void()>& operation);

    declaration::RegisteredForm registered_;
    DeclarationServices services_;
    declaration::FormResolver resolver_;
    std::unique_ptr<declaration::Declaration> declaration_;
    store::Declaration record_;
    /// The stored row as it was read, against which a save is checked.
    std::optional<store::Declaration> stored_;
    QString activeDok_;
    bool readOnly_ = false;
    bool canSave_ = true;
    bool canAddZal_ = true;
    bool canDeleteZal_ = true;
    bool discardConfirmed_ = false;
    /// A box's handler may show another document, which commits the box being edited: that is this one still.
    bool leaving_ = false;
    QStackedWidget* documents_;
    std::map<int, PageView*> pages_;
    QPushButton* finish_;
    QPushButton* cancel_;
    QMenu* viewMenu_ = nullptr;
    WindowPrint print_;
    QPointer<FrmFormPreview> lastPreview_;
};

/// The window's name for its options: "frm" and the form's symbol, as "frmCit8".
QString windowName(const declaration::FormInfo& form);

} // namespace tarvo::app
