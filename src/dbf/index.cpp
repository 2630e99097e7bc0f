// Building the compact compound index format: a tag of tags naming each tag's header, and for each tag a tree of
// 512-byte nodes whose leaves keep their keys with shared beginnings and trailing blanks left out.
#include "dbf/index.h"

#include "core/error.h"
#include "dbf/file.h"

#include <QtEndian>

#include <algorithm>

namespace tarvo::dbf {
namespace {

constexpr int nodeSize = 512;
constexpr int headerSize = 1024;
constexpr int leafHeader = 24;
constexpr int interiorHeader = 12;
constexpr quint32 noNode = 0xFFFFFFFF;
constexpr int tagNameLength = 10;

constexpr int stampOffset = 0x1E0;
constexpr QByteArrayView stampMark = "TARVOIX1";
constexpr int stampSize = 18;

enum NodeKind : quint16 { interiorNode = 0, rootNode = 1, leafNode = 2 };

int bitsFor(quint64 value)
{
    int bits = 1;
    while (value >> bits)
        ++bits;
    return bits;
}

/// The nodes of one tag, laid out from a given offset on; the last node built is the root.
class TreeBuilder {
public:
    TreeBuilder(int keyLength, bool isText, qint64 firstOffset)
        : keyLength_(keyLength)
        , isText_(isText)
        , firstOffset_(firstOffset)
    {
    }

    /// Returns the root's offset.
    qint64 build(const QList<std::pair<QByteArray, quint32>>& keys)
    {
        QList<Entry> level = buildLeaves(keys);
        while (level.size() > 1)
            level = buildInterior(level);
        if (level.isEmpty())
            return offsetOf(0);
        return level.front().node;
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    struct Entry {
        QByteArray lastKey;
        quint32 lastRecord;
        qint64 node;
    };

    qint64 offsetOf(qsizetype node) const { return firstOffset_ + node * nodeSize; }

    char* newNode(quint16 kind, quint16 count, qsizetype& index)
    {
        index = bytes_.size() / nodeSize;
        bytes_.append(QByteArray(nodeSize, '\0'));
        char* node = bytes_.data() + index * nodeSize;
        qToLittleEndian<quint16>(kind, node);
        qToLittleEndian<quint16>(count, node + 2);
        qToLittleEndian<quint32>(noNode, node + 4);
        qToLittleEndian<quint32>(noNode, node + 8);
        return node;
    }

    void link(const QList<Entry>& nodes)
    {
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            char* node = bytes_.data() + (nodes[i].node - firstOffset_);
            if (i > 0)
                qToLittleEndian<quint32>(quint32(nodes[i - 1].node), node + 4);
            if (i + 1 < nodes.size())
                qToLittleEndian<quint32>(quint32(nodes[i + 1].node), node + 8);
        }
    }

