// The CIT-ST window: the first copy, a further copy and a CIT-ST/A sheet each build every tab with every input named
// and fit the screen, under the caption of the document shown; TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

#include <QDir>
#include <QTabWidget>

namespace tarvo::app::test {
namespace {

using CitstWindow = WindowFixture;

void expectWhole(FrmForm& window, const QString& name)
{
    PageView* page = window.shownPage();
    ASSERT_TRUE(page) << name.toStdString();
    page->buildAll();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const BoundControl* control = page->controlOf(widget);
        if (control && control->widget() == widget) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << name.toStdString();
        }
    }
    EXPECT_LE(window.minimumSizeHint().width(), 1280) << name.toStdString();
    EXPECT_LE(window.minimumSizeHint().height(), 720) << name.toStdString();
    if (const QString shots = qEnvironmentVariable("TARVO_SHOT_DIR"); !shots.isEmpty()) {
        window.resize(1100, 700);
        window.show();
        auto* tabs = page->findChild<QTabWidget*>();
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            window.grab().save(QDir(shots).filePath(QStringLiteral("%1_%2.png").arg(name).arg(tab + 1)));
        }
    }
}

TEST_F(CitstWindow, EachKindOfCopyBuildsWholeAndFits)
{
    FrmForm* window = open(forms::registry().find("CIT-ST", 7));
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Informacja CIT-ST");
    expectWhole(*window, "citst_07");
    ASSERT_TRUE(window->addZal("CIT-ST"));
    EXPECT_EQ(window->windowTitle(), "Kolejny egzemplarz CIT-ST");
    expectWhole(*window, "citst_07_further");
    ASSERT_TRUE(window->addZal("CIT-ST/A"));
    EXPECT_EQ(window->windowTitle(), "Informacja CIT-ST/A");
    expectWhole(*window, "citsta_05");
    // The sheets are a change, which closing asks to drop.
    answer("Tak");
    window->close();
}

} // namespace
} // namespace tarvo::app::test
