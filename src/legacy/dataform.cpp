// Every computed box is recomputed in dependency order after any change, which gives what recomputing only the
// boxes that depend on the change gives, since the others do not move.
#include "legacy/dataform.h"

#include "core/error.h"

namespace tarvo::legacy {
namespace {

// These are exactly the boxes that recompute() assigns, and the two must stay in step. A computed
// box missing here would take a set value only to lose it in the recompute that follows.
const QStringList computedBoxes{QStringLiteral("p26"), QStringLiteral("p29"), QStringLiteral("p31"),
    QStringLiteral("p33"), QStringLiteral("p37"), QStringLiteral("p38"), QStringLiteral("p58"), QStringLiteral("p59"),
    QStringLiteral("p60"), QStringLiteral("p63"), QStringLiteral("p64"), QStringLiteral("p66"), QStringLiteral("p68")};

Decimal sum(std::initializer_list<Decimal> values)
{
    Decimal total;
    for (const Decimal& value : values)
        total += value;
    return total;
}

// Replaces a negative value by zero: -5 gives 0, 5 stays 5.
Decimal positive(const Decimal& value)
{
    return value > Decimal() ? value : Decimal();
}

} // namespace

// Every box gets its entry here, so the lookups in box(), setBox() and of() can treat a missing
// key as an error.
DataForm::DataForm()
{
    for (const QString& name : boxNames())
        boxes_[name] = Decimal();
}

const QStringList& DataForm::boxNames()
{
    static const QStringList names = [] {
        QStringList all;
        // 50 numbered boxes, p19 to p68; with the two lettered ones the list has 52 names.
        for (int box = 19; box <= 68; ++box)
            all.append(QStringLiteral("p%1").arg(box));
        all.append({QStringLiteral("p20a"), QStringLiteral("p21a")});
        return all;
    }();
    return names;
}

// Compares exactly, so the name must be in lower case; setBox() lowers it first.
bool DataForm::isComputed(const QString& box)
{
    return computedBoxes.contains(box);
}

Decimal DataForm::box(const QString& name) const
{
    const auto found = boxes_.find(name.toLower());
    if (found == boxes_.end())
        throw Error(QStringLiteral("DataForm(): Nieznane pole ") + name);
    return found->second;
}

void DataForm::setBox(const QString& name, const Decimal& value)
{
    const QString key = name.toLower();
    const auto found = boxes_.find(key);
    if (found == boxes_.end())
        throw Error(QStringLiteral("DataForm(): Nieznane pole ") + name);
    if (!isComputed(key))
        found->second = value;
    // Only an explicit 0 does this: in a new object p67 is 0 as well, yet the flag is 0.
    if (key == u"p67" && value.isZero())
        infoWniosek_ = 2;
    recompute();
}

// The map's [] would add an unknown name as a new box, so pass only names from boxNames(); of()
// throws instead.
Decimal& DataForm::at(const char* name)
{
    return boxes_[QString::fromLatin1(name)];
}

Decimal DataForm::of(const char* name) const
{
    return boxes_.at(QString::fromLatin1(name));
}

// The order matters: each line reads only input boxes or boxes already computed above it.
void DataForm::recompute()
{
    // p24 is a percentage of p25: 20 and 500 give 100.
    at("p26") = (of("p24") * of("p25") / 100).truncated();
    at("p29") = (of("p27") * of("p28") / 100).truncated();
    at("p31") = (of("p30") * 0.07_dec).truncated();
    at("p33") = (of("p32") * 0.22_dec).truncated();
    at("p37") = sum({of("p19"), of("p20"), of("p22"), of("p25"), of("p28"), of("p30"), of("p32"), of("p34")});
    at("p38") = sum({of("p26"), of("p29"), of("p31"), of("p33"), of("p35"), of("p36")});
    const Decimal p37 = of("p37");
    const Decimal p19 = of("p19");
    // Also keeps p37 = 0 away from the division below. With p48 + p56 = 100, p37 = 1000 and p19 =
    // 250, the last branch gives 100 * 750 / 1000 = 75. A negative p19 would push that ratio above
    // 1, so the sum is then taken whole.
    if (p37.isZero() || p37 == p19)
        at("p58") = Decimal();
    else if (p19 < Decimal())
        at("p58") = (of("p48") + of("p56")).truncated();
    else
        at("p58") = ((of("p48") + of("p56")) * (p37 - p19) / p37).truncated();
    // Without a share, p59 is p40 alone.
    const bool share = p37 > Decimal() && p37 != p19;
    at("p59") = of("p40")
        + (share ? sum({of("p39"), of("p42"), of("p46"), of("p50"), of("p54"), of("p57"), of("p58")}) : Decimal());
    // p60 and p64 are the two sides of one difference, so at most one is above zero: p38 = 500 and
    // p59 = 300 give p60 = 200 and p64 = 0.
    at("p60") = positive(of("p38") - of("p59"));
    at("p63") = of("p60") - of("p61") - of("p62");
    at("p64") = positive(of("p59") - of("p38"));
    at("p66") = of("p64") + of("p65");
    at("p68") = of("p66") - of("p67");
}

printing::TableCursor DataForm::getCursor(const QString& cursorName) const
{
    QStringList fields{QStringLiteral("info_okres"), QStringLiteral("info_us"), QStringLiteral("info_wniosek"),
        QStringLiteral("dane_rodzaj"), QStringLiteral("info_imie"), QStringLiteral("info_nazwisko"),
        QStringLiteral("info_data"), QStringLiteral("dane_nip"), QStringLiteral("dane_nazwa"),
        QStringLiteral("dane_kraj"), QStringLiteral("dane_wojewodztwo"), QStringLiteral("dane_powiat"),
        QStringLiteral("dane_gmina"), QStringLiteral("dane_ulica"), QStringLiteral("dane_miejscowosc"),
        QStringLiteral("dane_poczta"), QStringLiteral("dane_nrdomu"), QStringLiteral("dane_nrlokalu"),
        QStringLiteral("dane_kod")};
    QVariantList row(fields.size());
    // Index 2 is the place of info_wniosek in the list above; the two must move together.
    row[2] = infoWniosek_;
    // Name and value are appended in the same pass, which keeps columns and row aligned.
    for (const QString& name : boxNames()) {
        fields.append(name);
        row.append(QVariant::fromValue(boxes_.at(name)));
    }
    return printing::TableCursor(cursorName, fields, {row});
}

} // namespace tarvo::legacy
