/*
 * Links one box of a declaration page to its field through a widget chosen by the box's kind. The
 * constructor makes the widget and settles its read-only state; after that show() formats a field
 * value into it, and value() parses the contents back and fits them to the field. Both find the
 * widget's type by casting, so a new kind of widget needs a branch in make(), show(), value() and
 * perhaps setReadOnly(). Number formatting and the size check take their rules from the box's mask
 * where it has one, and otherwise from the field's type.
 */
#include "app/declaration/bound_control.h"

#include "app/declaration/pick_list.h"
#include "core/error.h"
#include "ui/edit_box.h"
#include "ui/option_group.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QRegularExpressionValidator>
#include <QStandardItemModel>

namespace tarvo::app {

using declaration::Box;
using declaration::FieldType;
using declaration::Value;

namespace {

/// The background of boxes that the rules fill: visibly not for typing.
void markComputed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window).darker(106));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText).lighter(130));
    widget->setPalette(palette);
    // Marks the widget with a dynamic property, by which other code or a style sheet can tell it
    // from an ordinary box.
    widget->setProperty("computed", true);
}

/// Takes any text and turns it into capitals as it is typed.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

/// The digits that the mask allows before its point.
int wholeDigits(const QString& mask)
{
    // Counts the nines before the point and skips the grouping commas: "999,999.99" gives 6.
    return int(mask.section(u'.', 0, 0).count(u'9'));
}

} // namespace

QString shownNumber(const Decimal& number, int places, bool grouped)
{
    // The ungrouped form has just its full stop turned into a comma, so 1234.5 with two places is
    // shown as 1234,50.
    return grouped ? number.toPolish(places) : number.toString(places).replace(u'.', u',');
}

Decimal typedNumber(const QString& text)
{
    QString plain = text;
    // Ordinary and non-breaking spaces go and a comma becomes a full stop, so "1 234,50" is parsed
    // as "1234.50". Text with nothing left gives a default Decimal instead of an error.
    plain.remove(u' ').remove(QChar::Nbsp).replace(u',', u'.');
    if (plain.isEmpty())
        return {};
    const auto number = Decimal::parse(plain);
    if (!number)
        throw Error(QStringLiteral("Niepoprawna liczba."));
    return *number;
}

BoundControl::BoundControl(const Box& box, const declaration::Field& field, declaration::FieldRef ref,
    DictionaryLists& lists, const QString& accessibleName)
    : box_(&box)
    , field_(&field)
    , ref_(ref)
{
    // make() reads box_ and field_, which are kept as pointers: the box and the field must outlive
    // this object.
    widget_ = make(lists);
    widget_->setAccessibleName(accessibleName);
    widget_->setObjectName(field.name());
    if (auto* protocol = ui::controlProtocol(widget_))
        protocol->setInfo(box.help().title, box.help().text);
    if (!box.takesInput())
        setReadOnly(true);
    // An option group whose every button is disabled only shows a value, which Tab passes over.
    if (box.access() == Box::Access::Editable && !box.takesInput())
        widget_->setFocusPolicy(Qt::ClickFocus);
    if (box.access() == Box::Access::Computed) {
        // Tab passes over a computed box, but a click can still give it the focus.
        widget_->setFocusPolicy(Qt::ClickFocus);
        markComputed(widget_);
    }
}

int BoundControl::places() const
{
    // The nines after the point of the mask are the places: "999.99" gives 2, and a mask without a
    // point gives 0. The field's type decides just when there is no mask.
    const QString& mask = box_->mask();
    if (!mask.isEmpty())
        return mask.contains(u'.') ? int(mask.section(u'.', 1).count(u'9')) : 0;
    switch (field_->type().kind()) {
    case FieldType::Kind::Currency:
        return 2;
    case FieldType::Kind::Number:
        return field_->type().places();
    default:
        return 0;
    }
}

bool BoundControl::grouped() const
{
    // A comma in the mask asks for grouping; without a mask, currency alone is grouped.
    return box_->mask().isEmpty() ? field_->type().kind() == FieldType::Kind::Currency : box_->mask().contains(u',');
}

void BoundControl::hintWidth(QWidget* box, int characters) const
{
    // Widths are counted in digits of the widget's font. For 10 characters the box is 12 to 14
    // digits wide; for 60 the minimum stops at 42 digits and there is no maximum, so the box may
    // grow with the page.
    const int digit = box->fontMetrics().horizontalAdvance(u'9');
    box->setMinimumWidth(digit * std::clamp(characters, 2, 40) + digit * 2);
    if (characters <= 40)
        box->setMaximumWidth(digit * characters + digit * 4);
}

