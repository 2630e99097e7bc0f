// The about box: the application's name, version and installation identifier.
#pragma once

#include "ui/qsdialog.h"

namespace tarvo::app {

class DlgAbout : public ui::QsDialog {
    Q_OBJECT

public:
    DlgAbout(const QString& fullName, const QString& version, const QString& installId, QWidget* parent = nullptr);
};

/// The identifier in three groups of three characters joined by hyphens.
QString groupedInstallId(const QString& installId);

} // namespace tarvo::app
