// What the tests of the sending windows share: a folder store with declarations, the stand-in gateway with the test
// keys and SoftHSM card, and answers that check what each dialog says.
#pragma once

#include "app/efiling/context.h"
#include "store/store.h"
#include "support/gateway/standingateway.h"
#include "ui/preset_answers.h"

#include <QTemporaryDir>

#include <memory>

namespace tarvo::app::testing {

/// A folder store on a temporary folder, a stand-in gateway and the settings that reach both.
class Road {
public:
    Road();

    /// A CIT-8 declaration handed over for sending with the signature type; returns its key.
    int handOver(const QString& sigtype = QStringLiteral("Q"), const QString& opis = QStringLiteral("Zeznanie"));
    /// A new store object on the same folder, as after a restart.
    void reopen();

    store::Store& store() { return *store_; }
    EfilingContext& context() { return *context_; }
    test::StandInGateway& gateway() { return *gateway_; }
    store::Declaration declaration(int frmid) { return store_->declaration(frmid); }
    /// The thumbprint of the signer's certificate, which the SoftHSM card holds.
    static QString signerThumbprint();

private:
    void makeContext();

    QTemporaryDir folder_;
    QString source_;
    std::unique_ptr<test::StandInGateway> gateway_;
    std::unique_ptr<store::Store> store_;
    std::unique_ptr<EfilingContext> context_;
};

/// Answers a message box that says the text with "Zamknij".
test::PresetAnswers::Answer message(const QString& text);
/// Answers a question that asks the text with "Tak" or "Nie".
test::PresetAnswers::Answer answer(const QString& text, bool yes);
/// Closes an error box whose title is the text; its details go to the string when given.
test::PresetAnswers::Answer error(const QString& title, QString* details = nullptr);

} // namespace tarvo::app::testing
