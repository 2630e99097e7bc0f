#include "printing/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include <mutex>

namespace tarvo::printing {

namespace {

constexpr double pixelsPerMetre = 96 / 0.0254;

QStringList loadFamilies()
{
    QStringList families;
    for (const QString& file : QDir(QStringLiteral(":/tarvo/fonts")).entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/tarvo/fonts/") + file);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    return families;
}

const QStringList& builtInFamilies()
{
    static std::once_flag once;
    static QStringList families;
    std::call_once(once, [] { families = loadFamilies(); });
    return families;
}

} // namespace

QString defaultReportFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QFont reportFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QString chosen = defaultReportFamily();
    for (const QString& builtIn : builtInFamilies())
        if (builtIn.compare(family, Qt::CaseInsensitive) == 0)
            chosen = builtIn;
    QFont font(chosen);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStretch(QFont::Unstretched);
    // Hinting would make text widths depend on the resolution, and a value fit a box on screen but not on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Polish needs no shaping, and without it "fi" stays two letters that a PDF reader finds as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QPaintDevice& templateDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(pixelsPerMetre));
        image.setDotsPerMeterY(qRound(pixelsPerMetre));
        return image;
    }();
    return device;
}

} // namespace tarvo::printing
