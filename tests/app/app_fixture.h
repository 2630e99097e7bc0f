// A main window on fresh options and folders, with stand-ins for the keyring and the certificates.
#pragma once

#include "app/data/dlgconfig.h"
#include "app/main/mainwindow.h"
#include "app/main/standard_panels.h"
#include "core/options.h"
#include "ui/preset_answers.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvo::test {

class StandInCertificates : public app::SigningCertificates {
public:
    QString summary(const QString& hash) override
    {
        if (hash != u"AB12")
            throw Error(QStringLiteral("Certyfikat nie znaleziony."));
        return QStringLiteral("Jan Kowalski\rważny do 2030-01-01");
    }
    QString choose(bool qualifiedOnly) override
    {
        askedQualified = qualifiedOnly;
        return QStringLiteral("AB12");
    }
    void display(const QString& hash) override { displayed = hash; }

    bool askedQualified = false;
    QString displayed;
};

/// Every text that the dialog's labels show, joined.
inline QString saidIn(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    return texts.join(u'\n');
}

/// Chooses the path in a folder or file picker.
inline PresetAnswers::Answer pick(const QString& path)
{
    return [path](QDialog& dialog) {
        auto& picker = dynamic_cast<QFileDialog&>(dialog);
        picker.selectFile(path);
        dialog.accept();
    };
}

/// Expects the dialog to say the text, then presses the button.
inline PresetAnswers::Answer sayingThen(const QString& text, const QString& button)
{
    return [text, button](QDialog& dialog) {
        EXPECT_THAT(saidIn(dialog).toStdString(), testing::HasSubstr(text.toStdString()));
        PresetAnswers::pressButton(dialog, button);
    };
}

class AppTest : public testing::Test {
protected:
    AppTest() { QSettings(QString::fromLatin1(optionsOrganization), optionsApplication()).clear(); }

    ~AppTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    app::MainWindowServices services()
    {
        app::MainWindowServices given;
        given.secrets = std::make_unique<app::MemorySecrets>();
        given.certificates = std::make_unique<StandInCertificates>();
        given.drivers = [] { return QStringList{QStringLiteral("ODBC Driver 17 for SQL Server")}; };
        given.suppliedFolder = folders.filePath(QStringLiteral("dane"));
        given.panels = app::standardPanels();
        return given;
    }

    /// The window made and started, as the entry program does.
    app::MainWindow* start() { return ui::QsForm::create<app::MainWindow>(services()); }

    static void setOption(const QString& name, const QString& value) { Options("mainform").set(name, value); }
    static QString option(const QString& name) { return Options("mainform").get(name); }

    QString folder(const QString& name) const { return folders.filePath(name); }

    QTemporaryDir folders;
};

} // namespace tarvo::test
