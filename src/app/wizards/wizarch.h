// The archive wizards: chosen declarations with their companies and receipts written to an archive file, and the
// declarations of an archive file added to the open data without doubling or overwriting what it holds.
#pragma once

#include "app/wizards/archive.h"
#include "app/wizards/list_run_wizard.h"

#include <QLineEdit>

namespace tarvo::app {

class WizArchExp : public ListRunWizard {
    Q_OBJECT

public:
    explicit WizArchExp(const Workspace& workspace, QWidget* parent = nullptr);

    /// Lists every declaration of the company key as the declarations list takes it ("*" for all), all chosen.
    bool requery(const QString& firid = QStringLiteral("*"));
    /// The archive file to write.
    QLineEdit* fileBox() const { return file_; }
    void chooseFile();

protected:
    bool prepare() override;
    void runOne(RunListRow& row) override;
    void finish() override;

private:
    QLineEdit* file_;
    QList<int> archived_;
};

class WizArchImp : public ListRunWizard {
    Q_OBJECT

public:
    explicit WizArchImp(const Workspace& workspace, QWidget* parent = nullptr);

    /// Empties the list until an archive is read.
    void requery() override;
    /// Reads the archive and lists its declarations, all chosen; false when it could not, which the user was told.
    bool openArchive(const QString& path);
    void chooseFile();
    QLineEdit* fileBox() const { return file_; }
    int companiesAdded() const { return companiesAdded_; }

protected:
    bool prepare() override;
    void runOne(RunListRow& row) override;

private:
    QLineEdit* file_;
    ArchiveContents contents_;
    std::unique_ptr<ArchiveImport> import_;
    int companiesAdded_ = 0;
};

} // namespace tarvo::app
