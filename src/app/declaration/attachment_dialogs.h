// The attachment dialogs of a declaration window: the choice of a kind to add, and the manager of the sheets present.
#pragma once

#include "declaration/declaration.h"
#include "ui/qsdialog.h"

#include <QListWidget>
#include <QPushButton>

namespace tarvo::app {

/// `dlgZalaczniki`: the kinds by name, the first chosen, so that OK at once takes it.
class DlgZalaczniki : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgZalaczniki(QWidget* parent = nullptr);

    /// Rows of name and kind key, in the order given.
    void setTypeList(const std::vector<std::pair<QString, QString>>& kinds);
    /// The key of the kind chosen; empty when none is.
    QString selectedType() const;

private:
    QListWidget* list_;
};

/// What the manager does through the window it was opened on.
class AttachmentManagerHost {
public:
    virtual ~AttachmentManagerHost() = default;
    virtual std::vector<declaration::SheetInfo> sheetList() const = 0;
    virtual QString activeDok() const = 0;
    virtual void showDok(const QString& dokid) = 0;
    virtual bool addZal(const QString& kind = {}) = 0;
    virtual bool deleteZal(const QString& dokid) = 0;
    virtual bool canAddZal() const = 0;
    virtual bool canDeleteZal() const = 0;
};

/// `dlgZalManager`: "Wyświetl" shows the sheet chosen and closes; "Usuń" and "Dodaj" keep it open on the renewed list.
class DlgZalManager : public ui::QsDialog {
    Q_OBJECT

public:
    explicit DlgZalManager(AttachmentManagerHost& window, QWidget* parent = nullptr);

    /// The key of the sheet chosen; empty when none is.
    QString selected() const;
    void setDocList();
    void refreshButtons();

private:
    void showDoc();
    void addDoc();
    void delDoc();

    AttachmentManagerHost& window_;
    QListWidget* list_;
    QPushButton* show_;
    QPushButton* delete_;
    QPushButton* add_;
};

} // namespace tarvo::app
