// The declaration windows as the lists open them: the registered form of a type, newest without a version.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/form_windows.h"

namespace tarvo::app::test {
namespace {

class FormWindowsTest : public WindowFixture {};

TEST_F(FormWindowsTest, OpensTheRegisteredFormAndFillsItFromTheRegister)
{
    const int firid = store_->addCompany({0, "ABC", "ABC sp. z o.o.", {}, {}, {}});
    FormWindows windows([this]() -> store::Store& { return *store_; }, store::SuppliedTables(folder_.filePath("dane")));
    DeclarationWindow* opened = windows.formCreate("CIT-8      ");
    auto* window = qobject_cast<FrmForm*>(opened->widget());
    ASSERT_TRUE(window);
    window_ = window;
    EXPECT_EQ(window->form().info().version, 21);
    ASSERT_TRUE(opened->add());
    ASSERT_TRUE(opened->fillFirma("<FIRMA ID=\"ABC\"><DANE/></FIRMA>", firid));
    EXPECT_EQ(window->record().firid, firid);
    EXPECT_FALSE(window->isDataModified());
    EXPECT_ERROR(windows.formCreate("XYZ-1", "01"), "Formularz nie jest zarejestrowany.");
}

} // namespace
} // namespace tarvo::app::test
