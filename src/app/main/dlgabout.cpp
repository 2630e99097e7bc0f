/*
 * Builds the about box in code, without a designed form. The constructor sets the logo beside the
 * name and the two facts, with the closing button underneath, and shows the installation
 * identifier in the grouped form that groupedInstallId makes. The caller supplies the texts, so
 * the dialog reads no settings itself.
 */
#include "app/main/dlgabout.h"

#include "app/data/app_pictures.h"
#include "ui/simple_controls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QIcon>

namespace tarvo::app {

QString groupedInstallId(const QString& installId)
{
    // "A1B2C3D4E" becomes "A1B-2C3-D4E". With a length that is no multiple of three the last group
    // is shorter, and an empty identifier gives an empty string.
    QStringList groups;
    for (qsizetype at = 0; at < installId.size(); at += 3)
        groups.append(installId.mid(at, 3));
    return groups.join(u'-');
}

DlgAbout::DlgAbout(const QString& fullName, const QString& version, const QString& installId, QWidget* parent)
    : QsDialog(parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("O programie..."));

    auto* logo = new ui::QsImage(appPicture(QStringLiteral("tarvo")));
    logo->setFixedSize(64, 64);
    auto* name = new ui::QsLabel(fullName);
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    name->setFont(big);
    auto* facts = new QFormLayout;
    auto* versionText = new ui::QsLabel(version);
    // The object names let the two values be found among the dialog's children.
    versionText->setObjectName(QStringLiteral("lblVersion"));
    // Lets the user mark and copy the text, as with the identifier below.
    versionText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* idText = new ui::QsLabel(groupedInstallId(installId));
    idText->setObjectName(QStringLiteral("lblInstallId"));
    idText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts->addRow(QStringLiteral("Wersja programu:"), versionText);
    facts->addRow(QStringLiteral("Identyfikator instalacji:"), idText);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addLayout(facts);
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* close = new ui::QsButton(QStringLiteral("Zamknij"));
    // Enter closes the box too.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QsDialog::ok);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    // Installing the layout on the dialog makes the dialog the parent of the widgets in the nested
    // layouts, so it deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

} // namespace tarvo::app
