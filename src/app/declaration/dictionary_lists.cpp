#include "app/declaration/dictionary_lists.h"

#include "core/error.h"

namespace tarvo::app {
namespace {

QList<QStandardItem*> row(const QString& shown, const QString& compared, const QString& code)
{
    return {new QStandardItem(shown), new QStandardItem(compared), new QStandardItem(code)};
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
    loaded_ = true;
}

PickListKind DictionaryLists::list(const QString& name)
{
    static const std::map<QString, Matching> matchings{{"usk", Matching::Beginning}, {"usknacz", Matching::Beginning},
        {"kra", Matching::Order}, {"krawyd", Matching::Beginning}, {"gmi", Matching::Beginning}};
    const auto matching = matchings.find(name);
    if (matching == matchings.end())
        throw Error(QStringLiteral("Nieznany słownik: ") + name);
    auto& model = models_[name];
    if (!model) {
        loadRows();
        model = std::make_unique<QStandardItemModel>();
        // Rows in the tables' stored order: the lists show them so.
        if (name == u"usk" || name == u"usknacz") {
            for (const store::TaxOffice& office : offices_)
                model->appendRow(row(name == u"usk" ? office.nazwa : office.naczelnik, office.miasto, office.kod));
        } else if (name == u"gmi") {
            for (const store::Municipality& place : municipalities_) {
                const QString shown = place.nazwa + QStringLiteral(", ") + place.kod;
                model->appendRow(row(shown, shown, place.kod));
            }
        } else {
            for (const store::Country& country : countries_)
                if (name == u"kra" || country.kod != u"PL")
                    model->appendRow(row(country.nazwa, country.nazwa, country.kod));
        }
    }
    return {model.get(), matching->second};
}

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

} // namespace tarvo::app
