// Reading and writing the nodes of the compact index format, where leaves keep their keys with the beginning they
// share with the key before and their trailing blanks left out and interior nodes keep whole keys with their
// children; and the stamp.
#include "dbf/index_format.h"

#include "core/error.h"

#include <QtEndian>

#include <algorithm>

namespace tarvo::dbf::node {
namespace {

// Converts index nodes between their fixed-size bytes and Node objects, and the index stamp
// likewise. In a leaf, packed entries grow from the front and key bytes from the end towards them;
// LeafLayout::of sets the width of the entries and compressionOf decides which key bytes are left
// out. encode returns nothing when a node is too full, while decode checks counts and widths
// against the node's size and raises an Error for a damaged one. Interior nodes store their keys
// whole.
int bitsFor(quint64 value)
{
    int bits = 1;
    while (value >> bits)
        ++bits;
    return bits;
}

[[noreturn]] void damaged(const QString& fileName)
{
    throw Error(QString("DbfIndex(): Plik indeksu %1 jest uszkodzony.").arg(fileName));
}

void writeLinks(char* bytes, const Node& node, quint16 count)
{
    // Both kinds of node begin with these fields, low byte first, unlike the numbers in interior
    // entries, which have the high byte first.
    qToLittleEndian<quint16>(node.kind, bytes);
    qToLittleEndian<quint16>(count, bytes + 2);
    qToLittleEndian<quint32>(node.left, bytes + 4);
    qToLittleEndian<quint32>(node.right, bytes + 8);
}

} // namespace

LeafLayout LeafLayout::of(int keyLength, quint32 highestRecord)
{
    LeafLayout layout;
    layout.countBits = bitsFor(quint64(keyLength));
    // Rounded up to whole bytes: key length 10 needs 4 bits per count and row 1000 needs 10 bits,
    // so 18 bits take 3 bytes.
    layout.entryBytes = (bitsFor(highestRecord) + 2 * layout.countBits + 7) / 8;
    // The bits left over by the rounding go to the row number; in that example it gets 16 instead
    // of 10.
    layout.recordBits = layout.entryBytes * 8 - 2 * layout.countBits;
    return layout;
}

Compression compressionOf(const QByteArray& key, const QByteArray* previous, int keyLength, bool isText)
{
    // Trailing blanks are left out first; the shared beginning is counted within what remains.
    Compression compression;
    // Only text may lose trailing blanks. In a number a last byte of 0x20 is part of the value and
    // is stored.
    if (isText) {
        while (compression.trailing < keyLength && key[keyLength - 1 - compression.trailing] == ' ')
            ++compression.trailing;
    }
    if (previous) {
        // Stopping at the trailing blanks keeps the two counts from overlapping, so the stored
        // length never falls below 0. A key equal to the one before stores no bytes at all.
        while (compression.shared < keyLength - compression.trailing
            && key[compression.shared] == (*previous)[compression.shared])
            ++compression.shared;
    }
    return compression;
}

int interiorCapacity(int keyLength)
{
    // The 8 bytes beside each key are the row number and the child's offset, 4 each.
    return (size - interiorHeader) / (keyLength + 8);
}

Node decode(QByteArrayView bytes, int keyLength, const QString& fileName)
{
    // A read cut short by the end of the file arrives here with too few bytes.
    if (bytes.size() != size || keyLength <= 0 || keyLength > size)
        damaged(fileName);
    const char* data = bytes.data();
    Node node;
    node.kind = qFromLittleEndian<quint16>(data);
    const int count = qFromLittleEndian<quint16>(data + 2);
    node.left = qFromLittleEndian<quint32>(data + 4);
    node.right = qFromLittleEndian<quint32>(data + 8);
    if (node.kind > (root | leaf))
        damaged(fileName);
    node.entries.reserve(count);

    if (!node.isLeaf()) {
        // Checked before the loop, so that a false count cannot lead it past the end of the node.
        if (count > interiorCapacity(keyLength))
            damaged(fileName);
        const char* entry = data + interiorHeader;
        for (int i = 0; i < count; ++i, entry += keyLength + 8) {
            node.entries.append({QByteArray(entry, keyLength), qFromBigEndian<quint32>(entry + keyLength),
                qFromBigEndian<quint32>(entry + keyLength + 4)});
        }
        return node;
    }

    // Masks and widths are taken from the node itself, not computed, so leaves written for
    // different highest row numbers can stand in one tree.
    const quint32 recordMask = qFromLittleEndian<quint32>(data + 14);
    const quint8 sharedMask = quint8(data[18]);
    const quint8 trailingMask = quint8(data[19]);
    const int recordBits = quint8(data[20]);
    const int sharedBits = quint8(data[21]);
    const int trailingBits = quint8(data[22]);
    const int entryBytes = quint8(data[23]);
    // An entry must fit the 64-bit number it is unpacked into, and all the entries together must
    // fit the leaf.
    if (entryBytes < 1 || entryBytes > 8 || recordBits + sharedBits + trailingBits > entryBytes * 8 || recordBits > 32
        || qint64(count) * entryBytes > leafCapacity)
        damaged(fileName);
    const char* entry = data + leafHeader;
    qsizetype keysFrom = size;
    QByteArray previous;
    for (int i = 0; i < count; ++i, entry += entryBytes) {
        quint64 packed = 0;
        for (int byte = 0; byte < entryBytes; ++byte)
            packed |= quint64(quint8(entry[byte])) << (8 * byte);
        // From the low end come the row number, the shared count and the trailing count. With
        // widths 16, 4 and 4, the bytes E8 03 42 make 0x4203E8: row 1000, 2 shared, 4 trailing.
        const quint32 record = quint32(packed) & recordMask;
        const int shared = int(packed >> recordBits) & sharedMask;
        const int trailing = int(packed >> (recordBits + sharedBits)) & trailingMask;
        const int stored = keyLength - shared - trailing;
        // The first key has no predecessor to share with, and counts that add up to more than the
        // key length leave no valid key.
        if (stored < 0 || (i == 0 && shared > 0))
            damaged(fileName);
        keysFrom -= stored;
        // Key bytes that reach down into the packed entries mean that the counts are false.
        if (keysFrom < leafHeader + qint64(count) * entryBytes)
            damaged(fileName);
        // previous is the whole key rebuilt in the last round, so a beginning shared along many
        // keys is carried on.
        QByteArray key = previous.left(shared);
        key.append(data + keysFrom, stored);
        key.append(QByteArray(trailing, ' '));
        node.entries.append({key, record});
        previous = std::move(key);
    }
    return node;
}

std::optional<QByteArray> encode(const Node& node, int keyLength, bool isText, quint32 highestRecord)
{
    QByteArray bytes(size, '\0');
    char* data = bytes.data();
    writeLinks(data, node, quint16(node.entries.size()));

    if (!node.isLeaf()) {
        if (node.entries.size() > interiorCapacity(keyLength))
            return std::nullopt;
        char* entry = data + interiorHeader;
        for (const Entry& e : node.entries) {
            std::copy_n(e.key.constData(), keyLength, entry);
            qToBigEndian<quint32>(e.record, entry + keyLength);
            qToBigEndian<quint32>(e.child, entry + keyLength + 4);
            entry += keyLength + 8;
        }
        return bytes;
    }

    // Raises the caller's value if a row in this node exceeds it, so that every row number fits
    // its bits.
    for (const Entry& e : node.entries)
        highestRecord = std::max(highestRecord, e.record);
    const LeafLayout layout = LeafLayout::of(keyLength, highestRecord);
    QList<Compression> compressions;
    compressions.reserve(node.entries.size());
    int used = 0;
    // Measures everything before a byte is packed; the compressions are kept for the loop that
    // writes them.
    for (qsizetype i = 0; i < node.entries.size(); ++i) {
        compressions.append(
            compressionOf(node.entries[i].key, i > 0 ? &node.entries[i - 1].key : nullptr, keyLength, isText));
        used += layout.entryBytes + compressions.back().stored(keyLength);
    }
    if (used > leafCapacity)
        return std::nullopt;

    const quint32 countMask = (1u << layout.countBits) - 1;
    qToLittleEndian<quint16>(quint16(leafCapacity - used), data + 12);
    // Shifted in 64 bits because the row number may take 32, by which a 32-bit 1 cannot be
    // shifted.
    qToLittleEndian<quint32>(quint32((quint64(1) << layout.recordBits) - 1), data + 14);
    // The masks have one byte each, so a count can have at most 8 bits and a key at most 255
    // bytes.
    data[18] = char(countMask);
    data[19] = char(countMask);
    data[20] = char(layout.recordBits);
    data[21] = char(layout.countBits);
    data[22] = char(layout.countBits);
    data[23] = char(layout.entryBytes);
    char* entry = data + leafHeader;
    char* keys = data + size;
    for (qsizetype i = 0; i < node.entries.size(); ++i) {
        const QByteArray& key = node.entries[i].key;
        const auto [shared, trailing] = compressions[i];
        const int stored = compressions[i].stored(keyLength);
        const quint64 packed = quint64(node.entries[i].record) | quint64(shared) << layout.recordBits
            | quint64(trailing) << (layout.recordBits + layout.countBits);
        for (int byte = 0; byte < layout.entryBytes; ++byte)
            entry[byte] = char(packed >> (8 * byte));
        entry += layout.entryBytes;
        // Moves down before copying: a first key of 6 stored bytes fills the last 6 bytes of the
        // node, and the next one ends right before it.
        keys -= stored;
        std::copy_n(key.constData() + shared, stored, keys);
    }
    return bytes;
}

namespace {
// Eight characters long, which is why the numbers of the stamp start at byte 8.
constexpr QByteArrayView stampMark = "TARVOIX1";
}

QByteArray stampBytes(const IndexStamp& stamp)
{
    QByteArray mark(stampSize, '\0');
    mark.replace(0, stampMark.size(), stampMark.toByteArray());
    // parseStamp reads from these same offsets, so both must change together.
    qToLittleEndian<quint32>(stamp.keyGeneration, mark.data() + 8);
    qToLittleEndian<quint32>(stamp.recordCount, mark.data() + 12);
    qToLittleEndian<quint16>(stamp.tagsChecksum, mark.data() + 16);
    return mark;
}

std::optional<IndexStamp> parseStamp(QByteArrayView bytes)
{
    // The size is checked first, since the numbers are then read without further checks. Whether
    // they match the table is left to the caller.
    if (bytes.size() != stampSize || !bytes.startsWith(stampMark))
        return std::nullopt;
    return IndexStamp{qFromLittleEndian<quint32>(bytes.data() + 8), qFromLittleEndian<quint32>(bytes.data() + 12),
        qFromLittleEndian<quint16>(bytes.data() + 16)};
}

} // namespace tarvo::dbf::node
