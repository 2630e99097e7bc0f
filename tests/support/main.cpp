// The entry point of every test program.
#include "support/environment.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const tarvo::test::IsolatedEnvironment environment;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