QWidget* BoundControl::make(DictionaryLists& lists)
{
    const FieldType& type = field_->type();
    switch (box_->kind()) {
    case Box::Kind::Memo: {
        auto* memo = new ui::QsEditBox;
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 6);
        return memo;
    }
    case Box::Kind::Options: {
        // Captions under 60 characters in total stand side by side; longer ones go below each
        // other.
        const bool across = box_->captions().join(QString()).size() < 60;
        auto* group = new ui::QsOptionGroup(across ? Qt::Horizontal : Qt::Vertical);
        // Option values start at 1, which leaves 0 to mean that none is chosen.
        for (int button = 0; button < box_->captions().size(); ++button)
            group->addOption(box_->captions()[button], button + 1);
        for (const int button : box_->disabledButtons())
            if (button >= 1 && button <= group->buttons().size())
                group->buttons()[button - 1]->setEnabled(false);
        return group;
    }
    case Box::Kind::Check:
        return new ui::QsCheckBox(box_->tickCaption().isEmpty() ? box_->label() : box_->tickCaption());
    case Box::Kind::List: {
        auto* list = new ui::QsComboBox(ui::QsComboBox::Style::DropDownList);
        auto* model = new QStandardItemModel(list);
        for (const declaration::Choice& choice : field_->choices())
            model->appendRow(new QStandardItem(choice.caption));
        list->setModel(model);
        // A combo box selects a row by itself when it gets a filled model; this clears it, so an
        // unset field does not look like the first choice.
        list->setCurrentIndex(-1);
        return list;
    }
    case Box::Kind::Dictionary:
        return new PickList(lists.list(box_->dictionary()));
    case Box::Kind::Text:
        break;
    }
    auto* text = new ui::QsTextBox;
    if (type.kind() == FieldType::Kind::Date) {
        hintWidth(text, 10);
        // Limits just the characters and the length. Whether the text is a real date is settled in
        // value(), since a half-typed date must be possible.
        text->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]{0,10}"), text));
    } else if (type.isNumeric()) {
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The whole mask counts, commas and point included: "999,999.99" has 10 characters and
        // asks for a width of 11.
        const int shown = box_->mask().isEmpty() ? 18 : int(box_->mask().size());
        hintWidth(text, shown + 1);
        text->setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9 ,.\u00a0]{0,30}"), text));
    } else {
        // The box's own limit goes before the field's width; when neither is above zero the length
        // is left alone and the width hint is 40.
        const int width = box_->maxLength() > 0 ? box_->maxLength() : type.width();
        if (width > 0)
            text->setMaxLength(width);
        // A mask on a text field allows digits alone, as many as it has nines, and takes
        // precedence over capitals.
        if (!box_->mask().isEmpty())
            text->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(box_->mask().count(u'9'))), text));
        else if (box_->capitals())
            text->setValidator(new CapitalsValidator(text));
        hintWidth(text, width > 0 ? width : 40);
    }
    return text;
}

bool BoundControl::holds(const QWidget* widget) const
{
    // Climbs from the widget through its parents; a null widget gives false.
    for (; widget; widget = widget->parentWidget())
        if (widget == widget_)
            return true;
    return false;
}

void BoundControl::show(const Value& value)
{
    ui::ControlProtocol* protocol = this->protocol();
    // Filling the widget may mark it as changed, so the flag is noted here and put back at the
    // end. A user's earlier change thus stays marked.
    const bool changed = protocol && protocol->isChanged();
    if (auto* text = qobject_cast<ui::QsTextBox*>(widget_)) {
        QString shown;
        if (value.isDate())
            shown = ui::polishDate(value.date());
        else if (value.isNumber())
            shown = shownNumber(value.number(), places(), grouped());
        else
            shown = value.toString();
        // Equal text is not set again, as setting it would clear the undo history.
        if (text->text() != shown)
            text->setText(shown);
        // Text longer than the box is shown from its beginning.
        text->setCursorPosition(0);
    } else if (auto* memo = qobject_cast<ui::QsEditBox*>(widget_)) {
        if (memo->toPlainText() != value.toString())
            memo->setPlainText(value.toString());
    } else if (auto* group = qobject_cast<ui::QsOptionGroup*>(widget_)) {
        // Anything but a number becomes 0, which belongs to no button.
        group->setValue(value.isNumber() ? int(value.number().toUnits(0)) : 0);
    } else if (auto* check = qobject_cast<ui::QsCheckBox*>(widget_)) {
        check->setChecked(value.isLogical() ? value.logical() : !value.isEmpty());
    } else if (auto* pick = qobject_cast<PickList*>(widget_)) {
        pick->setCode(value.toString().trimmed());
    } else if (auto* list = qobject_cast<ui::QsComboBox*>(widget_)) {
        // The value is fitted to the field before it is compared with the codes. Without a match
        // the index stays -1 and nothing is selected; if two choices share a code, the last one
        // wins.
        int index = -1;
        for (size_t choice = 0; choice < field_->choices().size(); ++choice)
            if (field_->choices()[choice].code == field_->fit(value))
                index = int(choice);
        list->setCurrentIndex(index);
    }
    if (protocol)
        protocol->setChanged(changed);
}

