#include "support/testing.h"

#include "makerservice.h"
#include "services/qserrorlog.h"

#include "core/clock.h"

namespace tarvo::services {
namespace {

using test::formFields;

TEST(QsErrorLog, SendsTheEventWithItsTimeAndWhoReportsIt)
{
    test::MakerService service;
    const FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    QsErrorLog log(ErrorLogSettings{service.server.url(QStringLiteral("/errorlog"))});
    log.setAppName(QStringLiteral("tarvo"));
    log.setAppVersion(QStringLiteral("5.2.8"));
    log.logEvent(QStringLiteral("Nie można otworzyć danych"), 1705, QStringLiteral("a + b & c"));

    ASSERT_EQ(service.server.requests().size(), 1);
    EXPECT_EQ(service.server.requests()[0].url().path(), QStringLiteral("/errorlog/LogError"));
    const auto fields = formFields(service.server.requests()[0].body);
    EXPECT_EQ(fields.value(QStringLiteral("time")), QStringLiteral("2024-03-05T14:30:15"));
    EXPECT_EQ(fields.value(QStringLiteral("number")), QStringLiteral("1705"));
    EXPECT_EQ(fields.value(QStringLiteral("text")), QStringLiteral("Nie można otworzyć danych"));
    EXPECT_EQ(fields.value(QStringLiteral("data")), QStringLiteral("a + b & c"));
    EXPECT_EQ(fields.value(QStringLiteral("appName")), QStringLiteral("tarvo"));
    EXPECT_EQ(fields.value(QStringLiteral("appVersion")), QStringLiteral("5.2.8"));
    EXPECT_FALSE(fields.value(QStringLiteral("computerName")).isEmpty());
    EXPECT_TRUE(fields.contains(QStringLiteral("userName")));
}

TEST(QsErrorLog, NothingThatGoesWrongReachesTheCaller)
{
    QsErrorLog unset(ErrorLogSettings{});
    unset.logEvent(QStringLiteral("a"), 1, QStringLiteral("b"));

    test::MakerService service;
    service.fault = test::Answer{.status = 500, .reason = "Internal Server Error"};
    QsErrorLog failing(ErrorLogSettings{service.server.url(QStringLiteral("/errorlog"))});
    failing.logEvent(QStringLiteral("a"), 1, QStringLiteral("b"));
    EXPECT_EQ(service.server.requests().size(), 1);

    QsErrorLog nowhere(ErrorLogSettings{QUrl(QStringLiteral("http://127.0.0.1:1/errorlog"))});
    nowhere.logEvent(QStringLiteral("a"), 1, QStringLiteral("b"));
}

} // namespace
} // namespace tarvo::services
