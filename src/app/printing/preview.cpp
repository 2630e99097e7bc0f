/*
 * Shows a report's pages on a child surface inside a scroll area, and prints or saves them through
 * the attached listener. The two fitted scales are worked out again when the viewport is resized,
 * while a custom scale holds until the mode changes. Keys, Ctrl+wheel and viewport resizes come in
 * through one event filter. A declaration's preview keeps a list of listeners and puts one at a
 * time into the shared base. The print engine's preview stays hidden until its pages arrive, and
 * closing tells the listeners before they are dropped.
 */
#include "app/printing/preview.h"

#include "app/printing/preview_toolbars.h"
#include "app/printing/printing_pictures.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "ui/modal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace tarvo::app {

namespace {

/// The gap between the page and the window's edges, in pixels.
constexpr int pageOffset = 12;
/// A listener's page size is in 1/960 inch, the screen's scale 1 at 96 pixels per inch.
constexpr double listenerUnitsPerPixel = 10;

} // namespace

/// `shp`: the shown page, drawn at the surface's size; a click on it switches the scale.
class PageSurface : public QWidget {
public:
    explicit PageSurface(QsPreview& preview, QWidget* parent)
        : QWidget(parent)
        , preview_(preview)
    {
        setObjectName(QStringLiteral("shp"));
        // Qt then skips erasing the background, so paintEvent has to cover the whole rectangle
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QsPreview::Listener& listener = preview_.listener();
        // The current page is 1 even for a report of no pages; then only the white sheet is
        // painted.
        if (listener && preview_.pageNo() >= 1 && preview_.pageNo() <= listener->outputPageCount()) {
            painter.setRenderHint(QPainter::Antialiasing);
            listener->drawPage(preview_.pageNo(), painter, QRectF(rect()));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            preview_.pageClick();
    }

private:
    QsPreview& preview_;
};

QsPreview::QsPreview(const QString& name)
    : QsForm(name)
    , scroll_(new QScrollArea)
    , holder_(new QWidget)
    , surface_(new PageSurface(*this, holder_))
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowIcon(printingPicture(QStringLiteral("print")));
    surface_->move(pageOffset, pageOffset);
    scroll_->setObjectName(QStringLiteral("scrPage"));
    // The scroll area takes ownership of the holder, which is already the parent of the surface.
    scroll_->setWidget(holder_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAccessibleName(QStringLiteral("Podgląd wydruku"));
    scroll_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(scroll_);
    // The preview's keys come before the scroll area's own paging.
    scroll_->installEventFilter(this);
    // The viewport's own resize, which a scroll bar's coming or going also causes, reaches
    // eventFilter only from here.
    scroll_->viewport()->installEventFilter(this);
    surface_->installEventFilter(this);
}

QWidget* QsPreview::pageSurface() const
{
    return surface_;
}

void QsPreview::attach(Listener listener)
{
    listener_ = std::move(listener);
}

void QsPreview::setReport(Listener listener)
{
    attach(std::move(listener));
    setWindowTitle(QStringLiteral("Podgląd wydruku - ") + (listener_ ? listener_->printJobName : QString()));
    pageNo_ = 1;
    // rescale skips the custom mode, so this call sizes the surface to the new report's page at
    // the scale already in use.
    if (scalingMode_ == customScale)
        setScale(currentScale_);
    rescale();
}

int QsPreview::pageCount() const
{
    return listener_ ? listener_->outputPageCount() : 0;
}

bool QsPreview::setScale(double scale)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!listener_ || !(scale >= 0.1 && scale <= 10))
        return false;
    // A page 8000 units wide at scale 0.5 becomes 8000 / 10 * 0.5 = 400 pixels, and the holder 424
    // with its two gaps; fractions of a pixel are cut off.
    const auto pixels = [&](int units) { return int(units / listenerUnitsPerPixel * scale); };
    surface_->resize(pixels(listener_->pageWidth()), pixels(listener_->pageHeight()));
    holder_->resize(surface_->width() + 2 * pageOffset, surface_->height() + 2 * pageOffset);
    currentScale_ = scale;
    return true;
}

void QsPreview::redraw()
{
    surface_->update();
}

void QsPreview::pageFirst()
{
    pageNo_ = 1;
    redraw();
}

void QsPreview::pagePrev()
{
    pageNo_ = std::max(1, pageNo_ - 1);
    redraw();
}

void QsPreview::pageNext()
{
    // The outer maximum matters for a report without pages: min(2, 0) is 0, and the page number
    // must not fall below 1.
    pageNo_ = std::max(1, std::min(pageNo_ + 1, pageCount()));
    redraw();
}

