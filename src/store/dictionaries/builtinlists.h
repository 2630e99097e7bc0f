// The dictionary lists that a declaration window can build in memory from the supplied rows.
#pragma once

#include "store/dictionaries/builtinlist.h"

#include <map>

namespace tarvo::dictionaries {

/// A window's own set of built-in lists: each operation creates or fills one cursor of this set, which lives until
/// it is closed or the set goes with its window. The rows are those of the supplied dictionary tables, in their
/// order, with the display text of the pick list that reads the matching table.
///
/// The creating operations build their cursor anew; the numbered fill operations only append their share of the
/// rows to a cursor that their creating operation made, and append it again when called again.
class BuiltInLists {
public:
    /// c_gminy: the 2,479 municipalities, `id` C(7) and `nazwa` C(36) as "name, code".
    void dataCreateGmi();
    void dataCreateGmi1();
    void dataCreateGmi2();
    void dataCreateGmi3();
    void dataCreateGmi4();

    /// c_dziarolne: the 46 branches of agricultural production, `id` C(2) and `nazwa` C(245) as "code - text".
    void dataCreateDzr();

    /// c_pkd: the 615 activity classes, `id` C(4) and `nazwa` C(200) as "code - name".
    void dataCreatePkd();

    /// c_pkdpl: the 654 activity subclasses, `id` C(5) and `nazwa` C(200) as "code - name".
    void dataCreatePkdPl();
    void dataCreatePkdPl1();
    void dataCreatePkdPl2();

    /// c_towary: the ten top codes of goods and services, `id` C(2) and `nazwa` C(120) as "code - name".
    void dataCreateTow();

    /// c_languages: the 24 languages, `id` C(2) and `nazwa` C(20).
    void dataCreateLan();

    /// c_waluty: the 166 currencies, `id` C(3) and `ue` L, true for those of member states of the European Union.
    void dataCreateCur();

    /// c_usn: the 401 tax offices, `uskid` C(4), `nazwa` C(100) the title of the office's head, `miasto` C(50).
    void dataCreateUsn();

    bool contains(const QString& cursor) const { return cursors_.contains(cursor); }
    /// Raises for a cursor that is not open.
    const BuiltInList& cursor(const QString& cursor) const;
    void close(const QString& cursor) { cursors_.erase(cursor); }

private:
    BuiltInList& create(BuiltInList list);
    BuiltInList& open(const char* operation, const QString& cursor);
    void fillMunicipalities(const char* operation, int part);
    void fillSubclasses(const char* operation, bool firstPart);

    std::map<QString, BuiltInList> cursors_;
};

} // namespace tarvo::dictionaries
