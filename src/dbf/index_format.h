// The layout of the compact compound index file: its 512-byte nodes, read into entries and written back from them,
// and the stamp in its header.
#pragma once

#include "dbf/index.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::dbf::node {

constexpr int size = 512;
/// A tag's header, and the file's own header before the tag of tags: 512 bytes of fields, 512 of expressions.
constexpr int headerSize = 1024;
constexpr int leafHeader = 24;
constexpr int interiorHeader = 12;
constexpr int leafCapacity = size - leafHeader;
constexpr quint32 none = 0xFFFFFFFF;
/// The tag of tags keys each tag's header by its name, blank-padded to this length.
constexpr int tagNameLength = 10;

/// The bits of a node's attribute word.
enum Kind : quint16 { interior = 0, root = 1, leaf = 2 };

/// A key with the row it belongs to; in an interior node, the last key of a child's subtree and the child.
struct Entry {
    QByteArray key;
    quint32 record = 0;
    quint32 child = none;
};

/// Keys sort by their bytes, then by the row.
inline bool before(const QByteArray& key, quint32 record, const Entry& entry)
{
    const int order = key.compare(entry.key);
    return order < 0 || (order == 0 && record < entry.record);
}

struct Node {
    quint16 kind = leaf;
    quint32 left = none;
    quint32 right = none;
    QList<Entry> entries;

    bool isLeaf() const { return kind & leaf; }
    bool isRoot() const { return kind & root; }
};

/// How a leaf packs a row number and the two counts of a key into a few bytes.
struct LeafLayout {
    int countBits = 0;
    int recordBits = 0;
    int entryBytes = 0;

    static LeafLayout of(int keyLength, quint32 highestRecord);
};

/// How a leaf shortens a key: the beginning it shares with the key before it (none for the first) and, for a text
/// key, its trailing blanks are left out.
struct Compression {
    int shared = 0;
    int trailing = 0;
    int stored(int keyLength) const { return keyLength - shared - trailing; }
};
Compression compressionOf(const QByteArray& key, const QByteArray* previous, int keyLength, bool isText);

/// How many entries an interior node of keys of the length holds.
int interiorCapacity(int keyLength);

/// Raises "DbfIndex(): …" naming the file when the bytes are no node of keys of the length.
Node decode(QByteArrayView bytes, int keyLength, const QString& fileName);

/// The node's bytes; nothing when its entries do not fit. A leaf packs its row numbers in at least the bits that
/// the highest record given needs, so that the leaves of a tree built at once share one layout.
std::optional<QByteArray> encode(const Node& node, int keyLength, bool isText, quint32 highestRecord = 0);

/// Where the file's header keeps the stamp, in bytes that the format leaves unused.
constexpr int stampOffset = 0x1E0;
/// The file header's pointer to the first node that a change freed; each free node points at the next.
constexpr int freeListOffset = 4;
QByteArray stampBytes(const IndexStamp& stamp);
/// Nothing when the bytes are not a stamp of ours.
std::optional<IndexStamp> parseStamp(QByteArrayView bytes);
constexpr int stampSize = 18;

} // namespace tarvo::dbf::node
