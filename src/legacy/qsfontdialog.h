// The font dialog: a font installed on this machine and one of its sizes, shown on a sample text, taken from and
// given back to the widget that opened it.
#pragma once

#include "ui/qsdialog.h"

#include <QLabel>
#include <QListWidget>

namespace tarvo::legacy {

class QsFontDialog : public ui::QsDialog {
    Q_OBJECT

public:
    explicit QsFontDialog(QWidget* parent = nullptr);

    QString appFontName() const { return appFontName_; }
    /// A font that is not installed (the whole name, in any letter case) gives way to Arial when installed, else to
    /// the first installed font; the sizes are those of the font taken.
    void setAppFontName(const QString& name);
    int appFontSize() const { return appFontSize_; }
    /// A size that the font does not offer gives way to 9 when offered, else to the first size.
    void setAppFontSize(int size);

    /// The installed fonts, and the sizes of the chosen one in points.
    QStringList appFontNames() const { return names_; }
    QList<int> appFontSizes() const { return sizes_; }

    /// The parent's font name and size in, and back to it.
    void getValues();
    void setValues();

private:
    void refresh();

    QStringList names_;
    QList<int> sizes_;
    QString appFontName_;
    int appFontSize_ = 0;
    QListWidget* nameList_;
    QListWidget* sizeList_;
    QLabel* sample_;
    bool refreshing_ = false;
};

} // namespace tarvo::legacy
