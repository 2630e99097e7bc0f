/*
 * Builds a tab widget whose pages are looked up by object name and stepped through by index. Names
 * given to addPage are the ones activatePage compares; the steps stop at either end without
 * wrapping.
 */
#include "ui/page_frame.h"

#include <QTabBar>

namespace tarvo::ui {

QsPage::QsPage(const QString& name, QWidget* parent)
    : Control<QWidget>(parent)
{
    setObjectName(name);
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
}

QsPageFrame::QsPageFrame(QWidget* parent)
    : Control<QTabWidget>(parent)
{
    checksOnLeaving_ = false;
    answersShiftF10_ = false;
    // Tabs that do not fit scroll, and keep their own widths.
    setUsesScrollButtons(true);
    tabBar()->setExpanding(false);
    setDocumentMode(false);
}

QsPage* QsPageFrame::addPage(const QString& name, const QString& caption)
{
    auto* page = new QsPage(name);
    // addTab reparents the page, so the frame owns it from here.
    addTab(page, caption);
    return page;
}

void QsPageFrame::activatePage(const QString& name)
{
    for (int index = 0; index < count(); ++index)
        if (widget(index)->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(index);
            widget(index)->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void QsPageFrame::pageFirst()
{
    if (count() > 0)
        setCurrentIndex(0);
}

void QsPageFrame::pageNext()
{
    // Without pages the index is -1 and the count 0: 0 < 0 fails. On the last of three, 3 < 3
    // fails too.
    if (currentIndex() + 1 < count())
        setCurrentIndex(currentIndex() + 1);
}

void QsPageFrame::pagePrev()
{
    if (currentIndex() > 0)
        setCurrentIndex(currentIndex() - 1);
}

void QsPageFrame::pageLast()
{
    if (count() > 0)
        setCurrentIndex(count() - 1);
}

} // namespace tarvo::ui
