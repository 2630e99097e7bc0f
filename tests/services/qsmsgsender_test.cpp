#include "support/testing.h"

#include "makerservice.h"
#include "services/qsmsgsender.h"

namespace tarvo::services {
namespace {

using test::formFields;

TEST(QsMsgSender, SendsTheKindTheIdentityAndTheDataUnchanged)
{
    test::MakerService service;
    QsMsgSender sender(service.settings());
    sender.setAppName(QStringLiteral("tarvo"));
    sender.setAppVersion(QStringLiteral("5.2.8"));
    sender.setAppInstallId(QStringLiteral("123456789"));
    sender.connect();

    const QString details = QStringLiteral("Błąd 1 + 2 & 3 = ?\r\nDataOpen(): Bład podczas otwierania danych.");
    EXPECT_EQ(sender.sendError(QStringLiteral("Wystąpił błąd"), details), QStringLiteral("przyjęto"));
    EXPECT_EQ(sender.sendMessage(QStringLiteral("Pytanie"), QStringLiteral("Treść")), QStringLiteral("przyjęto"));

    ASSERT_EQ(service.server.requests().size(), 2);
    const auto error = formFields(service.server.requests()[0].body);
    EXPECT_EQ(service.server.requests()[0].method, "POST");
    EXPECT_EQ(service.server.requests()[0].url().path(), QStringLiteral("/appservices/LogMessage"));
    EXPECT_EQ(error.value(QStringLiteral("appName")), QStringLiteral("tarvo"));
    EXPECT_EQ(error.value(QStringLiteral("appVersion")), QStringLiteral("5.2.8"));
    EXPECT_EQ(error.value(QStringLiteral("appInstallId")), QStringLiteral("123456789"));
    EXPECT_EQ(error.value(QStringLiteral("kind")), QStringLiteral("ERROR"));
    EXPECT_EQ(error.value(QStringLiteral("text")), QStringLiteral("Wystąpił błąd"));
    EXPECT_EQ(error.value(QStringLiteral("data")), details);
    const auto message = formFields(service.server.requests()[1].body);
    EXPECT_EQ(message.value(QStringLiteral("kind")), QStringLiteral("MESSAGE"));
    EXPECT_EQ(message.value(QStringLiteral("text")), QStringLiteral("Pytanie"));
    EXPECT_EQ(message.value(QStringLiteral("data")), QStringLiteral("Treść"));
}

TEST(QsMsgSender, FailuresCarryTheOperationsName)
{
    test::MakerService service;
    QsMsgSender sender(service.settings());

    service.fault = test::Answer{
        .status = 400, .reason = "Bad Request", .body = "<Fault><Message>Nieznana aplikacja.</Message></Fault>"};
    EXPECT_ERROR(sender.sendError({}, {}), "SendError(): Nieznana aplikacja.");
    service.fault = test::Answer{.status = 502, .reason = "Bad Gateway", .contentType = "text/html", .body = "<html>"};
    EXPECT_ERROR(sender.sendMessage({}, {}), "SendMessage(): HTTP Error 502 - Bad Gateway");
    // A server that says "OK" with anything but the answer has not taken the message.
    service.fault = test::Answer{.body = "<html><body>Witamy</body></html>"};
    EXPECT_ERROR(sender.sendMessage({}, {}), "SendMessage(): Nieprawidłowa odpowiedź serwera usług na LogMessage.");
    service.fault = test::Answer{.body = ""};
    EXPECT_ERROR(sender.sendMessage({}, {}), "SendMessage(): Nieprawidłowa odpowiedź serwera usług na LogMessage.");
}

TEST(QsMsgSender, UnconfiguredItSendsNothing)
{
    QsMsgSender sender(AppServicesSettings{});
    EXPECT_ERROR(sender.sendError(QStringLiteral("a"), QStringLiteral("b")),
        "SendError(): Adres usług aplikacji nie jest ustawiony.");
    EXPECT_ERROR(sender.sendMessage(QStringLiteral("a"), QStringLiteral("b")),
        "SendMessage(): Adres usług aplikacji nie jest ustawiony.");
}

TEST(QsMsgSender, TheMainWindowsIdentityWinsWhereItHoldsText)
{
    test::MakerService service;
    QsMsgSender sender(service.settings());
    sender.setAppName(QStringLiteral("własna"));
    sender.setAppVersion(QStringLiteral("1.0"));
    {
        const MainWindowIdentity main([] { return AppIdentity{QStringLiteral("tarvo"), QStringLiteral("5.2.8"), {}}; });
        EXPECT_EQ(sender.appName(), QStringLiteral("tarvo"));
        EXPECT_EQ(sender.appVersion(), QStringLiteral("5.2.8"));
        EXPECT_EQ(sender.appInstallId(), QString());
        sender.setAppInstallId(QStringLiteral("id"));
        EXPECT_EQ(sender.appInstallId(), QStringLiteral("id"));
    }
    EXPECT_EQ(sender.appName(), QStringLiteral("własna"));
}

} // namespace
} // namespace tarvo::services