    QList<Entry> buildLeaves(const QList<std::pair<QByteArray, quint32>>& keys)
    {
        const int countBits = bitsFor(quint64(keyLength_));
        quint32 maxRecord = 0;
        for (const auto& key : keys)
            maxRecord = std::max(maxRecord, key.second);
        const int entryBytes = (bitsFor(maxRecord) + 2 * countBits + 7) / 8;
        const int recordBits = entryBytes * 8 - 2 * countBits;
        const int capacity = nodeSize - leafHeader;

        QList<Entry> leaves;
        qsizetype at = 0;
        do {
            // Count the keys that fit, then write them.
            qsizetype end = at;
            int used = 0;
            QList<std::pair<int, int>> counts; // shared beginning, trailing blanks
            while (end < keys.size()) {
                const QByteArray& key = keys[end].first;
                // Trailing blanks are left out first; the shared beginning is counted within what remains.
                int trailing = 0;
                if (isText_) {
                    while (trailing < keyLength_ && key[keyLength_ - 1 - trailing] == ' ')
                        ++trailing;
                }
                int duplicate = 0;
                if (end > at) {
                    const QByteArray& previous = keys[end - 1].first;
                    while (duplicate < keyLength_ - trailing && key[duplicate] == previous[duplicate])
                        ++duplicate;
                }
                const int size = entryBytes + keyLength_ - duplicate - trailing;
                if (used + size > capacity)
                    break;
                used += size;
                counts.append({duplicate, trailing});
                ++end;
            }
            qsizetype index;
            char* node = newNode(leafNode, quint16(end - at), index);
            qToLittleEndian<quint16>(quint16(capacity - used), node + 12);
            qToLittleEndian<quint32>(quint32((quint64(1) << recordBits) - 1), node + 14);
            node[18] = char((1 << countBits) - 1);
            node[19] = char((1 << countBits) - 1);
            node[20] = char(recordBits);
            node[21] = char(countBits);
            node[22] = char(countBits);
            node[23] = char(entryBytes);
            char* entry = node + leafHeader;
            char* data = node + nodeSize;
            for (qsizetype i = at; i < end; ++i) {
                const auto [duplicate, trailing] = counts[i - at];
                const quint64 packed = quint64(keys[i].second) | quint64(duplicate) << recordBits
                    | quint64(trailing) << (recordBits + countBits);
                for (int byte = 0; byte < entryBytes; ++byte)
                    entry[byte] = char(packed >> (8 * byte));
                entry += entryBytes;
                const int stored = keyLength_ - duplicate - trailing;
                data -= stored;
                std::copy_n(keys[i].first.constData() + duplicate, stored, data);
            }
            const QByteArray last = end > at ? keys[end - 1].first : QByteArray(keyLength_, isText_ ? ' ' : '\0');
            leaves.append({last, end > at ? keys[end - 1].second : 0, offsetOf(index)});
            at = end;
        } while (at < keys.size());
        link(leaves);
        if (leaves.size() == 1)
            qToLittleEndian<quint16>(rootNode | leafNode, bytes_.data() + (leaves[0].node - firstOffset_));
        return leaves;
    }

    QList<Entry> buildInterior(const QList<Entry>& children)
    {
        const int perNode = (nodeSize - interiorHeader) / (keyLength_ + 8);
        QList<Entry> parents;
        for (qsizetype at = 0; at < children.size(); at += perNode) {
            const qsizetype end = std::min<qsizetype>(at + perNode, children.size());
            qsizetype index;
            char* node = newNode(interiorNode, quint16(end - at), index);
            char* entry = node + interiorHeader;
            for (qsizetype i = at; i < end; ++i) {
                std::copy_n(children[i].lastKey.constData(), keyLength_, entry);
                qToBigEndian<quint32>(children[i].lastRecord, entry + keyLength_);
                qToBigEndian<quint32>(quint32(children[i].node), entry + keyLength_ + 4);
                entry += keyLength_ + 8;
            }
            parents.append({children[end - 1].lastKey, children[end - 1].lastRecord, offsetOf(index)});
        }
        link(parents);
        if (parents.size() == 1)
            qToLittleEndian<quint16>(rootNode, bytes_.data() + (parents[0].node - firstOffset_));
        return parents;
    }

