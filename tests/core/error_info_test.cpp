/*
 * Checks how a thrown exception becomes a record of message, number, routine, line and call stack,
 * and how a function signature is cut down to its qualified name. Three nested routines end in a
 * throw of Error, raised() catches it as an exception pointer, and ErrorInfo::collect turns that
 * into the record.
 */
#include "support/testing.h"

#include "core/call_stack.h"
#include "core/clock.h"
#include "core/error_info.h"

#include <system_error>

namespace tarvo::stack_test {

// Named routines of external linkage, so that the stack can name them.
int failingLine = 0;

// Without noinline this routine and its two callers could be merged, and their names would be lost
// from the stack that the test expects.
[[gnu::noinline]] void inner()
{
    // The throw must stay on the very next line, since that is the line number stored here.
    failingLine = __LINE__ + 1;
    throw Error("DataOpen(): Błąd podczas otwierania danych.");
}

[[gnu::noinline]] void middle()
{
    inner();
}

[[gnu::noinline]] void outer()
{
    middle();
}

} // namespace tarvo::stack_test

namespace tarvo {
namespace {

// Returns the exception that the operation throws, which the pointer keeps alive after the handler
// ends, or a null pointer when nothing is thrown.
std::exception_ptr raised(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

TEST(ErrorInfo, NamesTheFailingRoutineAndTheRoutinesThatLedToIt)
{
    // The clock is not passed to collect, yet its time must appear as the time of the error.
    const FixedClock clock(QDateTime(QDate(2024, 3, 31), QTime(12, 30)));
    const ErrorInfo info = ErrorInfo::collect(raised(stack_test::outer), "tarvo", "5.2.8");

    EXPECT_EQ(info.message, "DataOpen(): Błąd podczas otwierania danych.");
    EXPECT_EQ(info.number, 0);
    EXPECT_EQ(info.program, "tarvo::stack_test::inner");
    EXPECT_EQ(info.line, stack_test::failingLine);
    EXPECT_EQ(info.dateTime, QDateTime(QDate(2024, 3, 31), QTime(12, 30)));
    EXPECT_EQ(info.appName, "tarvo");
    EXPECT_EQ(info.appVersion, "5.2.8");
    EXPECT_FALSE(info.computerName.isEmpty());
#ifdef __GLIBC__
    // The frames between main and outer depend on the test framework, so only the two ends of the
    // stack are compared.
    EXPECT_THAT(info.stack.toStdString(), testing::StartsWith("main->"));
    EXPECT_THAT(info.stack.toStdString(),
        testing::EndsWith("->tarvo::stack_test::outer->tarvo::stack_test::middle->tarvo::stack_test::inner"));
#endif
    EXPECT_EQ(info.details(),
        QString("Opis: DataOpen(): Błąd podczas otwierania danych.\rNumer: 0\rMetoda: tarvo::stack_test::inner\r"
                "Linia: %1\rStos wywołań: %2\r")
            .arg(stack_test::failingLine)
            .arg(info.stack));
}

TEST(ErrorInfo, OtherExceptionsGiveWhatTheyKnow)
{
    // Unlike Error, a standard exception brings no routine or stack, so both stay empty. The
    // number comes from its error code.
    const ErrorInfo system = ErrorInfo::collect(
        raised([] { throw std::system_error(std::make_error_code(std::errc::permission_denied), "open"); }), "", "");
    EXPECT_EQ(system.number, int(std::errc::permission_denied));
    EXPECT_THAT(system.message.toStdString(), testing::StartsWith("open"));
    EXPECT_EQ(system.program, "");
    EXPECT_EQ(system.stack, "");

    EXPECT_EQ(ErrorInfo::collect(raised([] { throw std::runtime_error("brak"); }), "", "").message, "brak");
    EXPECT_EQ(ErrorInfo::collect(raised([] { throw 42; }), "", "").message, "Nieznany rodzaj błędu.");
}

TEST(RoutineName, KeepsOnlyTheQualifiedName)
{
    // Return types, parameters and trailing qualifiers go, but not every bracket opens a parameter
    // list: template arguments and the parentheses of operator() stay, and (anonymous namespace)
    // becomes {anonymous}.
    const std::pair<const char*, const char*> cases[] = {
        {"void tarvo::QsZip::saveZip(const QString&) const", "tarvo::QsZip::saveZip"},
        {"tarvo::QsZip::saveZip(QString const&) const", "tarvo::QsZip::saveZip"},
        {"main", "main"},
        {"QList<int> tarvo::sorted<int, std::less<int> >(QList<int>)", "tarvo::sorted<int, std::less<int> >"},
        {"void tarvo::QsZip::saveZip(const QString&) const::<lambda(const QString&)>",
            "tarvo::QsZip::saveZip::<lambda>"},
        {"tarvo::(anonymous namespace)::extract(zip*, unsigned long) [clone .cold]", "tarvo::{anonymous}::extract"},
        {"tarvo::Decimal tarvo::operator+(const tarvo::Decimal&, const tarvo::Decimal&)", "tarvo::operator+"},
        {"tarvo::Panel::onClick()::{lambda()#1}::operator()() const", "tarvo::Panel::onClick::{lambda#1}::operator()"},
        {"QString&& tarvo::Text::take() &&", "tarvo::Text::take"},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(routineName(signature), name) << signature;
}

} // namespace
} // namespace tarvo
