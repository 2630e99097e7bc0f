/*
 * Turns stored declarations and companies into the cells that a grid shows and sorts by. Each
 * model keeps its rows in a vector beside a hash from record key to position, and setRows replaces
 * both within one model reset. Under the sort role the form and period columns of declarations
 * give raw values instead of formatted text. For companies, the tax number and town come from the
 * store on demand and are cached until the next setRows.
 */
#include "app/panels/list_models.h"

#include "efiling/sendroad.h"

#include "core/error.h"
#include "ui/grid_rows.h"
#include "xml/qsxml.h"

namespace tarvo::app {

// A missing state goes on as -1 and a missing signature type as an empty string. The efiling
// qualifier is essential: without it the call would find this function again, since both arguments
// convert to optionals, and recurse without end.
QString sendStateText(std::optional<int> sendstat, const std::optional<QString>& sigtype)
{
    return efiling::sendStateText(sendstat.value_or(-1), sigtype.value_or(QString()).trimmed());
}

// No value gives a dash, while a value that is blank or an unknown code gives an empty text, so
// the two cases look different in the list.
QString validationText(const std::optional<QString>& valid)
{
    if (!valid)
        return QStringLiteral("-");
    const QString state = valid->trimmed();
    if (state == u"O")
        return QStringLiteral("poprawna");
    if (state == u"E")
        return QStringLiteral("zawiera błędy");
    if (state == u"?")
        return QStringLiteral("niezweryfikowana");
    return {};
}

QString periodText(const std::optional<QString>& okres)
{
    // "202403" becomes "2024-03" and "2024" stays as it is; a missing period gives an empty text.
    // The characters after the fourth are not checked to be a month.
    const QString key = okres.value_or(QString()).trimmed();
    return key.size() > 4 ? key.left(4) + u'-' + key.mid(4) : key;
}

QString formText(const QString& typ, const QString& wer)
{
    return typ.trimmed() + QStringLiteral(" (") + wer.trimmed() + u')';
}

// The positions in byKey_ are valid only for the present order of rows_, so the two must change
// together. If a key occurred twice, the later row would win.
void DeclarationRows::setRows(std::vector<store::DeclarationListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    byKey_.clear();
    byKey_.reserve(qsizetype(rows_.size()));
    for (size_t row = 0; row < rows_.size(); ++row)
        byKey_.insert(rows_[row].frmid, int(row));
    endResetModel();
}

int DeclarationRows::rowOf(int frmid) const
{
    return byKey_.value(frmid, -1);
}

int DeclarationRows::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent must report no rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int DeclarationRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant DeclarationRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != ui::SortRole))
        return {};
    const store::DeclarationListRow& row = rows_[size_t(index.row())];
    const bool sorting = role == ui::SortRole;
    switch (index.column()) {
    case firma:
        return row.firma;
    case formularz:
        return sorting ? QVariant(row.typ + row.wer) : QVariant(formText(row.typ, row.wer));
    case okres:
        return sorting ? QVariant(row.okres.value_or(QString())) : QVariant(periodText(row.okres));
    case opis:
        return row.opis;
    case weryfikacja:
        // Display and sorting get the same text here, so the column sorts by the wording and not
        // by the stored code. The same holds for the send state below.
        return validationText(row.valid);
    case wysylka:
        return sendStateText(row.sendstat, row.sigtype);
    case dataPrzyjecia:
        return row.recvdate ? QVariant(*row.recvdate) : QVariant();
    default:
        return {};
    }
}

QVariant DeclarationRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions follow the order of the Column enum. A new column needs its caption at the same
    // position, because the bounds check uses columnCount_ and not the length of this array.
    static const char* const captions[] = {
        "Firma", "Formularz", "Okres", "Opis", "Weryfikacja", "Wysyłka", "Data przyjęcia"};
    return section >= 0 && section < columnCount_ ? QString::fromUtf8(captions[section]) : QVariant();
}

CompanyRows::CompanyRows(store::Store& store, QObject* parent)
    : QAbstractTableModel(parent)
    , store_(store)
{
}

void CompanyRows::setRows(std::vector<store::CompanyListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    byKey_.clear();
    // Dropping the cached details makes an edited tax number or town appear after the list is
    // loaded again; until then the old ones are shown.
    details_.clear();
    for (size_t row = 0; row < rows_.size(); ++row)
        byKey_.insert(rows_[row].firid, int(row));
    endResetModel();
}

int CompanyRows::rowOf(int firid) const
{
    return byKey_.value(firid, -1);
}

// The row must exist, as it is not checked. The cache is keyed by firid, so the two columns of a
// row share one read of the store. An Error leaves before the insert, so a company that failed is
// not cached and is tried again at the next request.
std::pair<QString, QString> CompanyRows::nipAndTown(int row) const
{
    const int firid = rows_[size_t(row)].firid;
    if (const auto found = details_.constFind(firid); found != details_.cend())
        return *found;
    const QString info = store_.company(firid).info;
    std::pair<QString, QString> details;
    // A company with a blank document gets a pair of empty texts, which is cached like the others.
    if (!info.trimmed().isEmpty()) {
        QsXml xml;
        xml.loadXml(info);
        details = {xml.getNodeText(QStringLiteral("/FIRMA/DANE/NIP")).text().trimmed().left(15),
            xml.getNodeText(QStringLiteral("/FIRMA/DANE/MIEJSCOWOSC")).text().trimmed().left(60)};
    }
    details_.insert(firid, details);
    return details;
}

int CompanyRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int CompanyRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant CompanyRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != ui::SortRole))
        return {};
    const store::CompanyListRow& row = rows_[size_t(index.row())];
    switch (index.column()) {
    case firma:
        return row.firma;
    case nazwa:
        return row.nazwa;
    // Sort requests come here too, so sorting by either column reads every company not yet cached.
    // The Error is caught because Qt calls data() from its own code, which exceptions must not
    // pass through.
    case nip:
    case miasto:
        try {
            const auto [number, town] = nipAndTown(index.row());
            return index.column() == nip ? number : town;
        } catch (const Error&) {
            // A document that cannot be read shows nothing here; opening the company names the fault.
            return QString();
        }
    default:
        return {};
    }
}

QVariant CompanyRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const captions[] = {"Firma", "Nazwa", "NIP", "Miejscowość"};
    return section >= 0 && section < columnCount_ ? QString::fromUtf8(captions[section]) : QVariant();
}

} // namespace tarvo::app
