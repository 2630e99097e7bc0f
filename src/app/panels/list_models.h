// The rows of the declarations and companies lists as their grids show them, with the texts of states and periods.
#pragma once

#include "store/records.h"
#include "store/store.h"

#include <QAbstractTableModel>
#include <QHash>

#include <vector>

namespace tarvo::app {

/// "do wysłania", "wysłana", … for the send state and signature type; empty for a state of no text.
QString sendStateText(std::optional<int> sendstat, const std::optional<QString>& sigtype);
/// "poprawna", "zawiera błędy", "niezweryfikowana", "-" for none.
QString validationText(const std::optional<QString>& valid);
/// A month key as YYYY-MM, a year as it stands.
QString periodText(const std::optional<QString>& okres);
/// "CIT-8 (21)".
QString formText(const QString& typ, const QString& wer);

class DeclarationRows : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { firma, formularz, okres, opis, weryfikacja, wysylka, dataPrzyjecia, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<store::DeclarationListRow> rows);
    const std::vector<store::DeclarationListRow>& rows() const { return rows_; }
    /// The source row of the declaration; -1 when it is not listed.
    int rowOf(int frmid) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<store::DeclarationListRow> rows_;
    QHash<int, int> byKey_;
};

/// The companies with their tax number and town, which only the company XML holds: those are read for a row when it
/// is first shown, so that a long register lists at once.
class CompanyRows : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { firma, nazwa, nip, miasto, columnCount_ };

    explicit CompanyRows(store::Store& store, QObject* parent = nullptr);

    void setRows(std::vector<store::CompanyListRow> rows);
    const std::vector<store::CompanyListRow>& rows() const { return rows_; }
    int rowOf(int firid) const;
    /// The tax number and town of the row; raises when its company XML cannot be read.
    std::pair<QString, QString> nipAndTown(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    store::Store& store_;
    std::vector<store::CompanyListRow> rows_;
    QHash<int, int> byKey_;
    mutable QHash<int, std::pair<QString, QString>> details_;
};

} // namespace tarvo::app
