// One input of a declaration page and the field it shows and stores: the widget for the box's kind, the field's
// value shown as Polish users read it, and the typed text taken back as the field stores it.
#pragma once

#include "app/declaration/dictionary_lists.h"
#include "declaration/declaration.h"
#include "declaration/page.h"
#include "ui/control.h"

namespace tarvo::app {

class BoundControl {
public:
    /// Makes the widget for the box, labelled by the accessible name.
    BoundControl(const declaration::Box& box, const declaration::Field& field, declaration::FieldRef ref,
        DictionaryLists& lists, const QString& accessibleName);

    const declaration::Box& box() const { return *box_; }
    const declaration::Field& field() const { return *field_; }
    declaration::FieldRef ref() const { return ref_; }
    QWidget* widget() const { return widget_; }
    ui::ControlProtocol* protocol() const { return ui::controlProtocol(widget_); }
    /// The widget or one of its parts, as an option group's buttons are.
    bool holds(const QWidget* widget) const;

    /// Shows the value; showing is no change of the control.
    void show(const declaration::Value& value);
    /// What the control holds, as the field takes it; raises an Error for text that is no date or number, or a
    /// number larger than the box's mask allows.
    declaration::Value value() const;

    /// Read-only by the box, the window's mode or a condition; a computed box is always read-only. A box that its
    /// condition disables is greyed besides, and takes no focus.
    void setReadOnly(bool readOnly, bool disabled = false);
    bool isReadOnly() const;

    /// For a dictionary list: typed text resolved to a row; true when the control may be left.
    bool resolve();

private:
    QWidget* make(DictionaryLists& lists);
    void hintWidth(QWidget* box, int characters) const;
    int places() const;
    bool grouped() const;

    const declaration::Box* box_;
    const declaration::Field* field_;
    declaration::FieldRef ref_;
    QWidget* widget_ = nullptr;
    bool readOnly_ = false;
};

/// The number as a box shows it: Polish grouping where the box has it, a comma before the places.
QString shownNumber(const Decimal& number, int places, bool grouped);
/// Typed digits with blanks, a comma or a full stop; raises "Niepoprawna liczba." for anything else.
Decimal typedNumber(const QString& text);

} // namespace tarvo::app
