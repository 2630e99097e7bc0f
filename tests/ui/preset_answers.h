// A stand-in for the person at the screen: answers the modal dialogs that the real windows show, in order.
#pragma once

#include "ui/modal.h"

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tarvo::test {

class PresetAnswers : public ui::ModalRunner {
public:
    using Answer = std::function<void(QDialog&)>;

    PresetAnswers()
        : scope_(*this)
    {
    }

    ~PresetAnswers() override
    {
        EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers were not asked for";
        EXPECT_TRUE(menuChoices_.empty()) << menuChoices_.size() << " menu choices were not asked for";
        EXPECT_TRUE(windows_.empty()) << windows_.size() << " modal windows were not shown";
    }

    /// The next modal window that is no dialog is shown and driven by this; whatever it leaves open is hidden.
    PresetAnswers& window(std::function<void(QWidget&)> drive)
    {
        windows_.push_back(std::move(drive));
        return *this;
    }

    void runWindow(QWidget& window) override
    {
        shown.append(window.windowTitle());
        if (windows_.empty()) {
            ADD_FAILURE() << "unexpected window " << window.windowTitle().toStdString();
            return;
        }
        auto drive = std::move(windows_.front());
        windows_.pop_front();
        QPointer<QWidget> alive(&window);
        window.show();
        drive(window);
        if (alive && alive->isVisible())
            alive->hide();
    }

    /// The next pop-up menu gets this choice: the item with this text, or none when it is empty.
    PresetAnswers& choose(const QString& item)
    {
        menuChoices_.push_back(item);
        return *this;
    }

    void runMenu(QMenu& menu, const QPoint&) override
    {
        QStringList items;
        for (QAction* action : menu.actions())
            items.append(action->isSeparator() ? QStringLiteral("-")
                                               : action->text() + (action->isEnabled() ? "" : " (wyłączone)"));
        menus.append(items);
        if (menuChoices_.empty()) {
            ADD_FAILURE() << "unexpected menu " << items.join(", ").toStdString();
            return;
        }
        const QString choice = menuChoices_.front();
        menuChoices_.pop_front();
        for (QAction* action : menu.actions())
            if (!choice.isEmpty() && action->text() == choice && action->isEnabled()) {
                action->trigger();
                return;
            }
        if (!choice.isEmpty())
            ADD_FAILURE() << "no enabled item " << choice.toStdString();
    }

    /// The items of the menus shown, in order; a disabled one marked so.
    QList<QStringList> menus;

    /// The next dialog gets this answer: it is shown, and the answer acts on it as a person would.
    PresetAnswers& then(Answer answer)
    {
        answers_.push_back(std::move(answer));
        return *this;
    }

    /// Presses the button with this caption (access-key marks ignored).
    PresetAnswers& press(const QString& caption)
    {
        return then([caption](QDialog& dialog) { pressButton(dialog, caption); });
    }

    static void pressButton(QWidget& dialog, const QString& caption)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove(u'&') == caption && button->isVisibleTo(&dialog)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString() << " in " << dialog.windowTitle().toStdString();
        dialog.hide();
    }

    void run(QDialog& dialog) override
    {
        shown.append(dialog.windowTitle());
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        dialog.show();
        answer(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the answer left " << dialog.windowTitle().toStdString() << " open";
            dialog.hide();
        }
    }

    /// The captions of the dialogs shown, in order.
    QStringList shown;

private:
    std::deque<Answer> answers_;
    std::deque<QString> menuChoices_;
    std::deque<std::function<void(QWidget&)>> windows_;
    ui::ScopedModalRunner scope_;
};

} // namespace tarvo::test
