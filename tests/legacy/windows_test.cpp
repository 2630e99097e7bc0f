// The splash window and the font dialog, which no window of the application opens.
#include "support/testing.h"

#include "legacy/qsfontdialog.h"
#include "legacy/qsintro.h"

#include <QFontDatabase>
#include <QPointer>
#include <QTest>

namespace tarvo::legacy {
namespace {

TEST(QsIntro, GoesAtAClickOrWhenItsTimeIsUpAndShowsItsOwner)
{
    // One round for each way out: a click, and the end of the waiting time.
    for (const bool click : {true, false}) {
        QWidget owner;
        // The window deletes itself, so it is made with new and watched through a QPointer.
        QPointer<QsIntro> intro = new QsIntro(&owner);
        intro->show();
        EXPECT_EQ(intro->timer().interval(), 10'000);
        intro->close();
        EXPECT_TRUE(intro->isVisible()) << "it cannot be closed";
        // The timer's signal is emitted directly to spare the ten seconds; the braces fill the
        // private argument that QTimer's signal takes.
        if (click)
            QTest::mouseClick(intro, Qt::LeftButton);
        else
            emit intro->timer().timeout({});
        EXPECT_TRUE(owner.isVisible());
        // The deletion is deferred and no event loop is running, so it is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(intro.isNull());
    }
}

TEST(QsFontDialog, AFontOrSizeThatIsNotOfferedGivesWayAndTheChoiceGoesBackToTheParent)
{
    QWidget parent;
    QsFontDialog dialog(&parent);
    ASSERT_FALSE(dialog.appFontNames().isEmpty());
    const QStringList names = dialog.appFontNames();
    dialog.setAppFontName("Nie ma takiej czcionki");
    // An unknown name gives way to Arial if that is installed, otherwise to the first font, so the
    // expectation depends on the machine.
    EXPECT_EQ(dialog.appFontName(), names.contains("Arial") ? QString("Arial") : names.first());

    const QString first = names.first();
    dialog.setAppFontName(first.toUpper());
    EXPECT_EQ(dialog.appFontName(), first) << "the whole name in any letter case";
    // A font that does not scale offers sizes of its own, so the fixed list is checked only for a
    // scalable one.
    if (QFontDatabase::isSmoothlyScalable(first)) {
        EXPECT_EQ(dialog.appFontSizes(), QList<int>({8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
    }
    // 13 is missing from the fixed list, so size 9 is taken, or the first size if 9 is not offered
    // either.
    dialog.setAppFontSize(13);
    EXPECT_EQ(dialog.appFontSize(), dialog.appFontSizes().contains(9) ? 9 : dialog.appFontSizes().first());
    dialog.setAppFontSize(dialog.appFontSizes().last());
    dialog.setValues();
    EXPECT_EQ(parent.font().family(), first);
    EXPECT_EQ(parent.font().pointSize(), dialog.appFontSizes().last());

    // setValues stored the choice in the parent's font; a second dialog must find it there through
    // getValues.
    QsFontDialog again(&parent);
    again.getValues();
    EXPECT_EQ(again.appFontName(), first);
    EXPECT_EQ(again.appFontSize(), dialog.appFontSizes().last());
}

} // namespace
} // namespace tarvo::legacy
