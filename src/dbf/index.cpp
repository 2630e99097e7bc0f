// Building the compact compound index format whole: a tag of tags naming each tag's header, and for each tag a tree
// of nodes built level by level from its sorted keys.
#include "dbf/index.h"

#include "core/error.h"
#include "dbf/file.h"
#include "dbf/index_format.h"

#include <QtEndian>

#include <algorithm>

namespace tarvo::dbf {
namespace {

/// The nodes of one tag, laid out from a given offset on; the last node built is the root.
class TreeBuilder {
public:
    // firstOffset is where the first node will stand in the file. Links between nodes are absolute
    // file offsets, so bytes() must be written exactly there. One builder serves one tree, since
    // build adds to the nodes already laid.
    TreeBuilder(int keyLength, bool isText, qint64 firstOffset)
        : keyLength_(keyLength)
        , isText_(isText)
        , firstOffset_(firstOffset)
    {
    }

    /// Returns the root's offset.
    qint64 build(const QList<std::pair<QByteArray, quint32>>& keys)
    {
        // Must be known before the first leaf is filled: it sets the width of the row number in
        // every leaf, and lay passes the same value to encode.
        for (const auto& key : keys)
            highestRecord_ = std::max(highestRecord_, key.second);
        // Without keys this is one empty leaf, so the level has a front and even an empty tag has
        // a root.
        QList<node::Node> level = leaves(keys);
        // parents lays the level it is given and returns the one above, so the loop ends with a
        // single node that is not laid yet.
        while (level.size() > 1)
            level = parents(level);
        // Marked before lay encodes it. In a tag that fits one leaf, the same node is root and
        // leaf.
        level.front().kind |= node::root;
        lay(level);
        return offsetOf(nodes_.size() - 1);
    }

    QByteArray bytes() const
    {
        QByteArray all;
        all.reserve(nodes_.size() * node::size);
        // Nodes are joined in the order they were laid, which is the order offsetOf counts in.
        for (const QByteArray& bytes : nodes_)
            all += bytes;
        return all;
    }

private:
    qint64 offsetOf(qsizetype index) const { return firstOffset_ + qint64(index) * node::size; }

    /// The leaves, each filled with as many keys as it holds in the layout that the highest row number needs.
    QList<node::Node> leaves(const QList<std::pair<QByteArray, quint32>>& keys) const
    {
        const int entryBytes = node::LeafLayout::of(keyLength_, highestRecord_).entryBytes;
        QList<node::Node> leaves;
        qsizetype at = 0;
        do {
            node::Node leaf;
            int used = 0;
            for (; at < keys.size(); ++at) {
                // The first key of a leaf has no predecessor and is stored without a shared
                // beginning, so that each leaf can be decoded alone.
                const QByteArray* previous = leaf.entries.isEmpty() ? nullptr : &leaf.entries.back().key;
                // The same sum that encode makes. With key length 10 and up to 1000 rows an entry
                // takes 3 bytes; KROSNO after KRAKOW shares 2 characters and drops 4 blanks, so it
                // stores 4 bytes and costs 7.
                const int size =
                    entryBytes + node::compressionOf(keys[at].first, previous, keyLength_, isText_).stored(keyLength_);
                // Leaves at on the key that did not fit; it opens the next leaf and is measured
                // anew there.
                if (used + size > node::leafCapacity)
                    break;
                used += size;
                leaf.entries.append({keys[at].first, keys[at].second});
            }
            leaves.append(std::move(leaf));
        } while (at < keys.size());
        return leaves;
    }

    /// The level above, each node holding the last key of each of its children; lays the children out.
    QList<node::Node> parents(QList<node::Node>& children)
    {
        // The children are not laid yet, but lay will append them from this index on, so their
        // offsets can be given already. Nothing may be laid between here and that call.
        const qsizetype first = nodes_.size();
        const int perNode = node::interiorCapacity(keyLength_);
        QList<node::Node> parents;
        for (qsizetype at = 0; at < children.size(); at += perNode) {
            node::Node parent;
            parent.kind = node::interior;
            // The last parent takes what is left: 10 children at 4 to a node give parents of 4, 4
            // and 2.
            for (qsizetype i = at; i < std::min<qsizetype>(at + perNode, children.size()); ++i) {
                // Every child has an entry here, since an empty leaf occurs only as the sole node
                // of its level and never gets a parent.
                const node::Entry& last = children[i].entries.back();
                parent.entries.append({last.key, last.record, quint32(offsetOf(first + i))});
            }
            parents.append(std::move(parent));
        }
        lay(children);
        return parents;
    }

    /// Writes a level's nodes after those laid before, each linked to its neighbours.
    void lay(QList<node::Node>& level)
    {
        const qsizetype first = nodes_.size();
        for (qsizetype i = 0; i < level.size(); ++i) {
            // A level is laid in one run, so neighbours are one node apart; the ends of the level
            // get none.
            level[i].left = i > 0 ? quint32(offsetOf(first + i - 1)) : node::none;
            level[i].right = i + 1 < level.size() ? quint32(offsetOf(first + i + 1)) : node::none;
            const std::optional<QByteArray> bytes = node::encode(level[i], keyLength_, isText_, highestRecord_);
            if (!bytes)
                throw Error("DbfIndex(): Klucz indeksu nie mieści się w węźle.");
            nodes_.append(*bytes);
        }
    }

