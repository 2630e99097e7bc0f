// The figures of the declaration window over a stored CIT-8 return that carries a sheet of each of its attachment
// kinds: opening it, the slowest edit, checking its Ministry XML and printing it to PDF.
#include "bench.h"

#include "app/declaration/dictionary_lists.h"
#include "app/declaration/frmform.h"
#include "core/error.h"
#include "declaration/ministry.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"
#include "forms/registry.h"
#include "printing/printers.h"
#include "store/data_store.h"
#include "store/supplied_tables.h"
#include "ui/error_dialog.h"
#include "ui/first_paint.h"
#include "ui/message_dialogs.h"
#include "ui/modal.h"
#include "ui/small_dialogs.h"
#include "xml/qsxml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemas.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>

namespace tarvo::bench {
namespace {

using app::BoundControl;
using app::DictionaryLists;
using app::FrmForm;
using app::PageView;

/// Answers every question yes and lets every message go; an error is kept, to be told.
class Answers : public ui::ModalRunner {
public:
    // Stands in for a modal loop: the dialog is shown, answered by a pressed button or a reject,
    // and hidden before the call returns, so code that asks a question goes on at once and a timed
    // step never waits for a user.
    void run(QDialog& dialog) override
    {
        dialog.show();
        if (qobject_cast<ui::DlgQuestionBox*>(&dialog))
            ui::pressButton(dialog, QStringLiteral("Tak"));
        else if (qobject_cast<ui::DlgOpis*>(&dialog))
            ui::pressButton(dialog, QStringLiteral("Zapisz"));
        else {
            // The title and details are read before reject() ends the dialog. Messages of other
            // kinds leave no trace; measureWindow() prints what is collected here at its end.
            if (auto* error = qobject_cast<ui::DlgErrorBox*>(&dialog))
                errors << error->title() + u' ' + error->details();
            dialog.reject();
        }
        dialog.hide();
    }

