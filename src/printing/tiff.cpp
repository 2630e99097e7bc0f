// Pages as TIFF images, one file holding all pages of a report.
#include "printing/listener.h"

#include "core/error.h"
#include "core/system_library.h"

#include <QDir>
#include <QFile>

#include <tiffio.h>

#include <memory>

namespace tarvo::printing {

namespace {

/// The functions of libtiff that writing pages needs: linked on Windows, elsewhere taken from the library when the
/// first page is written (an Error says when it cannot be opened).
struct Tiff {
#ifdef Q_OS_WIN
    decltype(&TIFFOpenW) open = &TIFFOpenW;
    decltype(&TIFFClose) close = &TIFFClose;
    decltype(&TIFFSetField) setField = &TIFFSetField;
    decltype(&TIFFDefaultStripSize) defaultStripSize = &TIFFDefaultStripSize;
    decltype(&TIFFWriteScanline) writeScanline = &TIFFWriteScanline;
    decltype(&TIFFWriteDirectory) writeDirectory = &TIFFWriteDirectory;
#else
    Tiff()
    {
        SystemLibrary library(QStringLiteral(TARVO_TIFF_LIBRARY));
        open = library.function<decltype(open)>("TIFFOpen");
        close = library.function<decltype(close)>("TIFFClose");
        setField = library.function<decltype(setField)>("TIFFSetField");
        defaultStripSize = library.function<decltype(defaultStripSize)>("TIFFDefaultStripSize");
        writeScanline = library.function<decltype(writeScanline)>("TIFFWriteScanline");
        writeDirectory = library.function<decltype(writeDirectory)>("TIFFWriteDirectory");
    }

    decltype(&TIFFOpen) open;
    decltype(&TIFFClose) close;
    decltype(&TIFFSetField) setField;
    decltype(&TIFFDefaultStripSize) defaultStripSize;
    decltype(&TIFFWriteScanline) writeScanline;
    decltype(&TIFFWriteDirectory) writeDirectory;
#endif

    static const Tiff& library()
    {
        static const Tiff tiff;
        return tiff;
    }
};

struct TiffCloser {
    void operator()(TIFF* file) const { Tiff::library().close(file); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

TiffFile openTiff(const QString& path, bool append)
{
    const char* mode = append ? "a" : "w";
#ifdef Q_OS_WIN
    return TiffFile(Tiff::library().open(reinterpret_cast<const wchar_t*>(path.utf16()), mode));
#else
    return TiffFile(Tiff::library().open(QFile::encodeName(path).constData(), mode));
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
    const Tiff& library = Tiff::library();
    const auto setField = library.setField;
    setField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(grey.width()));
    setField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(grey.height()));
    setField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
    setField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    setField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
    setField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    setField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
    setField(tiff, TIFFTAG_ROWSPERSTRIP, library.defaultStripSize(tiff, 0));
    setField(tiff, TIFFTAG_XRESOLUTION, float(dotsPerInch));
    setField(tiff, TIFFTAG_YRESOLUTION, float(dotsPerInch));
    setField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    for (int row = 0; row < grey.height(); ++row) {
        // libtiff takes the row as writable, though it only reads it.
        QByteArray line(reinterpret_cast<const char*>(grey.constScanLine(row)), grey.width());
        if (library.writeScanline(tiff, line.data(), uint32_t(row), 0) < 0)
            throw failed();
    }
    if (!library.writeDirectory(tiff))
        throw failed();
}

} // namespace tarvo::printing