    int keyLength_;
    bool isText_;
    qint64 firstOffset_;
    quint32 highestRecord_ = 0;
    // Finished nodes in file order. A node's index fixes its offset, so nodes are only ever
    // appended.
    QList<QByteArray> nodes_;
};

QByteArray indexHeader(quint32 root, int keyLength, quint8 options, const QByteArray& expression)
{
    QByteArray header(node::headerSize, '\0');
    qToLittleEndian<quint32>(root, header.data());
    qToLittleEndian<quint32>(node::none, header.data() + node::freeListOffset);
    qToLittleEndian<quint16>(quint16(keyLength), header.data() + 12);
    header[14] = char(options);
    header[15] = 1;
    // Counts the closing zero, which the zero-filled header already holds: MIASTO gives 7. The
    // expression and that zero must fit between byte 512 and the end of the header.
    const quint16 expressionLength = quint16(expression.size() + 1);
    qToLittleEndian<quint16>(expressionLength, header.data() + 504);
    qToLittleEndian<quint16>(1, header.data() + 506);
    qToLittleEndian<quint16>(expressionLength, header.data() + 510);
    header.replace(512, expression.size(), expression);
    return header;
}

void sortKeys(QList<std::pair<QByteArray, quint32>>& keys)
{
    // Pairs compare by key bytes first and then by row number, so rows with equal keys stand in
    // ascending order: row 7 before row 12.
    std::sort(keys.begin(), keys.end());
}

} // namespace

bool canCarryTag(const Field& field)
{
    // Must name the same types that indexKey can turn into keys; it raises for the others.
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
        // Flipping the sign bit and putting the high byte first makes byte order follow number
        // order: -1 becomes 7F FF FF FF and 1 becomes 80 00 00 01.
        if (!isNull)
            qToBigEndian<quint32>(qFromLittleEndian<quint32>(value) ^ 0x80000000u, key.data());
        return key;
    }
    if (field.type != FieldType::Character)
        throw Error(QString("DbfIndex(): Pole %1 nie może być kluczem indeksu.").arg(field.name));
    // A null text keeps these blanks and so has the same key as an empty text.
    QByteArray key(field.width, ' ');
    if (!isNull) {
        for (int i = 0; i < field.width; ++i)
            key[i] = char(schema.codePage().upper(quint8(value[i])));
    }
    return key;
}

QByteArray indexKey(const Schema& schema, int column, const Value& value)
{
    // The value is put into a blank row and read back by the other overload, so a sought key is
    // made just like a stored one.
    QByteArray record = blankRecord(schema);
    const Field& field = schema.fields()[column];
    if (field.type == FieldType::Character) {
        // A key sought may be longer than the column or hold what it cannot: such a key matches nothing stored.
        if (const QString* text = std::get_if<QString>(&value)) {
            const std::optional<QByteArray> bytes = schema.codePage().encode(*text);
            // One blank more than the column's width cannot equal a stored key, whereas blanks of
            // the width itself would match empty texts.
            if (!bytes || bytes->size() > field.width)
                return QByteArray(field.width + 1, ' ');
        }
    }
    // A null for a column that cannot hold one is not encoded; the key then comes from the blank
    // row's field.
    if (!std::holds_alternative<Null>(value) || field.nullable)
        encodeValue(schema, record, column, value);
    return indexKey(schema, column, QByteArrayView(record));
}

quint16 tagsChecksum(const QList<std::pair<QString, QString>>& tags)
{
    QByteArray text;
    // The separators keep AB=C; apart from A=BC;. Order counts, and so does the case of the
    // expression but not that of the name.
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
        // A file too short for a stamp gives fewer bytes, which parseStamp turns down.
        return node::parseStamp(file.read(node::stampOffset, node::stampSize));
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
    // The first tag's header follows the tag of tags, which takes one header and exactly one node.
    qint64 offset = node::headerSize + node::size;
    for (TagKeys& tag : tags) {
        if (!std::is_sorted(tag.keys.cbegin(), tag.keys.cend()))
            sortKeys(tag.keys);
        // The tree starts right behind its tag's own header, hence the added header size.
        TreeBuilder tree(tag.keyLength, tag.isText, offset + node::headerSize);
        const qint64 root = tree.build(tag.keys);
        QByteArray name = tag.name.toUpper().toLatin1().leftJustified(node::tagNameLength, ' ', true);
        // In the tag of tags the place of the row number holds the file offset of the tag's
        // header.
        tagEntries.append({name, quint32(offset)});
        body += indexHeader(quint32(root), tag.keyLength, 0x60, tag.expression.toLatin1());
        body += tree.bytes();
        offset += node::headerSize + tree.bytes().size();
    }
    // Sorted again because upper-casing and cutting the names to length can change their order.
    sortKeys(tagEntries);
    TreeBuilder tagOfTags(node::tagNameLength, true, node::headerSize);
    const qint64 tagRoot = tagOfTags.build(tagEntries);
    // A second node would shift everything behind it and make the offsets computed above wrong, so
    // this raises before the file is touched.
    if (tagOfTags.bytes().size() != node::size)
        throw Error("DbfIndex(): Za dużo znaczników indeksu.");

    const QByteArray content = indexHeader(quint32(tagRoot), node::tagNameLength, 0xE0, {}) + tagOfTags.bytes() + body;
    const QString found = findIgnoringCase(path);
    File file = found.isEmpty() ? File(path, File::Access::CreateNew) : File(found, File::Access::ReadWrite);
    file.write(0, content);
    // An older, longer index would otherwise leave its nodes behind the new content.
    if (file.size() > content.size())
        file.truncate(content.size());
    // The content has to be on the disk before the stamp is written, or a crash could leave a
    // valid stamp over nodes that never arrived.
    file.sync();

    file.write(node::stampOffset, node::stampBytes(stamp));
    file.sync();
}

} // namespace tarvo::dbf
