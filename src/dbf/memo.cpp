// Reading and adding memo blocks.
#include "dbf/memo.h"

#include "core/error.h"

#include <QFileInfo>
#include <QtEndian>

namespace tarvo::dbf {
namespace {

// Keeps texts and byte strings in numbered blocks of one fixed size. Creating a file writes a
// header with the first free block and the block size; opening one takes the size from there, and
// both reading and appending multiply a block number by it to find the place. The free-block
// pointer is read from the file at each append and is not kept in memory.
constexpr int headerSize = 512;
constexpr quint32 defaultBlockSize = 64;
constexpr int blockHeaderSize = 8;

} // namespace

void MemoFile::create(const QString& path)
{
    File file(path, File::Access::CreateNew);
    QByteArray header(headerSize, '\0');
    // 512 / 64 gives 8, the first block past the header. Numbers in the header and in the head of
    // a block are big-endian.
    qToBigEndian<quint32>(headerSize / defaultBlockSize, header.data());
    qToBigEndian<quint16>(quint16(defaultBlockSize), header.data() + 6);
    file.write(0, header);
    file.sync();
}

MemoFile::MemoFile(const QString& path, bool writable)
    : file_(path, writable ? File::Access::ReadWrite : File::Access::Read)
{
    const QByteArray header = file_.read(0, headerSize);
    if (header.size() < 8)
        damaged("za krótki nagłówek");
    blockSize_ = qFromBigEndian<quint16>(header.data() + 6);
    if (blockSize_ == 0)
        damaged("zerowy rozmiar bloku");
}

void MemoFile::damaged(const QString& what) const
{
    throw Error(QString("DbfRead(): Plik memo %1 jest uszkodzony: %2.").arg(QFileInfo(file_.path()).fileName(), what));
}

QByteArray MemoFile::read(quint32 block) const
{
    const qint64 offset = qint64(block) * blockSize_;
    const qint64 size = file_.size();
    // With blocks of 64 bytes, blocks 0 to 7 fall inside the header and are refused.
    if (offset < headerSize || offset + blockHeaderSize > size)
        damaged(QString("blok %1 leży poza plikiem").arg(block));
    char head[blockHeaderSize];
    file_.read(offset, head, blockHeaderSize);
    const quint32 length = qFromBigEndian<quint32>(head + 4);
    // Widened before the sum, so a damaged length near 2^32 cannot wrap round and pass.
    if (offset + blockHeaderSize + qint64(length) > size)
        damaged(QString("blok %1 jest niepełny").arg(block));
    QByteArray bytes = file_.read(offset + blockHeaderSize, length);
    if (bytes.size() != qint64(length))
        damaged(QString("blok %1 jest niepełny").arg(block));
    return bytes;
}

quint32 MemoFile::append(QByteArrayView bytes, bool isText)
{
    char head[4];
    if (file_.read(0, head, 4) != 4)
        damaged("za krótki nagłówek");
    const quint32 block = std::max<quint32>(qFromBigEndian<quint32>(head), headerSize / blockSize_);
    const qint64 used = blockHeaderSize + bytes.size();
    // Rounds up to whole blocks: 100 bytes and the 8 of the head make 108, which take two blocks
    // of 64.
    const qint64 blocks = (used + blockSize_ - 1) / blockSize_;
    if (qint64(block) + blocks > std::numeric_limits<quint32>::max())
        throw Error(QString("DbfWrite(): Plik memo %1 jest pełny.").arg(QFileInfo(file_.path()).fileName()));

    QByteArray data(blocks * blockSize_, '\0');
    qToBigEndian<quint32>(isText ? 1 : 0, data.data());
    qToBigEndian<quint32>(quint32(bytes.size()), data.data() + 4);
    std::copy(bytes.begin(), bytes.end(), data.begin() + blockHeaderSize);
    // Written before the pointer moves: a failure in between leaves the pointer at a block whose
    // number no caller has received.
    file_.write(qint64(block) * blockSize_, data);

    qToBigEndian<quint32>(quint32(block + blocks), head);
    file_.write(0, QByteArrayView(head, 4));
    return block;
}

} // namespace tarvo::dbf
