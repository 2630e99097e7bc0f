// How a form's definitions find the cursors, kinds and fields they name.
#pragma once

#include "declaration/expr.h"

namespace tarvo::declaration {

class Form;
class Layout;

/// Cursors by name (main first, then one an attachment), kinds by exact key, fields without regard to case; an
/// unknown name raises an Error without an operation's name.
class FormResolver : public Resolver {
public:
    explicit FormResolver(const Form& form);

    int cursor(const QString& name) const override;
    int cursorOfKind(const QString& kind) const override;
    int field(int cursor, const QString& name) const override;
    const Layout& layout(int cursor) const override { return *layouts_[size_t(cursor)]; }

private:
    const Form& form_;
    std::vector<const Layout*> layouts_;
};

} // namespace tarvo::declaration
