// The page of one kind of document, built from the form's description: its tabs, each made when first shown, with
// the controls bound to the fields of the sheet shown.
#pragma once

#include "app/declaration/bound_control.h"
#include "declaration/resolver.h"
#include "ui/page_frame.h"

#include <QLabel>

#include <memory>

class QGridLayout;
class QVBoxLayout;

namespace tarvo::app {

/// What a page asks of the window that shows it.
class PageViewHost {
public:
    virtual ~PageViewHost() = default;
    virtual declaration::Declaration& declaration() = 0;
    virtual DictionaryLists& dictionaries() = 0;
    virtual const declaration::FormResolver& resolver() const = 0;
    virtual bool isReadOnly() const = 0;
    /// The control is being left: its value goes to its field; false keeps the focus in it.
    virtual bool leave(BoundControl& control) = 0;
};

class PageView : public QWidget {
    Q_OBJECT

public:
    /// The page of the cursor's documents: 0 the main document, 1 to n the attachment kinds in the form's order.
    PageView(const declaration::Page& page, int cursor, PageViewHost& host, QWidget* parent = nullptr);
    ~PageView() override;

    int cursor() const { return cursor_; }
    /// The sheet whose fields the controls show; empty for the main document.
    const QString& dokid() const { return dokid_; }
    void setDokid(const QString& dokid);

    /// Every built control shows its field; conditions of visibility, enabling and captions are looked at again.
    void refresh();
    /// Read-only is final for the window; the controls that a condition enables stay read-only too.
    void setReadOnly(bool readOnly);

    QStringList tabCaptions() const;
    ui::QsPageFrame* frame() const { return frame_; }
    /// The control bound to the field, its tab built and shown; null when no box of the page shows it.
    BoundControl* controlFor(declaration::FieldRef field);
    BoundControl* controlOf(const QWidget* widget) const;
    /// The labels, headings and buttons of the built tabs.
    QStringList texts() const;
    /// Builds every tab, as printing the window's look or a test of every box needs.
    void buildAll();

private:
    struct Conditional;
    struct Follower;
    struct TabState;

    void buildTab(int index);
    void addItems(QVBoxLayout* into, const std::vector<declaration::Item>& items, TabState& tab);
    QGridLayout* boxGrid(QVBoxLayout* into, TabState& tab);
    BoundControl* bind(const declaration::Box& box, const QString& accessibleName, TabState& tab);
    QLabel* boxLabel(const declaration::Box& box, BoundControl* control);
    declaration::Evaluator compile(const declaration::Expr& expr) const;
    bool holds(const declaration::Evaluator& condition) const;
    void refreshTab(TabState& tab);
    /// Greys each label whose boxes are all disabled by their conditions, and gives the others their colour back.
    static void greyFollowers(TabState& tab);

    const declaration::Page* page_;
    int cursor_;
    PageViewHost& host_;
    QString dokid_;
    bool readOnly_ = false;
    ui::QsPageFrame* frame_;
    std::vector<std::unique_ptr<TabState>> tabs_;
};

/// The accessible name of a box: its label without the colon, or its help's title, or its field.
QString accessibleNameOf(const declaration::Box& box);

} // namespace tarvo::app
