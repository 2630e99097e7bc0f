/*
 * A combo box over a table model: column 0 is shown, column 1 is compared with typed text and
 * column 2 gives the code to store. On leaving, resolveTypedText() accepts a chosen row or empty
 * text; other text selects the first fitting row, if there is one, and is refused. The refusal
 * sets popupPending_, and a queued call made then or on the return of focus opens the list once.
 */
#include "app/declaration/pick_list.h"

#include "core/collation.h"

#include <QLineEdit>
#include <QTimer>

namespace tarvo::app {
namespace {

constexpr int comparedColumn = 1;
constexpr int codeColumn = 2;

} // namespace

PickList::PickList(const PickListKind& kind, QWidget* parent)
    : QsComboBox(kind.matching == Matching::None ? Style::DropDownList : Style::DropDownCombo, parent)
    , matching_(kind.matching)
{
    setModel(kind.model);
    setModelColumn(0);
    setBoundColumn(codeColumn);
    setCurrentIndex(-1);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
}

QString PickList::code() const
{
    return currentIndex() < 0 ? QString() : model()->index(currentIndex(), codeColumn).data().toString();
}

void PickList::setCode(const QString& code)
{
    if (code == this->code())
        return;
    // setValue() may touch the changed flag, so the flag is read first and put back last: filling
    // the box from code does not alter it.
    const bool changed = isChanged();
    setValue(code);
    // A code that no row has leaves the box empty, so code() then returns an empty string and not
    // the code asked for.
    if (code.isEmpty() || currentIndex() < 0) {
        setCurrentIndex(-1);
        setEditText({});
    }
    setChanged(changed);
}

bool PickList::resolveTypedText()
{
    if (matching_ == Matching::None)
        return true;
    const QString typed = currentText().trimmed();
    if (typed.isEmpty()) {
        setCurrentIndex(-1);
        return true;
    }
    // Both tests are needed, since edited text can differ from the row that is still current.
    if (currentIndex() >= 0 && currentText() == itemText(currentIndex()))
        return true;
    int found = -1;
    for (int row = 0; row < count() && found < 0; ++row) {
        const QString compared = model()->index(row, comparedColumn).data().toString();
        // Without Beginning, "Kra" is compared with the first three characters of each row: "Gda"
        // sorts before it and is passed over, "Kro" sorts after it and is taken. This gives the
        // nearest row only if the rows are in Polish order of the compared column.
        if (matching_ == Matching::Beginning ? compared.startsWith(typed)
                                             : polishCompare(compared.left(typed.size()), typed) >= 0)
            found = row;
    }
    if (found >= 0)
        setCurrentIndex(found);
    // The user confirms the row in the opened list, or clears the text. Left by the keyboard, the box gets its focus
    // back only after the focus has moved on, and opens the list then.
    popupPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            openPendingList();
    });
    return false;
}

void PickList::openPendingList()
{
    if (!popupPending_)
        return;
    // Cleared before the list opens, because the refusal and the return of focus can each have
    // queued a call.
    popupPending_ = false;
    showPopup();
}

void PickList::focusInEvent(QFocusEvent* event)
{
    QsComboBox::focusInEvent(event);
    if (popupPending_)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                openPendingList();
        });
}

} // namespace tarvo::app
