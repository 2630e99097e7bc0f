// Where the lists get their declaration windows: the registered form of a type and version in the one window class.
#pragma once

#include "app/declaration/dictionary_lists.h"
#include "app/panels/workspace.h"
#include "declaration/recogniser/storetables.h"

#include <functional>

namespace tarvo::app {

class FormWindows : public DeclarationWindows {
public:
    /// The store is asked for at each opening, as the data may have been opened anew in between.
    FormWindows(std::function<store::Store&()> store, const store::SuppliedTables& supplied);

    DeclarationWindow* formCreate(const QString& typ, const QString& wer = {}) override;

private:
    std::function<store::Store&()> store_;
    DictionaryLists lists_;
    declaration::SuppliedFormTypes formTypes_;
    declaration::SuppliedSchemas schemas_;
};

} // namespace tarvo::app
