/*
 * Turns the supplied tables into three-column models for pick lists and answers lookups between
 * codes and names. list() builds a handful of lists from the cached country, office and
 * municipality rows and passes other names to otherList(), which works from a static set of
 * definitions. A model is built on the first request for its name and kept in models_, so later
 * requests share it. find() and codeOf() scan the same cached rows, which loadRows() fills before
 * they are used.
 */
#include "app/declaration/dictionary_lists.h"

#include "core/error.h"

#include <functional>
#include <optional>

namespace tarvo::app {
namespace {

// The order of the items fixes the columns that PickListKind describes. The model that the row is
// appended to takes ownership of them.
QList<QStandardItem*> row(const QString& shown, const QString& compared, const QString& code)
{
    return {new QStandardItem(shown), new QStandardItem(compared), new QStandardItem(code)};
}

/// A row of a list: what it shows, what typed text is compared with, and the code it stores.
struct ListRow {
    QString shown;
    QString compared;
    QString code;
};

/// A list over the rows of a supplied table, or over fixed rows when it names no table.
struct ListDefinition {
    QString name;
    Matching matching;
    QString table;
    // The offer functions index a record by position, so a change of order here must be matched by
    // the v[0], v[1] and so on of the same definition.
    QStringList columns;
    /// The row offered for a record of the table, with the record's values in the order of `columns`; none leaves
    /// the record out.
    std::function<std::optional<ListRow>(const QStringList&)> offer;
    // otherList() puts these rows in front of those offered from a table.
    std::vector<ListRow> fixed;
};

/// Shown as the text, compared by it.
std::optional<ListRow> byText(const QString& text, const QString& code)
{
    return ListRow{text, text, code};
}

/// Shown as code, " - " and name, compared by the code.
std::optional<ListRow> byCode(const QString& code, const QString& name)
{
    // Code "01" and name "Uprawy" show as "01 - Uprawy" but are compared as "01", so typing the
    // name does not find the row.
    return ListRow{code + QStringLiteral(" - ") + name, code, code};
}

// Built on the first call and constant afterwards, so the pointers that definition() returns stay
// valid.
const std::vector<ListDefinition>& definitions()
{
    using Values = const QStringList&;
    static const std::vector<ListDefinition> lists{
        {"dziarolne", Matching::Beginning, "dpr", {"kod", "nazwa"}, [](Values v) { return byCode(v[0], v[1]); }},
        {"krajebezue", Matching::Beginning, "kra", {"kod", "nazwa", "kod_ue"},
            [](Values v) { return v[2].isEmpty() ? byText(v[1], v[0]) : std::nullopt; }},
        {"krajeue", Matching::Beginning, "kra", {"kod", "nazwa", "kod_ue"},
            [](Values v) {
                // A record without kod_ue is left out. The code stored is kod_ue, not kod: {"GR",
                // "Grecja", "EL"} shows "Grecja (EL)" and stores "EL".
                return v[2].isEmpty() ? std::nullopt : byText(v[1] + QStringLiteral(" (") + v[2] + ')', v[2]);
            }},
        {"krajeuepl", Matching::Beginning, "kra", {"kod", "nazwa", "kod_ue"},
            [](Values v) {
                // Poland is taken by its own kod, so its row is offered even when its kod_ue is
                // empty; other countries still need a kod_ue.
                const QString code = v[0] == u"PL" ? v[0] : v[2];
                return code.isEmpty() ? std::nullopt : byText(v[1] + QStringLiteral(" (") + code + ')', code);
            }},
        {"pkd", Matching::Beginning, "pkd", {"typ", "kod", "nazwa"},
            [](Values v) { return v[0] == u"1" ? byCode(v[1], v[2]) : std::nullopt; }},
        {"pkdpl", Matching::Beginning, "pkd", {"typ", "kod", "nazwa"},
            [](Values v) { return v[0] == u"2" ? byText(v[1] + QStringLiteral(" - ") + v[2], v[1]) : std::nullopt; }},
        {"waluta", Matching::Beginning, "cur", {"kod", "kraj", "nazwa", "ue"},
            [](Values v) {
                // The country comes first because typed text is matched from the beginning:
                // {"EUR", "Niemcy", "euro", "T"} shows "Niemcy (EUR - euro)" and is found by
                // typing the country. Countries that share a currency give several rows with the
                // same code.
                return byText(v[1] + QStringLiteral(" (") + v[0] + QStringLiteral(" - ") + v[2] + ')', v[0]);
            }},
        {"walutaue", Matching::Beginning, "cur", {"kod", "kraj", "nazwa", "ue"},
            [](Values v) {
                return v[3] == u"T"
                    ? byText(v[1] + QStringLiteral(" (") + v[0] + QStringLiteral(" - ") + v[2] + ')', v[0])
                    : std::nullopt;
            }},
        {"languages", Matching::Beginning, "lan", {"kod", "nazwa"},
            [](Values v) { return byText(v[1] + QStringLiteral(" (") + v[0] + ')', v[0]); }},
        {"kodytowarow", Matching::Beginning, "tow", {"typ", "kod", "nazwa"},
            [](Values v) { return v[0] == u"1" ? byText(v[1] + QStringLiteral(" - ") + v[2], v[1]) : std::nullopt; }},
        {"podkodytowarow", Matching::Beginning, "tow", {"typ", "kod", "nazwa"},
            [](Values v) { return v[0] == u"2" ? byText(v[1] + QStringLiteral(" - ") + v[2], v[1]) : std::nullopt; }},
        {"statki", Matching::None, {}, {}, {},
            {{"1 - przedsiębiorca uprawia żeglugę statkiem i posiada Dokument Zgodności", {}, "1"},
                {"2 - przedsiębiorca jest właścicielem statku, ale nie uprawia żeglugi", {}, "2"},
                {"3 - przedsiębiorca zarządza cudzym statkiem i posiada Dokument Zgodności", {}, "3"}}},
        {"rodzvat", Matching::None, {}, {}, {}, {{"Podstawowa", {}, "STANDARD"}, {"Obniżona", {}, "REDUCED"}}},
    };
    return lists;
}

// The name must match exactly, case included. An unknown name gives null, which otherList() turns
// into an error.
const ListDefinition* definition(const QString& name)
{
    for (const ListDefinition& list : definitions())
        if (list.name == name)
            return &list;
    return nullptr;
}

} // namespace

DictionaryLists::DictionaryLists(store::SuppliedTables tables)
    : tables_(std::move(tables))
{
}

DictionaryLists::~DictionaryLists() = default;

void DictionaryLists::loadRows() const
{
    if (loaded_)
        return;
    countries_ = tables_.countries();
    offices_ = tables_.taxOffices();
    municipalities_ = tables_.municipalities();
    // Set last, so that when reading a table throws, the next call reads them all again instead of
    // working on half-filled rows.
    loaded_ = true;
}

PickListKind DictionaryLists::list(const QString& name)
{
    // This map decides both which names are built here and how their typed text is matched. A name
    // added to it also needs a branch below, or it is filled with countries.
    static const std::map<QString, Matching> matchings{{"usk", Matching::Beginning}, {"usknacz", Matching::Beginning},
        {"kra", Matching::Order}, {"krawyd", Matching::Beginning}, {"gmi", Matching::Beginning}};
    const auto matching = matchings.find(name);
    if (matching == matchings.end())
        return otherList(name);
    // A new name gets an empty pointer here. If loadRows() throws, the pointer stays empty and the
    // next request tries again.
    auto& model = models_[name];
    if (!model) {
        loadRows();
        model = std::make_unique<QStandardItemModel>();
        // Rows in the tables' stored order: the lists show them so.
        if (name == u"usk" || name == u"usknacz") {
            // Both office lists are compared by town and store the office code; they differ only
            // in showing the office's name or its head.
            for (const store::TaxOffice& office : offices_)
                model->appendRow(row(name == u"usk" ? office.nazwa : office.naczelnik, office.miasto, office.kod));
        } else if (name == u"gmi") {
            for (const store::Municipality& place : municipalities_) {
                // Name "Lipno" with code "123" shows as "Lipno, 123", which tells places of the
                // same name apart.
                const QString shown = place.nazwa + QStringLiteral(", ") + place.kod;
                model->appendRow(row(shown, shown, place.kod));
            }
        } else {
            for (const store::Country& country : countries_)
                if (name == u"kra" || country.kod != u"PL")
                    model->appendRow(row(country.nazwa, country.nazwa, country.kod));
        }
    }
    // The model stays owned by models_; callers only borrow the pointer and must not delete it.
    return {model.get(), matching->second};
}

PickListKind DictionaryLists::otherList(const QString& name)
{
    // Looked up before models_ is touched, so an unknown name leaves no empty entry behind.
    const ListDefinition* list = definition(name);
    if (!list)
        throw Error(QStringLiteral("Nieznany słownik: ") + name);
    auto& model = models_[name];
    if (!model) {
        // Filled apart and moved into models_ only when complete, so a failed read of the table
        // never leaves a partial list to be reused.
        auto rows = std::make_unique<QStandardItemModel>();
        std::vector<ListRow> offered = list->fixed;
        // Lists of fixed rows have neither a table nor an offer function, and calling an empty
        // std::function would throw.
        if (!list->table.isEmpty())
            for (const QStringList& record : tables_.dictionary(list->table, list->columns))
                if (std::optional<ListRow> offer = list->offer(record))
                    offered.push_back(*offer);
        for (const ListRow& each : offered)
            rows->appendRow(row(each.shown, each.compared, each.code));
        model = std::move(rows);
    }
    return {model.get(), list->matching};
}

// An unknown dictionary or code gives an empty string. An unknown column is not an error: it falls
// back to the row's nazwa.
QString DictionaryLists::find(const QString& dictionary, const QString& code, const QString& column) const
{
    loadRows();
    if (dictionary == u"kra") {
        for (const store::Country& country : countries_)
            if (country.kod == code)
                return column == u"kod_ue" ? country.kodUe : column == u"kod" ? country.kod : country.nazwa;
    } else if (dictionary == u"usk") {
        for (const store::TaxOffice& office : offices_)
            if (office.kod == code)
                return column == u"naczelnik" ? office.naczelnik
                    : column == u"miasto"     ? office.miasto
                    : column == u"kod"        ? office.kod
                                              : office.nazwa;
    } else if (dictionary == u"gmi") {
        for (const store::Municipality& place : municipalities_)
            if (place.kod == code)
                return column == u"kod" ? place.kod : place.nazwa;
    }
    return {};
}

// For "kra" a column other than "nazwa" matches nothing, while for "usk" a column other than
// "naczelnik" is treated as "nazwa". Where several rows carry the same text, the first in stored
// order wins.
QString DictionaryLists::codeOf(const QString& dictionary, const QString& column, const QString& text) const
{
    loadRows();
    if (dictionary == u"kra") {
        for (const store::Country& country : countries_)
            if (column == u"nazwa" && country.nazwa == text)
                return country.kod;
    } else if (dictionary == u"usk") {
        for (const store::TaxOffice& office : offices_)
            if ((column == u"naczelnik" ? office.naczelnik : office.nazwa) == text)
                return office.kod;
    }
    return {};
}

} // namespace tarvo::app
