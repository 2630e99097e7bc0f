// A fresh data folder with the supplied tables, the panels' workspace over it, and the answers a person would give.
#pragma once

#include "app/panels/workspace.h"
#include "store/folder/folder_store.h"

#include "../ui/preset_answers.h"

#include <QTemporaryDir>

#include <memory>

namespace tarvo::test {

class PanelTest : public testing::Test {
protected:
    PanelTest();
    ~PanelTest() override;

    /// As after a restart: the store is opened again from its folder.
    void reopen();
    app::Workspace& workspace() { return *workspace_; }
    store::Store& store() { return *store_; }

    int addCompany(const QString& firma, const QString& grupa = {}, const QString& info = {});
    int addDeclaration(std::optional<int> firid, const QString& okres, int sendstat = 1,
        const QString& grupa = QStringLiteral("CIT"), const QString& typ = QStringLiteral("CIT-8"));

    /// The next message, question or error box: its headline must be this; it is closed, answered yes or no.
    static void expectMessage(PresetAnswers& answers, const QString& title, const QString& description = {});
    static void expectQuestion(PresetAnswers& answers, const QString& title, bool yes);
    static void expectError(PresetAnswers& answers, const QString& title, const QString& details = {});

    /// Lets windows released by code go.
    static void settle();

private:
    /// A dialog that no test awaits fails the test instead of waiting for a person.
    PresetAnswers unexpected_;
    QTemporaryDir folder_;
    std::unique_ptr<store::Store> store_;
    std::unique_ptr<app::Workspace> workspace_;
};

} // namespace tarvo::test
