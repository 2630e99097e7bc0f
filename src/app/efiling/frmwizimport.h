// The import wizard: declarations in the Ministry's XML read from files, each stored through the window of its form
// and handed over for sending when it has no error, so that the sending panel lists it.
#pragma once

#include "app/efiling/batch_wizard.h"
#include "app/panels/workspace.h"
#include "efiling/runreport.h"

#include <QListWidget>

namespace tarvo::app {

class FrmWizImport : public BatchWizard {
    Q_OBJECT

public:
    explicit FrmWizImport(EfilingContext& context, QWidget* parent = nullptr);

    /// Adds the files to the list, each once; without any, asks the user for them.
    void addFiles(const QStringList& files = {});
    /// Takes the current file off the list.
    void removeFile();
    QStringList files() const;
    void showPage(int page) override;
    void next() override;
    void prev() override;
    /// The run's report, a file a block, lines ending with CR LF.
    QString report() const override;

    int docSelected() const { return docSelected_; }
    /// Stored and handed over for sending.
    int docImported() const { return docImported_; }
    int docError() const { return docError_; }
    /// The keys of the declarations that the last run stored, in the order of the files.
    const QList<int>& stored() const { return stored_; }

protected:
    QString stopQuestion() const override { return QStringLiteral("Czy chcesz przerwać wczytywanie deklaracji?"); }

private:
    void importAll();
    /// One file: checked against its schema, stored, handed over; the text says what became of it.
    QString importOne(const QString& file);

    QListWidget* files_;
    QLabel* toImport_;
    QLabel* summarySelected_;
    QLabel* summaryImported_;
    QLabel* summaryErrors_;
    QList<efiling::ImportRow> outcomes_;
    QList<int> stored_;
    int docSelected_ = 0;
    int docImported_ = 0;
    int docError_ = 0;
};

/// Reads the Ministry XML file into a new declaration of the window of the form that it holds and stores it; returns
/// its key. Raises what failed, and nothing is stored then.
int storeThroughWindow(DeclarationWindows& windows, const store::SuppliedTables& supplied, const QString& file);

} // namespace tarvo::app