    QStringList errors;
};

// Brings the event queue to rest between measurements. Outside a running event loop
// processEvents() leaves DeferredDelete events in the queue, so they are sent by hand; otherwise
// old windows would pile up or be destroyed within a later timing.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Runs the events until a widget inside the window has been painted.
void untilPainted(const std::function<QWidget*()>& show)
{
    // Null until show() returns, and null again if the window is destroyed. The filter then
    // answers false, so a paint that comes while show() is still at work is not taken for the
    // awaited one.
    QPointer<QWidget> window;
    const ui::FirstPaintWatcher watcher(
        [&window](const QWidget& widget) { return window && (&widget == window || window->isAncestorOf(&widget)); },
        [] {});
    window = show();
    // The minute counts from the return of show(), so the time spent in show() itself is not
    // limited.
    const Clock::time_point shown = Clock::now();
    while (!watcher.hasPainted()) {
        if (Clock::now() - shown > std::chrono::minutes(1))
            throw Error(QStringLiteral("the window was not painted within a minute"));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
}

/// The yardstick of opening: a plain window of 300 labelled fields.
QWidget* plainWindow()
{
    auto* window = new QWidget;
    auto* grid = new QGridLayout(window);
    // Thirty rows in ten pairs of columns: field 31 goes to row 1, columns 2 and 3, and the last,
    // 299, to row 29, columns 18 and 19. The layout makes the window the parent of them all, so
    // deleting the window frees them.
    for (int field = 0; field < 300; ++field) {
        auto* label = new QLabel(QStringLiteral("Pole numer %1:").arg(field + 1));
        auto* edit = new QLineEdit(QString::number(field * 1000));
        label->setBuddy(edit);
        grid->addWidget(label, field % 30, 2 * (field / 30));
        grid->addWidget(edit, field % 30, 2 * (field / 30) + 1);
    }
    window->show();
    return window;
}

/// libxml2 alone, given the schema texts by address.
class PlainValidation {
public:
    // The schema source is held by reference and must outlive this object; the address and the
    // document are kept as own copies.
    PlainValidation(const SchemaSource& schemas, QString address, QByteArray document)
        : schemas_(schemas)
        , address_(std::move(address))
        , document_(std::move(document))
    {
    }

    /// Compiles the schema and checks the document; the number of errors.
    int check()
    {
        // The loader callback of libxml2 carries no user pointer, so load() finds the object
        // through this static. The loader itself is set for the whole process, hence just one
        // check() may run at a time.
        current = this;
        const xmlExternalEntityLoader was = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(&PlainValidation::load);
        // Stays -1 when the schema text cannot be parsed, the schema does not compile or the
        // document is not well formed. A result of 0 therefore means that validation ran and
        // reported nothing.
        int errors = -1;
        const QByteArray root = text(address_);
        const QByteArray url = address_.toUtf8();
        // The address goes along as the base of the document, so that relative includes and
        // imports in the schema are resolved against it before they reach load().
        if (xmlDocPtr schemaDocument = xmlReadMemory(root.constData(), int(root.size()), url.constData(), nullptr, 0)) {
            // A parser context made from a ready tree leaves the tree with the caller. It is freed
            // below, after the schema and the context that may still point into it.
            xmlSchemaParserCtxtPtr parser = xmlSchemaNewDocParserCtxt(schemaDocument);
            xmlSchemaSetParserStructuredErrors(parser, &PlainValidation::quiet, nullptr);
            if (xmlSchemaPtr schema = xmlSchemaParse(parser)) {
                xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(schema);
                int count = 0;
                // The result is the number of reports made through this callback, not the return
                // value of xmlSchemaValidateDoc(). One bad element can raise several.
                xmlSchemaSetValidStructuredErrors(validation, &PlainValidation::counted, &count);
                if (xmlDocPtr document =
                        xmlReadMemory(document_.constData(), int(document_.size()), nullptr, nullptr, 0)) {
                    xmlSchemaValidateDoc(validation, document);
                    errors = count;
                    xmlFreeDoc(document);
                }
                xmlSchemaFreeValidCtxt(validation);
                xmlSchemaFree(schema);
            }
            xmlSchemaFreeParserCtxt(parser);
            xmlFreeDoc(schemaDocument);
        }
        // There is no early return above, so the former loader comes back after a failure as well;
        // without this, later parsing elsewhere would call load() with a null current.
        xmlSetExternalEntityLoader(was);
        current = nullptr;
        return errors;
    }

private:
    // Looks the text up once for each address, regardless of letter case, and keeps it over later
    // calls of check(). An address without a text is kept as an empty array, so it is not asked
    // for again. The reference stays valid as more texts are added, since a std::map does not move
    // its elements.
    const QByteArray& text(const QString& address)
    {
        const QString key = address.toLower();
        auto found = texts_.find(key);
        if (found == texts_.end())
            found = texts_.emplace(key, schemas_.schemaText(address).value_or(QByteArray())).first;
        return found->second;
    }

    // Serves the schemas that the root one includes or imports. An address without a text gives
    // null, which libxml2 takes as a failed load; the former loader is not tried.
    static xmlParserInputPtr load(const char* address, const char*, xmlParserCtxtPtr context)
    {
        const QByteArray& text = current->text(QString::fromUtf8(address));
        if (text.isEmpty())
            return nullptr;
        xmlParserInputBufferPtr buffer =
            xmlParserInputBufferCreateMem(text.constData(), int(text.size()), XML_CHAR_ENCODING_NONE);
        if (!buffer)
            return nullptr;
        // From here a created input owns the buffer. When creation fails the buffer is still ours
        // and has to be freed.
        xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
        if (!input) {
            xmlFreeParserInputBuffer(buffer);
            return nullptr;
        }
        // The name is the base for relative addresses inside this schema in turn. It has to be a
        // copy made by libxml2's own allocator, because libxml2 frees it with the input.
        input->filename = reinterpret_cast<const char*>(xmlStrdup(BAD_CAST address));
        return input;
    }
    // Drops the reports made while a schema compiles; a schema that fails shows as -1 from
    // check().
    static void quiet(void*, xmlErrorPtr) {}
    static void counted(void* count, xmlErrorPtr) { ++*static_cast<int*>(count); }

    static inline PlainValidation* current = nullptr;
    const SchemaSource& schemas_;
    QString address_;
    QByteArray document_;
    std::map<QString, QByteArray> texts_;
};

/// The window's services over a fresh store and the program's supplied tables.
class Room {
public:
    Room()
        : tables_(store::SuppliedTables::programFolder())
        , lists_(tables_)
        , formTypes_(tables_)
        , schemas_(tables_)
        , scope_(answers_)
    {
        // The folder has to exist before the store is created in it, and the store is opened by
        // the same connection text that created it.
        const QString data = folder_.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        store::createStore(QStringLiteral("NATIVE;") + data);
        store_ = store::openStore(QStringLiteral("NATIVE;") + data);
    }

    FrmForm* open() { return FrmForm::open(form_, {*store_, lists_, formTypes_, schemas_}); }
    // The pointer is dead after this call. Settling here keeps deferred deletion out of the next
    // timing.
    static void close(FrmForm* window)
    {
        window->release();
        settle();
    }

    /// Types into the box of the document shown and leaves it.
    static bool type(FrmForm& window, BoundControl& control, const QString& text)
    {
        // Setting the text from code does not emit textEdited as typing does, so the control is
        // marked as changed by hand before leave() is called. The result is that of leave(), or
        // false when the control is not a line edit.
        auto* line = qobject_cast<QLineEdit*>(control.widget());
        if (!line)
            return false;
        line->setText(text);
        control.protocol()->setChanged(true);
        return window.leave(control);
    }
    static bool type(FrmForm& window, const QString& key, const QString& text)
    {
        // Looks only on the page now shown, so a field of another document gives false.
        BoundControl* control = window.shownPage()->controlFor(window.declaration().field(key));
        return control && type(window, *control, text);
    }

    /// A return with amounts on its main page and a sheet of every kind that it carries, stored.
    int storeReturn()
    {
        FrmForm* window = open();
        window->addDeclaration();
        // Amounts are typed as a Polish user would, with a decimal comma.
        type(*window, QStringLiteral("c_form.p27"), QStringLiteral("125000"));
        type(*window, QStringLiteral("c_form.p31"), QStringLiteral("98500,50"));
        for (const declaration::Attachment& kind : form_.form->attachments())
            if (!window->addZal(kind.key()))
                throw Error(QStringLiteral("no sheet of ") + kind.key());
        window->showDok();
        if (!window->save())
            throw Error(QStringLiteral("the return was not saved"));
        // Read while the window still exists; close() ends it.
        const int frmid = window->formId();
        close(window);
        return frmid;
    }

    store::Store& store() { return *store_; }
    declaration::FormTypeRegistry& formTypes() { return formTypes_; }
    declaration::SchemaTable& schemas() { return schemas_; }
    const Answers& answers() const { return answers_; }

private:
    // Members are built in this order and destroyed in reverse. The folder comes first so that it
    // is removed after the store in it has closed, the tables precede the three members built on
    // them, and the answers precede the scope that refers to them.
    QTemporaryDir folder_;
    store::SuppliedTables tables_;
    DictionaryLists lists_;
    declaration::SuppliedFormTypes formTypes_;
    declaration::SuppliedSchemas schemas_;
    Answers answers_;
    ui::ScopedModalRunner scope_;
    std::unique_ptr<store::Store> store_;
    declaration::RegisteredForm form_ = forms::registry().find(QStringLiteral("CIT-8"), 21);
};

// Times the way from open() through editDeclaration() to the first paint, against the same for the
// plain window. The two alternate within a run, so a change in the machine's speed touches both.
// With 5 runs asked for, 6 are made and 5 kept.
Figure measureOpen(const Options& options, Room& room, int frmid)
{
    Figure figure{QStringLiteral("open"), 2};
    for (int run = 0; run <= options.runs; ++run) {
        FrmForm* window = nullptr;
        const double ours = timed([&] {
            untilPainted([&] {
                window = room.open();
                window->editDeclaration(frmid);
                return window;
            });
        });
        // Closing and deleting lie outside both timings.
        Room::close(window);
        QWidget* plain = nullptr;
        const double yardstick = timed([&] { untilPainted([&] { return plain = plainWindow(); }); });
        delete plain;
        settle();
        // The first run of each only warms the caches.
        if (run == 0)
            continue;
        figure.ours.push_back(ours);
        figure.yardstick.push_back(yardstick);
    }
    return figure;
}

/// The boxes that take a typed number, in every document of the window.
struct Box {
    // Empty for the main document, otherwise the sheet's identifier.
    QString dokid;
    // Kept instead of a pointer to the control, which measureEdit() looks up anew on the page
    // shown in each run.
    declaration::FieldRef field;
    QString name;
};

// Visits the main document first and then each sheet, and leaves the last one shown.
std::vector<Box> numberBoxes(FrmForm& window)
{
    std::vector<Box> boxes;
    QStringList documents{QString()};
    for (const declaration::SheetInfo& sheet : window.sheetList())
        documents << sheet.dokid;
    for (const QString& dokid : documents) {
        window.showDok(dokid);
        PageView* page = window.shownPage();
        // findChildren() sees only widgets that exist, so the whole page is built first.
        page->buildAll();
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // The comparison with the control's own widget keeps a control from being listed again
            // through an inner widget. Only line edits pass, as Room::type() can fill no others.
            const BoundControl* control = page->controlOf(widget);
            if (control && control->widget() == widget && qobject_cast<QLineEdit*>(widget) && !control->isReadOnly()
                && control->field().type().isNumeric())
                boxes.push_back({dokid, control->ref(), widget->accessibleName()});
        }
    }
    return boxes;
}

// One window serves all runs, and each run goes once through all the boxes. There is no warming
// run here: the first edit of a box counts like the others.
Figure measureEdit(const Options& options, Room& room, int frmid)
{
    Figure figure{QStringLiteral("edit"), 1};
    FrmForm* window = room.open();
    window->editDeclaration(frmid);
    // A fixed size keeps the area to repaint the same for each sample.
    window->resize(1100, 700);
    const std::vector<Box> boxes = numberBoxes(*window);
    std::vector<std::vector<double>> samples(boxes.size());
    for (int run = 0; run < options.runs; ++run)
        for (size_t at = 0; at < boxes.size(); ++at) {
            const Box& box = boxes[at];
            // Changing the document happens before the clock starts, so only the edit is measured.
            if (window->activeDok() != box.dokid)
                window->showDok(box.dokid);
            // Its tab comes to the front and is painted before the edit.
            BoundControl* control = window->shownPage()->controlFor(box.field);
            if (!control)
                continue;
            QCoreApplication::processEvents();
            // Each run raises a box's value by 37, so no edit repeats the text of the run before:
            // box 4 gets 1004, then 1041, then 1078.
            const QString value = QString::number(1000 + run * 37 + int(at));
            samples[at].push_back(timed([&] {
                Room::type(*window, *control, value);
                // Paints at once instead of queueing an update, so the sample includes the cost of
                // showing the result.
                window->repaint();
            }));
        }
    // The slowest box by its median.
    size_t slowest = 0;
    // The strict comparison keeps the first of boxes with equal medians.
    for (size_t at = 0; at < samples.size(); ++at)
        if (median(samples[at]) > median(samples[slowest]))
            slowest = at;
    if (samples.empty())
        figure.failure = QStringLiteral("no box takes a number");
    else {
        figure.ours = samples[slowest];
        QTextStream(stdout) << "  slowest of " << boxes.size() << " boxes: " << boxes[slowest].name
                            << (boxes[slowest].dokid.isEmpty() ? QString() : QStringLiteral(", on a sheet")) << '\n';
    }
    // One frame at 60 frames a second, about 16.7 ms, in place of a measured yardstick.
    figure.yardstick = {1000.0 / 60};
    Room::close(window);
    return figure;
}

// Compares the window's own check with libxml2 alone. The document is written from the open
// declaration, and the factory recognises it to find the address of the schema that the plain
// check starts from.
Figure measureValidate(const Options& options, Room& room, int frmid)
{
    Figure figure{QStringLiteral("validate"), 1.5};
    FrmForm* window = room.open();
    window->editDeclaration(frmid);
    QsXml xml;
    const QString document = declaration::ministry::write(window->declaration(), xml);
    declaration::QsFormFactory factory(room.formTypes(), room.schemas());
    factory.loadXml(document);
    // Made once for all runs, so the schema texts fetched in the uncounted first run are reused.
    // Each check() still compiles the schema and parses the document anew.
    PlainValidation plain(room.schemas(), factory.recognised().schema, document.toUtf8());
    int errors = 0;
    QString summary;
    int plainErrors = 0;
    for (int run = 0; run <= options.runs; ++run) {
        const double ours = timed([&] { window->xmlValidateMf(errors, summary); });
        const double yardstick = timed([&] { plainErrors = plain.check(); });
        if (run == 0)
            continue;
        figure.ours.push_back(ours);
        figure.yardstick.push_back(yardstick);
    }
    // Both counts come from the last run; -1 for libxml2 means that its check did not get as far
    // as validating.
    QTextStream(stdout) << "  schema errors found: " << errors << " by ours, " << plainErrors << " by libxml2\n";
    Room::close(window);
    return figure;
}

/// What the project's printing drew, page by page, recorded for drawing again directly.
struct Drawn {
    QList<QList<QPicture>> documents;
};

QPageSize a4()
{
    return QPageSize(QPageSize::A4);
}

// Records the pages of the preview as pictures, then times the window's printing against replaying
// those pictures straight into PDF files. The yardstick thus has the same drawing to do, without
// the work of laying the reports out.
Figure measurePrint(const Options& options, Room& room, int frmid)
{
    Figure figure{QStringLiteral("print"), 3};
    QTemporaryDir output;
    FrmForm* window = room.open();
    window->editDeclaration(frmid);
    window->print().engine().reportsFolder = QDir(options.programFolder).filePath(QStringLiteral("reports"));
    // Printing goes to a file in the temporary folder, which is removed when this function
    // returns.
    window->print().settings = printing::pdfPrinterName();
    window->print().pdfFile = output.filePath(QStringLiteral("Zeznanie.pdf"));

    // The same pages, as the preview holds them, recorded at the picture's own resolution, which the writer then takes
    // too: a picture drawn on a device of another resolution is scaled to it.
    const int resolution = QPicture().logicalDpiX();
    Drawn drawn;
    if (!window->printPreview() || !window->lastPreview()) {
        figure.failure = QStringLiteral("the preview did not open");
        Room::close(window);
        return figure;
    }
    app::FrmFormPreview* preview = window->lastPreview();
    // The sheet in pixels at the picture's resolution: at 96 dots per inch A4 is about 793 by
    // 1123.
    const QRect paper = a4().rectPixels(resolution);
    // Documents and pages are both numbered from 1. The listener is fetched again after each
    // showDoc(), so that it belongs to the document shown.
    for (int document = 1; document <= preview->docCount(); ++document) {
        preview->showDoc(document);
        const auto& listener = preview->listener();
        QList<QPicture> pages;
        for (int page = 1; page <= listener->outputPageCount(); ++page) {
            QPicture picture;
            QPainter painter(&picture);
            listener->drawPage(page, painter, QRectF(paper));
            // Ends the recording before the picture is copied into the list.
            painter.end();
            pages << picture;
        }
        drawn.documents << pages;
    }
    // The pictures hold the drawing themselves, so the preview can go before the timing starts.
    preview->closePreview();
    settle();

    int pages = 0;
    for (const QList<QPicture>& document : drawn.documents)
        pages += int(document.size());
    for (int run = 0; run <= options.runs; ++run) {
        const double ours = timed([&] { window->printReport(); });
        const double yardstick = timed([&] {
            int number = 0;
            for (const QList<QPicture>& document : drawn.documents) {
                // The numbering restarts in each run, so the files of the run before are
                // overwritten.
                QPdfWriter writer(output.filePath(QStringLiteral("Bezposrednio-%1.pdf").arg(++number)));
                writer.setPageSize(a4());
                // Without margins the origin of the painter is the corner of the paper, where the
                // recorded pages begin too.
                writer.setPageMargins({});
                writer.setResolution(resolution);
                // Destroyed before the writer, which completes the file; that work falls within
                // the timing.
                QPainter painter(&writer);
                for (qsizetype page = 0; page < document.size(); ++page) {
                    // The writer starts with a page open, so three pages need two calls. A call
                    // before the first would leave a blank sheet.
                    if (page > 0)
                        writer.newPage();
                    painter.drawPicture(0, 0, document[page]);
                }
            }
        });
        if (run == 0)
            continue;
        figure.ours.push_back(ours);
        figure.yardstick.push_back(yardstick);
    }
    QTextStream(stdout) << "  " << drawn.documents.size() << " documents, " << pages << " pages\n";
    // Copies the PDFs out before the temporary folder goes. QFile::copy() does not overwrite, so a
    // file of the same name already in the kept folder stays as it is.
    if (const QString kept = qEnvironmentVariable("TARVO_BENCH_KEEP"); !kept.isEmpty())
        for (const QString& name : QDir(output.path()).entryList({QStringLiteral("*.pdf")}))
            QFile::copy(output.filePath(name), QDir(kept).filePath(name));
    Room::close(window);
    return figure;
}

} // namespace

// Stores one return and lets each wanted measurement open its own window over it. The declaration
// is read back from the store at the end, while the room and its temporary folder still exist.
store::Declaration measureWindow(const Options& options, const Report& report)
{
    Room room;
    const int frmid = room.storeReturn();
    if (options.wanted(QStringLiteral("open")))
        report(measureOpen(options, room, frmid));
    if (options.wanted(QStringLiteral("edit")))
        report(measureEdit(options, room, frmid));
    if (options.wanted(QStringLiteral("validate")))
        report(measureValidate(options, room, frmid));
    if (options.wanted(QStringLiteral("print")))
        report(measurePrint(options, room, frmid));
    // Covers the whole stay in the room, the storing of the return included.
    if (!room.answers().errors.isEmpty())
        QTextStream(stdout) << "  errors shown: " << room.answers().errors.join(u"; ") << '\n';
    return room.store().declaration(frmid);
}

} // namespace tarvo::bench