void QsPreview::pageLast()
{
    pageNo_ = std::max(1, pageCount());
    redraw();
}

// Returns whether the new page size changed the viewport, which tells rescale that the scale was
// worked out for a room that no longer holds. False also when there is nothing to fit.
bool QsPreview::applyFitting(bool whole)
{
    if (!listener_ || listener_->pageWidth() <= 0 || listener_->pageHeight() <= 0)
        return false;
    const QSize available = scroll_->viewport()->size();
    // The inverse of the sum in setScale: a viewport 824 pixels wide leaves 800 between the gaps,
    // and 10 * 800 / 8000 gives scale 1.
    double scale = listenerUnitsPerPixel * (available.width() - 2 * pageOffset) / listener_->pageWidth();
    if (whole)
        scale =
            std::min(scale, listenerUnitsPerPixel * (available.height() - 2 * pageOffset) / listener_->pageHeight());
    // A very small window gives a scale near zero or below it. Without the clamp setScale would
    // refuse it and leave the page at its former size.
    setScale(std::clamp(scale, 0.1, 10.0));
    return scroll_->viewport()->size() != available;
}

void QsPreview::rescale()
{
    // Fitting can resize the viewport, and that event leads back here through eventFilter; the
    // flag stops the recursion. A custom scale must not follow the window at all.
    if (rescaling_ || scalingMode_ == customScale)
        return;
    rescaling_ = true;
    const bool whole = scalingMode_ == wholePage;
    // A scroll bar that comes or goes with the new size changes the room: one more pass fits the page to that.
    if (applyFitting(whole))
        applyFitting(whole);
    rescaling_ = false;
    redraw();
}

bool QsPreview::setScaleWholePage()
{
    if (!listener_)
        return false;
    scalingMode_ = wholePage;
    rescale();
    return true;
}

bool QsPreview::setScalePageWidth()
{
    if (!listener_)
        return false;
    scalingMode_ = pageWidth;
    rescale();
    return true;
}

bool QsPreview::setScaleCustom(double scale)
{
    // The mode turns custom even when the scale is refused: the page keeps its present size and
    // stops following the window.
    scalingMode_ = customScale;
    const bool taken = setScale(scale);
    redraw();
    return taken;
}

void QsPreview::pageClick()
{
    const double before = currentScale_;
    setScalePageWidth();
    // Fitting the same page to the same viewport repeats the same arithmetic, so an exact
    // comparison is enough to see that the width was already fitted. Without a listener both calls
    // return false and nothing changes.
    if (currentScale_ == before)
        setScaleWholePage();
}

bool QsPreview::printReport()
{
    // A report without pages stops here, as the dialog would otherwise be given a range from 1 to
    // 0.
    if (!listener_ || pageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(listener_->printJobName);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pageCount());
    dialog.setFromTo(pageNo_, pageNo_);
    ui::modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted)
        return false;
    // The whole report stands unless one of the two narrower choices was made; a range of 3 to 5
    // gives first 3 and last 5.
    int first = 1;
    int last = pageCount();
    if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = pageNo_;
    } else if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    return ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas drukowania."),
        [&] { listener_->printPages(printer, first, last); });
}

bool QsPreview::saveToFile()
{
    if (!listener_)
        return false;
    const QString path = ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::saveFile,
            .filters = {QStringLiteral("Pliki graficzne TIFF (*.tif)"), QStringLiteral("Wszystkie pliki (*.*)")},
            .proposedName = QStringLiteral("Deklaracja.tif"),
            .defaultSuffix = QStringLiteral("tif")});
    if (path.isEmpty())
        return false;
    return ui::reportFailure(
        this, QStringLiteral("Wystąpił błąd podczas zapisu pliku."), [&] { printing::saveTiff(*listener_, path); });
}

// Dropping the listener after telling it means that a second call does not tell it again.
void QsPreview::dataClose()
{
    if (listener_) {
        listener_->previewClosed();
        listener_.reset();
    }
}

bool QsPreview::previewKey(QKeyEvent* event)
{
    // Home, End and the paging keys of the numeric keypad carry this modifier and would fail the
    // test for no modifiers below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Tested before the modifiers, so Escape closes the preview whichever of them are held.
    if (event->key() == Qt::Key_Escape) {
        closePreview();
        return true;
    }
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_S) {
        saveToFile();
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Home:
        pageFirst();
        return true;
    case Qt::Key_End:
        pageLast();
        return true;
    case Qt::Key_PageUp:
        pagePrev();
        return true;
    case Qt::Key_PageDown:
        pageNext();
        return true;
    default:
        return false;
    }
}

