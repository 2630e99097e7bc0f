// The application's information and question dialogs: a headline, an explanation and the answer buttons.
#pragma once

#include "ui/qsdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tarvo::ui {

/// The picture, headline and explanation that the message, question and error dialogs share.
class MessageFace : public QWidget {
    Q_OBJECT

public:
    MessageFace(QStyle::StandardPixmap icon, const QString& title, const QString& description, QWidget* parent);

    QString title() const { return title_->text(); }
    QString description() const { return description_->text(); }
    void setTitle(const QString& title);
    void setDescription(const QString& description);

private:
    QLabel* title_;
    QLabel* description_;
};

/// `dlgMessageBox`: information, closed by "Zamknij".
class DlgMessageBox : public QsDialog {
    Q_OBJECT

public:
    explicit DlgMessageBox(QWidget* parent = nullptr);

    QString title() const { return face_->title(); }
    QString description() const { return face_->description(); }
    void setTitle(const QString& title) { face_->setTitle(title); }
    void setDescription(const QString& description) { face_->setDescription(description); }

private:
    MessageFace* face_;
};

/// `dlgQuestionBox`: a question answered "Tak" (Enter) or "Nie" (Esc or the close box).
class DlgQuestionBox : public QsDialog {
    Q_OBJECT

public:
    explicit DlgQuestionBox(QWidget* parent = nullptr);

    QString title() const { return face_->title(); }
    QString description() const { return face_->description(); }
    void setTitle(const QString& title) { face_->setTitle(title); }
    void setDescription(const QString& description) { face_->setDescription(description); }

private:
    MessageFace* face_;
};

} // namespace tarvo::ui
