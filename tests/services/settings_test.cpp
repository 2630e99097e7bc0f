/*
 * Checks how the settings of the services are loaded from the options of the main window, and what
 * they hold when nothing is set. The tests write options through one Options object and read them
 * back through the static load() functions, so the option store is shared state that has to be
 * cleared after each test.
 */
#include "support/testing.h"

#include "core/options.h"
#include "services/qsmsgsender.h"
#include "services/settings.h"

namespace tarvo::services {
namespace {

class SettingsTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The first test expects unset options, so it would depend on the order of the tests
        // without this. An option that a new test sets has to be added to the list.
        for (const char* name : {AppServicesSettings::addressOption, AppServicesSettings::updateKeyOption,
                 VatUeSettings::addressOption, GeocodingSettings::addressOption, GeocodingSettings::keyOption})
            main.set(QString::fromLatin1(name), {});
    }

    const Options main{QStringLiteral("mainform")};
};

TEST_F(SettingsTest, TheMakersServicesHaveNoAddressUntilSetThePublicOnesTheirOwn)
{
    EXPECT_TRUE(AppServicesSettings::load().address.isEmpty());
    EXPECT_TRUE(AppServicesSettings::load().updateKey.isEmpty());
    EXPECT_EQ(VatUeSettings::load().address, QUrl(QString::fromLatin1(VatUeSettings::defaultAddress)));
    EXPECT_EQ(GeocodingSettings::load().address, QUrl(QString::fromLatin1(GeocodingSettings::defaultAddress)));
    EXPECT_TRUE(GeocodingSettings::load().key.isEmpty());
}

// load() reads the options afresh, so a change shows at the next call. The update key comes back
// as bytes, the addresses as URLs.
TEST_F(SettingsTest, TheOptionsOfTheMainWindowSetThem)
{
    main.set(QString::fromLatin1(AppServicesSettings::addressOption), QStringLiteral("https://uslugi.example/app/"));
    main.set(QString::fromLatin1(AppServicesSettings::updateKeyOption), QStringLiteral("PEM"));
    main.set(QString::fromLatin1(VatUeSettings::addressOption), QStringLiteral("https://vies.example/"));
    main.set(QString::fromLatin1(GeocodingSettings::keyOption), QStringLiteral("klucz"));

    EXPECT_EQ(AppServicesSettings::load().address, QUrl(QStringLiteral("https://uslugi.example/app/")));
    EXPECT_EQ(AppServicesSettings::load().updateKey, "PEM");
    EXPECT_EQ(VatUeSettings::load().address, QUrl(QStringLiteral("https://vies.example/")));
    EXPECT_EQ(GeocodingSettings::load().key, QStringLiteral("klucz"));
}

TEST_F(SettingsTest, AServiceObjectTakesTheSettingsWhenItIsCreated)
{
    // Set before the sender is created, because its constructor is what reads the settings.
    main.set(QString::fromLatin1(AppServicesSettings::addressOption), QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_EQ(QsMsgSender().settings().address, QUrl(QStringLiteral("http://127.0.0.1:1/")));
}

} // namespace
} // namespace tarvo::services
