// The print preview windows: one held report, or a declaration with its attachments, drawn a page at a time at a
// scale of the user's choice, paged through, printed and saved as a multi-page TIFF file.
#pragma once

#include "printing/listener.h"
#include "printing/print_engine.h"
#include "ui/qsform.h"

#include <QPointer>

#include <memory>

class QScrollArea;

namespace tarvo::app {

class PageSurface;

/// `qspreview`: what both preview windows share. Created hidden by its caller, filled and shown; it stays open,
/// independent of the window that opened it, until the user closes it, which lets its listeners free their pages.
class QsPreview : public ui::QsForm {
    Q_OBJECT

public:
    using Listener = std::shared_ptr<printing::QsReportListener>;

    enum ScalingMode { customScale = 0, wholePage = 1, pageWidth = 2 };

    /// Attaches a listener that holds its pages; the caption takes the listener's job name.
    virtual void setReport(Listener listener);
    const Listener& listener() const { return listener_; }

    /// From 1.
    int pageNo() const { return pageNo_; }
    int pageCount() const;
    ScalingMode scalingMode() const { return scalingMode_; }
    /// 1 is the page's real size at 96 pixels per inch.
    double currentScale() const { return currentScale_; }
    /// False without a listener, or outside 0.1 to 10.
    bool setScale(double scale);

    void pageFirst();
    void pagePrev();
    void pageNext();
    void pageLast();
    bool setScaleWholePage();
    bool setScalePageWidth();
    bool setScaleCustom(double scale);
    /// The shown report's pages through the printer dialog, which offers the shown page as its current one.
    bool printReport();
    /// Writes every page of the shown report into one TIFF file chosen in the save dialog; false when cancelled.
    bool saveToFile();
    /// Hides the toolbar, lets the listeners go and releases the window.
    void closePreview() { release(); }

    /// The area the page is drawn into.
    QWidget* pageSurface() const;

protected:
    explicit QsPreview(const QString& name);

    /// Makes the listener the shown one, without a caption or a page of its own.
    void attach(Listener listener);
    void redraw();
    /// The listeners it shows are told that the preview closed without printing.
    void dataClose() override;
    // A preview opens in the middle of the screen and keeps no place.
    void getSettings() override {}
    void setSettings() override {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class PageSurface;
    /// True when the key was the preview's.
    bool previewKey(QKeyEvent* event);
    /// Page width, and whole page when the page already fitted the width.
    void pageClick();
    void rescale();
    bool applyFitting(bool whole);

    Listener listener_;
    int pageNo_ = 1;
    ScalingMode scalingMode_ = pageWidth;
    double currentScale_ = 1;
    bool rescaling_ = false;
    bool placed_ = false;
    QScrollArea* scroll_;
    QWidget* holder_;
    PageSurface* surface_;
};

/// `frmpreview`: the preview of one report of a data window or panel.
class FrmPreview : public QsPreview {
    Q_OBJECT

public:
    FrmPreview();
};

/// The print engine's own preview, for the window that holds the engine: a `frmpreview`, made hidden and captioned
/// as the window, that shows the run's pages once they are ready.
class EnginePreviews : public printing::PreviewHost {
public:
    explicit EnginePreviews(QWidget& holder)
        : holder_(holder)
    {
    }

    QString caption() const override;
    std::unique_ptr<printing::PreviewWindow> createPreview() override;
    /// The preview that was shown last, while it is open.
    FrmPreview* lastPreview() const { return last_; }

private:
    QWidget& holder_;
    QPointer<FrmPreview> last_;
};

/// `frmformpreview`: the preview of a declaration, one listener a document: "_MAIN" for the main document, the
/// attachment row's key for an attachment, in the order they were added.
class FrmFormPreview : public QsPreview {
    Q_OBJECT

public:
    FrmFormPreview();

    /// Makes the listener the current one and adds it under the key; the caption and page wait for showDoc.
    void setReport(Listener listener, const QString& key);
    void setReport(Listener listener) override { setReport(std::move(listener), QString()); }

    /// By key; false when no document bears it.
    bool showDoc(const QString& key);
    /// By position from 1; false outside the documents, and nothing changes.
    bool showDoc(int position);
    void docFirst() { showDoc(1); }
    void docPrev() { showDoc(docCurrent_ - 1); }
    void docNext() { showDoc(docCurrent_ + 1); }
    void docLast() { showDoc(int(listeners_.size())); }

    /// 0 before one is shown.
    int docCurrent() const { return docCurrent_; }
    int docCount() const { return int(listeners_.size()); }
    QStringList docKeys() const;

protected:
    void dataClose() override;

private:
    QList<std::pair<QString, Listener>> listeners_;
    int docCurrent_ = 0;
};

} // namespace tarvo::app
