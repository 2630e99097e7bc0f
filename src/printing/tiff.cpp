// Pages as TIFF images, one file holding all pages of a report.
#include "printing/listener.h"

#include "core/error.h"

#include <QDir>
#include <QFile>

#include <tiffio.h>

#include <memory>

namespace tarvo::printing {

namespace {

struct TiffCloser {
    void operator()(TIFF* file) const { TIFFClose(file); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

TiffFile openTiff(const QString& path, bool append)
{
    const char* mode = append ? "a" : "w";
#ifdef Q_OS_WIN
    return TiffFile(TIFFOpenW(reinterpret_cast<const wchar_t*>(path.utf16()), mode));
#else
    return TiffFile(TIFFOpen(QFile::encodeName(path).constData(), mode));
#endif
}

} // namespace

void writeTiffPage(const QImage& page, const QString& path, bool append, double dotsPerInch)
{
    const auto failed = [&] {
        return Error(QString("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    };
    // Forms are black on white and grey: eight bits of grey keep their grey areas and stay small.
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    TiffFile file = openTiff(path, append);
    if (!file)
        throw failed();
    TIFF* tiff = file.get();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(grey.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(grey.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(dotsPerInch));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(dotsPerInch));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    for (int row = 0; row < grey.height(); ++row) {
        // libtiff takes the row as writable, though it only reads it.
        QByteArray line(reinterpret_cast<const char*>(grey.constScanLine(row)), grey.width());
        if (TIFFWriteScanline(tiff, line.data(), uint32_t(row), 0) < 0)
            throw failed();
    }
    if (!TIFFWriteDirectory(tiff))
        throw failed();
}

} // namespace tarvo::printing
