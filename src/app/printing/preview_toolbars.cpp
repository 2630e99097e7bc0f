/*
 * Builds both preview toolbars in one constructor: the document buttons go in only when a
 * declaration's preview is passed, and the page, scale, print and close buttons follow in either
 * case. A click calls straight into the preview through a captured raw pointer, so the preview
 * must exist for as long as the buttons can be clicked. The buttons are not disabled at the first
 * or last page or document; the preview's own range checks leave the position as it is there.
 */
#include "app/printing/preview_toolbars.h"

#include "app/printing/preview.h"
#include "app/printing/printing_pictures.h"
#include "ui/simple_controls.h"

namespace tarvo::app {
namespace {

// An empty caption makes an icon-only button, whose tooltip then serves as its text too. The
// toolbar is the context of the connection, so the action is dropped together with it.
ui::QsToolButton* addButton(QToolBar& bar, const QString& name, const QString& picture, const QString& caption,
    const QString& tooltip, std::function<void()> action)
{
    auto* button = new ui::QsToolButton(&bar);
    button->setObjectName(name);
    button->setIcon(printingPicture(picture));
    // A caption marks its access key: the buttons work from the keyboard too, though outside the tab order.
    button->setText(caption.isEmpty() ? tooltip : caption);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    QObject::connect(button, &QToolButton::clicked, &bar, std::move(action));
    bar.addWidget(button);
    return button;
}

} // namespace

TbrPreview::TbrPreview(QsPreview& preview)
    : TbrPreview(QStringLiteral("tbrpreview"), preview, nullptr)
{
}

// A non-null `documents` is the same object as `preview`, seen as its derived type; it adds the
// document buttons and selects the wording of the title and some tooltips.
TbrPreview::TbrPreview(const QString& name, QsPreview& preview, FrmFormPreview* documents)
    : QsToolbar(name)
{
    setWindowTitle(documents ? QStringLiteral("Print Preview") : QStringLiteral("Podgląd wydruku"));
    setMovable(false);
    setFloatable(false);
    // The lambdas copy this pointer, so they do not depend on the constructor's parameters after
    // it returns.
    QsPreview* shown = &preview;
    if (documents) {
        addButton(*this, QStringLiteral("btnPrevDoc"), QStringLiteral("doc-prev"), {},
            QStringLiteral("Poprzedni dokument"), [documents] { documents->docPrev(); });
        addButton(*this, QStringLiteral("btnNextDoc"), QStringLiteral("doc-next"), {},
            QStringLiteral("Następny dokument"), [documents] { documents->docNext(); });
        addSeparator();
    }
    addButton(*this, QStringLiteral("btnPageFirst"), QStringLiteral("page-first"), {},
        QStringLiteral("Pierwsza strona"), [shown] { shown->pageFirst(); });
    addButton(*this, QStringLiteral("btnPagePrev"), QStringLiteral("page-prev"), {},
        QStringLiteral("Poprzednia strona"), [shown] { shown->pagePrev(); });
    addButton(*this, QStringLiteral("btnPageNext"), QStringLiteral("page-next"), {}, QStringLiteral("Następna strona"),
        [shown] { shown->pageNext(); });
    addButton(*this, QStringLiteral("btnPageLast"), QStringLiteral("page-last"), {}, QStringLiteral("Ostatnia strona"),
        [shown] { shown->pageLast(); });
    addSeparator();
    addButton(*this, QStringLiteral("btnWholePage"), QStringLiteral("scale-page"), QStringLiteral("&Cała strona"),
        QStringLiteral("Wyświetl całą stronę"), [shown] { shown->setScaleWholePage(); });
    addButton(*this, QStringLiteral("btnPageWidth"), QStringLiteral("scale-width"), QStringLiteral("&Szerokość strony"),
        QStringLiteral("Powiększ do szerokości strony"), [shown] { shown->setScalePageWidth(); });
    addSeparator();
    addButton(*this, QStringLiteral("btnPrint"), QStringLiteral("print"), QStringLiteral("&Drukuj"),
        documents ? QStringLiteral("Drukuj bieżący dokument") : QStringLiteral("Drukuj"),
        [shown] { shown->printReport(); });
    addSeparator();
    addButton(*this, QStringLiteral("btnClose"), QStringLiteral("close"), QStringLiteral("&Zamknij"),
        documents ? QStringLiteral("Zamknij podgląd") : QStringLiteral("Zamknij pogdląd"),
        [shown] { shown->closePreview(); });
}

// Passes the one preview twice: for the common buttons, and as the documents argument that
// switches on the document buttons.
TbrFormPreview::TbrFormPreview(FrmFormPreview& preview)
    : TbrPreview(QStringLiteral("tbrformpreview"), preview, &preview)
{
}

} // namespace tarvo::app