bool QsPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && previewKey(static_cast<QKeyEvent*>(event)))
        return true;
    // The resize is acted on but not consumed, since the scroll area has to handle it too.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        rescale();
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int turn = wheel->angleDelta().y();
            if (turn != 0) {
                // Two turns up double the scale, 1 to 1.41 to 2, and a turn down undoes a turn up.
                // From 8 the next step would be 11.3, which setScale refuses, so the scale stays
                // 8.
                const double step = turn > 0 ? std::sqrt(2.0) : 1 / std::sqrt(2.0);
                setScaleCustom(currentScale_ * step);
            }
            // Consumed even when only the horizontal angle changed, so the page does not scroll
            // while Ctrl is held.
            return true;
        }
    }
    return QsForm::eventFilter(watched, event);
}

// Takes the keys that reach the window without passing one of the filtered widgets.
void QsPreview::keyPressEvent(QKeyEvent* event)
{
    if (!previewKey(event))
        QsForm::keyPressEvent(event);
}

void QsPreview::showEvent(QShowEvent* event)
{
    // Only the first showing places the window; later ones leave it where the user put it.
    if (!placed_) {
        placed_ = true;
        // Large enough for a page's width, within the screen and a screen of 1280 by 720, in its middle.
        const QRect room = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        // A room of 1280 by 720 gives 900 by 648: nine tenths of the width is 1152, over the
        // limit, while nine tenths of the height is 648, under it.
        const QSize size(std::min(900, room.width() * 9 / 10), std::min(660, room.height() * 9 / 10));
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room));
    }
    QsForm::showEvent(event);
    scroll_->setFocus();
    // A fit made while the window was hidden used the size the viewport had then, so it is made
    // again.
    rescale();
}

FrmPreview::FrmPreview()
    : QsPreview(QStringLiteral("frmpreview"))
{
    setToolbarClass([this](QsForm&) { return new TbrPreview(*this); });
}

FrmFormPreview::FrmFormPreview()
    : QsPreview(QStringLiteral("frmformpreview"))
{
    setToolbarClass([this](QsForm&) { return new TbrFormPreview(*this); });
}

void FrmFormPreview::setReport(Listener listener, const QString& key)
{
    // Attaches a copy first, because the pointer is moved into the list on the next line and is
    // empty afterwards.
    attach(listener);
    listeners_.append({key, std::move(listener)});
}

bool FrmFormPreview::showDoc(const QString& key)
{
    // The first match wins, so of two documents under one key only the earlier can be reached by
    // it.
    for (qsizetype position = 0; position < listeners_.size(); ++position)
        if (listeners_[position].first == key)
            return showDoc(int(position) + 1);
    return false;
}

bool FrmFormPreview::showDoc(int position)
{
    // This test also stops docPrev and docNext at the ends: on document 1, docPrev asks for 0 and
    // gets false.
    if (position < 1 || position > listeners_.size())
        return false;
    docCurrent_ = position;
    // The qualified name is needed: this class's own setReport would add the listener to the list
    // a second time.
    QsPreview::setReport(listeners_[position - 1].second);
    return true;
}

QStringList FrmFormPreview::docKeys() const
{
    QStringList keys;
    for (const auto& [key, listener] : listeners_)
        keys.append(key);
    return keys;
}

void FrmFormPreview::dataClose()
{
    // The shown listener is also in the list, so it is only detached here and told once, in the
    // loop.
    attach(nullptr);
    for (const auto& [key, listener] : listeners_)
        listener->previewClosed();
    listeners_.clear();
}

namespace {

/// Released unseen when it is dropped before its pages came.
class HiddenPreview : public printing::PreviewWindow {
public:
    // Keeps a reference to the caller's pointer, which must therefore live at least as long as
    // this object.
    explicit HiddenPreview(QPointer<FrmPreview>& shown)
        : shown_(shown)
        , window_(ui::QsForm::create<FrmPreview>())
    {
    }
    ~HiddenPreview() override
    {
        // The pointer is empty once the window is gone, and a visible window now belongs to the
        // user and stays open.
        if (window_ && !window_->isVisible())
            window_->release();
    }

    void showPages(std::shared_ptr<printing::QsReportListener> listener) override
    {
        window_->setReport(std::move(listener));
        window_->show();
        // Set only now, so lastPreview never gives a preview that has no pages yet.
        shown_ = window_;
    }

private:
    QPointer<FrmPreview>& shown_;
    QPointer<FrmPreview> window_;
};

} // namespace

QString EnginePreviews::caption() const
{
    return holder_.window()->windowTitle();
}

std::unique_ptr<printing::PreviewWindow> EnginePreviews::createPreview()
{
    return std::make_unique<HiddenPreview>(last_);
}

} // namespace tarvo::app