Value BoundControl::value() const
{
    const FieldType& type = field_->type();
    if (auto* text = qobject_cast<ui::QsTextBox*>(widget_)) {
        const QString typed = text->text();
        if (type.kind() == FieldType::Kind::Date) {
            // A blank box is a valid answer and gives a null date; text that cannot be read as a
            // date raises.
            if (typed.trimmed().isEmpty())
                return QDate();
            const QDate date = ui::parsePolishDate(typed.trimmed());
            if (!date.isValid())
                throw Error(QStringLiteral("Niepoprawna data: ") + typed.trimmed());
            return date;
        }
        if (type.isNumeric()) {
            const Decimal number = typedNumber(typed);
            // The sign and the places do not count towards the limit. With the mask "999.99",
            // -123.45 passes with three digits, while 1234.5 has four and raises.
            if (!box_->mask().isEmpty() && number.abs().truncated().toString().size() > wholeDigits(box_->mask()))
                throw Error(QStringLiteral("Wartość nie mieści się w polu: ") + typed.trimmed());
            return field_->fit(number);
        }
        return field_->fit(typed);
    }
    if (auto* memo = qobject_cast<ui::QsEditBox*>(widget_)) {
        QString typed = memo->toPlainText();
        // The memo sets no limit while typing, so text beyond the box's length is cut here.
        if (box_->maxLength() > 0)
            typed.truncate(box_->maxLength());
        return field_->fit(typed);
    }
    if (auto* group = qobject_cast<ui::QsOptionGroup*>(widget_))
        return field_->fit(group->value());
    if (auto* check = qobject_cast<ui::QsCheckBox*>(widget_))
        return type.kind() == FieldType::Kind::Logical ? Value(check->isChecked()) : Value(check->isChecked() ? 1 : 0);
    if (auto* pick = qobject_cast<PickList*>(widget_))
        return field_->fit(pick->code());
    if (auto* list = qobject_cast<ui::QsComboBox*>(widget_)) {
        const int index = list->currentIndex();
        // make() adds the rows in the order of field_->choices(), so the row number serves as the
        // index; with no row selected the field's empty value is returned.
        return index < 0 ? type.empty() : field_->choices()[size_t(index)].code;
    }
    return type.empty();
}

void BoundControl::setReadOnly(bool readOnly, bool disabled)
{
    // A box that takes no input stays read-only even when the caller passes false.
    readOnly = readOnly || disabled || !box_->takesInput();
    readOnly_ = readOnly;
    // Text and option boxes show a read-only value as such; only a disabled one is greyed and passed over.
    bool showsReadOnly = true;
    if (auto* text = qobject_cast<ui::QsTextBox*>(widget_))
        text->setReadOnly(readOnly);
    else if (auto* memo = qobject_cast<ui::QsEditBox*>(widget_))
        memo->setReadOnly(readOnly);
    else if (auto* group = qobject_cast<ui::QsOptionGroup*>(widget_))
        group->setReadOnly(readOnly);
    else
        showsReadOnly = false;
    // Lists and check boxes have no read-only state here, so they are disabled instead. With
    // readOnly true and disabled false, a text box stays enabled and its text can be selected,
    // while a check box is greyed.
    widget_->setEnabled(showsReadOnly ? !disabled : !readOnly);
}

bool BoundControl::isReadOnly() const
{
    return readOnly_ || !widget_->isEnabled();
}

bool BoundControl::resolve()
{
    auto* pick = qobject_cast<PickList*>(widget_);
    // Other widgets and read-only lists have nothing to resolve and may be left at once.
    return !pick || readOnly_ || pick->resolveTypedText();
}

} // namespace tarvo::app