    int keyLength_;
    bool isText_;
    qint64 firstOffset_;
    QByteArray bytes_;
};

QByteArray indexHeader(quint32 root, int keyLength, quint8 options, const QByteArray& expression)
{
    QByteArray header(headerSize, '\0');
    qToLittleEndian<quint32>(root, header.data());
    qToLittleEndian<quint16>(quint16(keyLength), header.data() + 12);
    header[14] = char(options);
    header[15] = 1;
    const quint16 expressionLength = quint16(expression.size() + 1);
    qToLittleEndian<quint16>(expressionLength, header.data() + 504);
    qToLittleEndian<quint16>(1, header.data() + 506);
    qToLittleEndian<quint16>(expressionLength, header.data() + 510);
    header.replace(512, expression.size(), expression);
    return header;
}

void sortKeys(QList<std::pair<QByteArray, quint32>>& keys)
{
    std::sort(keys.begin(), keys.end());
}

} // namespace

bool canCarryTag(const Field& field)
{
    return field.type == FieldType::Character || field.type == FieldType::Integer;
}

QByteArray indexKey(const Schema& schema, int column, QByteArrayView record)
{
    const Field& field = schema.fields()[column];
    const bool isNull = schema.flag(record, schema.nullBit(column));
    const char* value = record.data() + schema.offset(column);
    if (field.type == FieldType::Integer) {
        // Null sorts before every number.
        QByteArray key(4, '\0');
        if (!isNull)
            qToBigEndian<quint32>(qFromLittleEndian<quint32>(value) ^ 0x80000000u, key.data());
        return key;
    }
    if (field.type != FieldType::Character)
        throw Error(QString("DbfIndex(): Pole %1 nie może być kluczem indeksu.").arg(field.name));
    QByteArray key(field.width, ' ');
    if (!isNull) {
        for (int i = 0; i < field.width; ++i)
            key[i] = char(schema.codePage().upper(quint8(value[i])));
    }
    return key;
}

QByteArray indexKey(const Schema& schema, int column, const Value& value)
{
    QByteArray record = blankRecord(schema);
    const Field& field = schema.fields()[column];
    if (field.type == FieldType::Character) {
        // A key sought may be longer than the column or hold what it cannot: such a key matches nothing stored.
        if (const QString* text = std::get_if<QString>(&value)) {
            const std::optional<QByteArray> bytes = schema.codePage().encode(*text);
            if (!bytes || bytes->size() > field.width)
                return QByteArray(field.width + 1, ' ');
        }
    }
    if (!std::holds_alternative<Null>(value) || field.nullable)
        encodeValue(schema, record, column, value);
    return indexKey(schema, column, QByteArrayView(record));
}

quint16 tagsChecksum(const QList<std::pair<QString, QString>>& tags)
{
    QByteArray text;
    for (const auto& [name, expression] : tags)
        text += name.toUpper().toLatin1() + '=' + expression.toLatin1() + ';';
    return qChecksum(text);
}

std::optional<IndexStamp> readIndexStamp(const QString& path)
{
    try {
        const QString found = findIgnoringCase(path);
        if (found.isEmpty())
            return std::nullopt;
        const File file(found, File::Access::Read);
        const QByteArray stamp = file.read(stampOffset, stampSize);
        if (stamp.size() != stampSize || !stamp.startsWith(stampMark))
            return std::nullopt;
        return IndexStamp{qFromLittleEndian<quint32>(stamp.constData() + 8),
            qFromLittleEndian<quint32>(stamp.constData() + 12), qFromLittleEndian<quint16>(stamp.constData() + 16)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

void writeIndex(const QString& path, QList<TagKeys> tags, const IndexStamp& stamp)
{
    std::stable_sort(tags.begin(), tags.end(), [](const TagKeys& a, const TagKeys& b) { return a.name < b.name; });

    // The tag of tags fits one leaf for the few tags a table has; the tags' headers follow it.
    QList<std::pair<QByteArray, quint32>> tagEntries;
    QByteArray body;
    qint64 offset = headerSize + nodeSize;
    for (TagKeys& tag : tags) {
        if (!std::is_sorted(tag.keys.cbegin(), tag.keys.cend()))
            sortKeys(tag.keys);
        TreeBuilder tree(tag.keyLength, tag.isText, offset + headerSize);
        const qint64 root = tree.build(tag.keys);
        QByteArray name = tag.name.toUpper().toLatin1().leftJustified(tagNameLength, ' ', true);
        tagEntries.append({name, quint32(offset)});
        body += indexHeader(quint32(root), tag.keyLength, 0x60, tag.expression.toLatin1());
        body += tree.bytes();
        offset += headerSize + tree.bytes().size();
    }
    sortKeys(tagEntries);
    TreeBuilder tagOfTags(tagNameLength, true, headerSize);
    const qint64 tagRoot = tagOfTags.build(tagEntries);
    if (tagOfTags.bytes().size() != nodeSize)
        throw Error("DbfIndex(): Za dużo znaczników indeksu.");

    const QByteArray content = indexHeader(quint32(tagRoot), tagNameLength, 0xE0, {}) + tagOfTags.bytes() + body;
    const QString found = findIgnoringCase(path);
    File file = found.isEmpty() ? File(path, File::Access::CreateNew) : File(found, File::Access::ReadWrite);
    file.write(0, content);
    if (file.size() > content.size())
        file.truncate(content.size());
    file.sync();

    QByteArray mark(stampSize, '\0');
    mark.replace(0, stampMark.size(), stampMark.toByteArray());
    qToLittleEndian<quint32>(stamp.keyGeneration, mark.data() + 8);
    qToLittleEndian<quint32>(stamp.recordCount, mark.data() + 12);
    qToLittleEndian<quint16>(stamp.tagsChecksum, mark.data() + 16);
    file.write(stampOffset, mark);
    file.sync();
}

} // namespace tarvo::dbf
