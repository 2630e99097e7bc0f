#include "support/testing.h"

#include "app/panels/app_combos.h"
#include "ui/qsform.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

QStringList shown(const QComboBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts.append(box.itemText(row));
    return texts;
}

const std::vector<store::Country> countries = {{"PL", "Polska", "PL"}, {"DE", "Niemcy", "DE"},
    {"PF", "Polinezja Fr.", {}}, {"AF", "Afganistan", {}}, {"LV", "Łotwa", "LV"}, {"LB", "Liban", {}}};

TEST(AppCombos, ListTheirRowsInTheirOrderAndGiveTheCodes)
{
    CboWoj provinces;
    ASSERT_EQ(provinces.count(), 17);
    EXPECT_EQ(provinces.itemText(0), "(brak)");
    provinces.setCurrentIndex(0);
    EXPECT_EQ(provinces.value().toString(), "");
    provinces.setCurrentIndex(9);
    EXPECT_EQ(provinces.currentText(), "podkarpacke");
    EXPECT_EQ(provinces.value().toString(), "podkarpacke");
    EXPECT_EQ(provinces.itemText(16), "zachodnio-pomorskie");

    CboUs offices({{"0202", "Urząd Skarbowy w Bolesławcu", "Bolesławiec", {}},
        {"1471", "Pierwszy Mazowiecki Urząd Skarbowy w Warszawie", "Warszawa", {}},
        {"0420", "Urząd Skarbowy we Włocławku", "Włocławek", {}}});
    EXPECT_EQ(shown(offices),
        QStringList({"Pierwszy Mazowiecki Urząd Skarbowy w Warszawie", "Urząd Skarbowy w Bolesławcu",
            "Urząd Skarbowy we Włocławku"}));
    offices.setCurrentIndex(1);
    EXPECT_EQ(offices.value().toString(), "0202");

    CboKraje foreign(countries);
    EXPECT_EQ(shown(foreign),
        QStringList({"AF - Afganistan", "DE - Niemcy", "LB - Liban", "LV - Łotwa", "PF - Polinezja Fr."}));
    foreign.setValue(QStringLiteral("PF"));
    EXPECT_EQ(foreign.currentIndex(), 4);

    CboKraj any(countries);
    EXPECT_EQ(shown(any), QStringList({"Afganistan", "Liban", "Łotwa", "Niemcy", "Polinezja Fr.", "Polska"}));
}

TEST(CboKraj, LeavingWithTypedTextChoosesTheOnlyCountryOrOpensTheList)
{
    QWidget window;
    auto* box = new CboKraj(countries);
    auto* next = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* typed;
        bool left;
        const char* value;
    } cases[] = {
        {"niem", true, "DE"}, // one name begins so
        {"  POL", false, ""}, // two do: the list opens at the text
        {"xyz", false, ""},   // none does: the list opens
        {"", true, ""},       // nothing typed
    };
    for (const auto& each : cases) {
        box->setCurrentIndex(-1);
        box->setEditText(QString::fromUtf8(each.typed));
        const bool left = box->leave();
        EXPECT_EQ(left, each.left) << each.typed;
        EXPECT_EQ(box->view()->isVisible(), !each.left) << each.typed;
        if (each.left) {
            EXPECT_EQ(box->value().toString(), QString::fromUtf8(each.value)) << each.typed;
        }
        box->hidePopup();
    }
    box->setCurrentIndex(0);
    EXPECT_TRUE(box->leave()) << "a chosen row is left as it is";
    EXPECT_EQ(box->value().toString(), "AF");
}

/// Counts the refreshes that the box asks of its window.
class CountingWindow : public ui::QsForm {
public:
    CountingWindow()
        : ui::QsForm(QStringLiteral("frmTest"))
    {
    }
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST(CboKraj, EscapeLeavesWithoutTheCheckAndALeavingAfterItRefreshesTheWindow)
{
    CountingWindow window;
    window.setMode(QStringLiteral("EDIT"));
    auto* box = new CboKraj(countries);
    window.setCentralWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->leave()) << "Escape leaves the box unchecked";
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(window.refreshes, 0);

    QTest::keyClick(box, Qt::Key_End);
    box->setEditText(QStringLiteral("niem"));
    EXPECT_TRUE(box->leave());
    EXPECT_EQ(box->value().toString(), "DE");
    EXPECT_EQ(window.refreshes, 1);

    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("pol"));
    EXPECT_FALSE(box->leave());
    EXPECT_EQ(window.refreshes, 1) << "a box that keeps the focus refreshes nothing";
    box->hidePopup();
}

} // namespace
} // namespace tarvo::app
