// A CIT-8 return as the registry hands it out, over a few rows of the dictionaries, for the tests of its rules.
#pragma once

#include "declaration/declaration.h"
#include "declaration/dictionaries.h"
#include "declaration/printers.h"

namespace tarvo::forms::test {

/// Two countries, a tax office and a municipality.
class Dictionaries : public declaration::Dictionaries {
public:
    QString find(const QString& dictionary, const QString& code, const QString& column) const override;
};

/// A new CIT-8 (21) declaration, before anything is typed.
declaration::Declaration newCit8();

/// A field of the main record, or of the first sheet of its cursor, which is added when there is none.
void type(declaration::Declaration& declaration, const QString& key, const declaration::Value& value);
/// A field of the main record, or of the first sheet of its cursor.
const declaration::Value& valueOf(const declaration::Declaration& declaration, const QString& key);

/// Boxes typed in order, and what the rules make of them.
struct Case {
    const char* name;
    std::vector<std::pair<QString, declaration::Value>> typed;
    std::vector<std::pair<QString, declaration::Value>> expected;
};
/// Each case on a new declaration.
void check(const std::vector<Case>& cases);

/// The value of a field of a sheet, as "c_citd.info_zalno" of the sheet with that key.
const declaration::Value& sheetValue(
    const declaration::Declaration& declaration, const QString& dokid, const QString& key);

/// Types the value into the field of a sheet and leaves the box.
void enterInSheet(
    declaration::Declaration& declaration, const QString& dokid, const QString& key, const declaration::Value& value);

} // namespace tarvo::forms::test
