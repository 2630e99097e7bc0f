// The forms the application knows: each checked whole when it is registered, and found by type and version.
#pragma once

#include "declaration/form.h"
#include "declaration/ruleset.h"
#include "store/supplied_tables.h"

#include <memory>

namespace tarvo::declaration {

/// A form with its rules built, as the registry hands it out.
struct RegisteredForm {
    std::shared_ptr<const Form> form;
    std::shared_ptr<const RuleSet> rules;
};

class Registry {
public:
    /// Builds the form's rules and checks every field, cursor and kind that its rules and pages name; raises an
    /// Error naming the form and the first unknown name. A type and version registered twice is an error too.
    Registry& add(Form form);

    const std::vector<RegisteredForm>& forms() const { return forms_; }
    /// Raises "Formularz nie jest zarejestrowany." when there is none.
    const RegisteredForm& find(const QString& type, int version) const;
    /// The newest version of the type.
    const RegisteredForm& newest(const QString& type) const;

    static store::FormType row(const Form& form);

private:
    std::vector<RegisteredForm> forms_;
};

} // namespace tarvo::declaration
