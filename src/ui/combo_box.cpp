#include "ui/combo_box.h"

#include "core/collation.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tarvo::ui {

QsComboBox::QsComboBox(Style style, QWidget* parent)
    : Control<QComboBox>(parent)
{
    setEditable(style == Style::DropDownCombo);
    setMaxVisibleItems(12);
    // Typed text picks a row only when the list is opened, and never adds one.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setChanged(true); });
    connect(this, &QComboBox::editTextChanged, this, [this] { setChanged(true); });
}

QVariant QsComboBox::value() const
{
    const int row = currentIndex();
    if (row < 0)
        return {};
    return model()->index(row, boundColumn_, rootModelIndex()).data(Qt::EditRole);
}

void QsComboBox::setValue(const QVariant& value)
{
    for (int row = 0; row < count(); ++row)
        if (model()->index(row, boundColumn_, rootModelIndex()).data(Qt::EditRole) == value) {
            setCurrentIndex(row);
            return;
        }
    setCurrentIndex(-1);
}

void QsComboBox::positionOnTypedText()
{
    if (!isEditable())
        return;
    const QString typed = currentText().trimmed().toUpper();
    const bool rowChosen = currentIndex() >= 0 && itemText(currentIndex()) == currentText();
    if (rowChosen || typed.isEmpty() || count() == 0)
        return;
    int row = 0;
    while (row < count() - 1 && polishCompare(itemText(row).toUpper(), typed) < 0)
        ++row;
    setCurrentIndex(row);
}

void QsComboBox::showPopup()
{
    positionOnTypedText();
    // The opened list is as wide as its longest row, so that no name is cut: never narrower than the box, never wider
    // than the screen.
    QAbstractItemView* list = view();
    const int rows = list->sizeHintForColumn(modelColumn()) + list->verticalScrollBar()->sizeHint().width()
        + 2 * list->frameWidth() + 8;
    const int widest = screen() ? screen()->availableGeometry().width() : rows;
    list->setMinimumWidth(std::min(std::max(rows, width()), widest));
    Control<QComboBox>::showPopup();
}

void QsComboBox::wheelEvent(QWheelEvent* event)
{
    wheelFocus(false);
    Control<QComboBox>::wheelEvent(event);
}

void QsComboBox::focusInEvent(QFocusEvent* event)
{
    Control<QComboBox>::focusInEvent(event);
    if (QLineEdit* edit = lineEdit())
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}

QsComboText::QsComboText(QWidget* parent)
    : Control<QComboBox>(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setChanged(true); });
    connect(this, &QComboBox::editTextChanged, this, [this] { setChanged(true); });
    requery();
    setChanged(false);
}

void QsComboText::requery()
{
    clear();
    addItem(QString());
}

void QsComboText::searchShow()
{
    if (const std::optional<TextSpan> found = findSearchText(currentText(), searchBuffer(), numberMask()))
        lineEdit()->setSelection(int(found->start), int(found->length));
}

void QsComboText::setHintServer(HintServer* server)
{
    if (server)
        server->setHintClient(this);
    else if (hintServer_)
        hintServer_->setHintClient(nullptr);
    hintServer_ = server;
}

void QsComboText::wheelEvent(QWheelEvent* event)
{
    wheelFocus(lineEdit()->isReadOnly());
    Control<QComboBox>::wheelEvent(event);
}

void QsComboText::focusInEvent(QFocusEvent* event)
{
    Control<QComboBox>::focusInEvent(event);
    if (QLineEdit* edit = lineEdit())
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}

} // namespace tarvo::ui
