/*
 * Lays out the start page and opens the panel behind a clicked link. One table drives both halves:
 * the constructor makes a link widget from each row, and `go` searches the same rows for the
 * target to find the message for a failure. The panel itself comes from the shell, which must
 * outlive this page.
 */
#include "app/main/panstart.h"

#include "ui/boxes.h"
#include "ui/pictures.h"
#include "ui/task_links.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace tarvo::app {
namespace {

struct Link {
    const char* name;
    const char* title;
    const char* description;
    const char* picture;
    const char* target;
    const char* failure;
};

// The order of the rows is the order on the page. Each target must be unique, since `go` stops at
// the first row that matches.
constexpr Link links[] = {
    {"tskDeklaracje", "Deklaracje",
        "Lista wypełnionych deklaracji podatkowych, przelewów bankowych i innych formularzy. Tworzenie nowych lub "
        "przeglądanie i drukowanie istniejących.",
        "declarations", "panDeklaracje", "Nie można wyświetlić listy deklaracji."},
    {"tskFirmy", "Firmy i osoby fizyczne",
        "Lista firm i osób, dla których sporządzane są deklaracje. Możliwość dodawania nowych i edycji danych już "
        "istniejących.",
        "companies", "panFirmy", "Nie można wyświetlić listy firm."},
    {"tskFormularze", "Formularze", "Lista dostępnych formularzy deklaracji podatkowych, przelewów, umów itp.", "forms",
        "panFormularze", "Nie można wyświetlić listy szablonów."},
    {"tskWysyłka", "Wysyłka",
        "Panel umożliwiający składanie podpisów elektronicznych, wysyłanie podpisanych deklaracji oraz pobieranie "
        "potwierdzeń.",
        "sending", "panWysylka", "Nie można wyświetlić listy wysyłkowej."},
};

} // namespace

PanStart::PanStart(Shell& shell, QWidget* parent)
    : Pan(QStringLiteral("panStart"), parent)
    , shell_(shell)
{
    setWindowTitle(QStringLiteral("Strona główna"));
    auto* main = new ui::QsContainer;
    main->setObjectName(QStringLiteral("cntMain"));
    auto* column = new QVBoxLayout(main);
    column->setSpacing(12);
    for (const Link& link : links) {
        auto* task = new ui::TskMain;
        // Read as UTF-8 because one of the names has a Polish letter in it; the targets and
        // pictures are plain ASCII.
        task->setObjectName(QString::fromUtf8(link.name));
        task->setTitle(QString::fromUtf8(link.title));
        task->setDescription(QString::fromUtf8(link.description));
        task->setPicture(ui::picture(QString::fromLatin1(link.picture)));
        task->button()->setAccessibleName(QString::fromUtf8(link.title));
        task->setMaximumWidth(640);
        // The vertical policy makes the preferred height the least height, so a low window scrolls
        // the links instead of squeezing them.
        task->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        const QString target = QString::fromLatin1(link.target);
        connect(task, &ui::QsTskMain::clicked, this, [this, target] { go(target); });
        column->addWidget(task);
    }
    // Takes up the spare height below the links, which keeps them together at the top.
    column->addStretch(1);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The title stands outside the scroll area, so it stays in view while the links scroll.
    layout->addWidget(title());
    // The links scroll where the window is too low for them, as at large scaling.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* body = new QHBoxLayout(inner);
    body->setContentsMargins(24, 16, 24, 16);
    body->addWidget(main, 1);
    body->addStretch(0);
    // Set only after the inner widget has its layout, as QScrollArea requires for the content to
    // be visible.
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    setCentralWidget(page);
}

bool PanStart::go(const QString& target)
{
    // Showing and re-reading run under one guard, so a failure of either gives the row's message.
    // A target without a row, such as "panStart", gives false with no message.
    for (const Link& link : links)
        if (target == QString::fromLatin1(link.target))
            return ui::reportFailure(
                this, QString::fromUtf8(link.failure), [&] { shell_.showPanel(target).requery(); });
    return false;
}

} // namespace tarvo::app
