// Changing the trees of an index file in place, key by key, and looking keys up in them.
#include "core/error.h"
#include "dbf/file.h"
#include "dbf/index.h"
#include "dbf/index_format.h"

#include <QFileInfo>
#include <QtEndian>

#include <map>
#include <vector>

namespace tarvo::dbf {
namespace {

/// No tree of ours is nearly this deep; a damaged one that loops is stopped by it.
constexpr int deepest = 32;

/// One tag's tree: where its header lies, which holds the root's place, and how its keys are kept.
struct Tree {
    qint64 header = 0;
    qint64 root = 0;
    TagShape shape;
};

/// A node on the way from the root down, with the entry by which the way went on.
struct Step {
    qint64 offset = 0;
    node::Node node;
    qsizetype entry = 0;
    bool changed = false;
};

/// The index file with the nodes changed so far, which reach the file only when the change is complete.
class IndexFile {
public:
    IndexFile(const QString& path, bool writable)
        : name_(QFileInfo(path).fileName())
    {
        const QString found = findIgnoringCase(path);
        if (found.isEmpty())
            throw Error(QString("DbfIndex(): Brak pliku indeksu %1.").arg(name_));
        file_ = File(found, writable ? File::Access::ReadWrite : File::Access::Read);
        end_ = (file_.size() + node::size - 1) / node::size * node::size;
    }

    std::optional<IndexStamp> stamp() const { return node::parseStamp(file_.read(node::stampOffset, node::stampSize)); }

    /// The tag's tree; raises when the index has no such tag or keeps its keys otherwise.
    Tree tree(const TagShape& shape)
    {
        const node::Node tags = read(headerField(0), node::tagNameLength);
        if (!tags.isLeaf())
            damaged();
        const QByteArray name = shape.name.toUpper().toLatin1().leftJustified(node::tagNameLength, ' ', true);
        for (const node::Entry& entry : tags.entries) {
            if (entry.key != name)
                continue;
            Tree tree{entry.record, 0, shape};
            if (entry.record % node::size != 0 || entry.record + node::headerSize > end_)
                damaged();
            const QByteArray header = file_.read(entry.record, 16);
            if (header.size() != 16 || qFromLittleEndian<quint16>(header.constData() + 12) != shape.keyLength)
                damaged();
            tree.root = rootOf(tree);
            return tree;
        }
        throw Error(QString("DbfIndex(): Plik indeksu %1 nie ma znacznika %2.").arg(name_, shape.name));
    }

    void insert(Tree& tree, const QByteArray& key, quint32 record)
    {
        std::vector<Step> path = descend(tree, key, record);
        auto& entries = path.back().node.entries;
        const auto at = std::upper_bound(
            entries.begin(), entries.end(), std::pair(key, record), [](const auto& sought, const node::Entry& entry) {
                return node::before(sought.first, sought.second, entry);
            });
        entries.insert(at, {key, record});
        path.back().changed = true;
        settle(tree, path);
    }

    void remove(Tree& tree, const QByteArray& key, quint32 record)
    {
        std::vector<Step> path = descend(tree, key, record);
        auto& entries = path.back().node.entries;
        const qsizetype at = path.back().entry;
        if (at >= entries.size() || entries[at].key != key || entries[at].record != record)
            damaged();
        entries.removeAt(at);
        path.back().changed = true;
        settle(tree, path);
    }

    QList<quint32> find(const Tree& tree, const QByteArray& key)
    {
        std::vector<Step> path = descend(tree, key, 0);
        QList<quint32> found;
        node::Node leaf = std::move(path.back().node);
        qsizetype at = path.back().entry;
        for (int visited = 0; visited * qint64(node::size) <= end_; ++visited) {
            for (; at < leaf.entries.size(); ++at) {
                if (leaf.entries[at].key != key)
                    return found;
                found.append(leaf.entries[at].record);
            }
            if (leaf.right == node::none)
                return found;
            leaf = read(leaf.right, tree.shape.keyLength);
            if (!leaf.isLeaf())
                damaged();
            at = 0;
        }
        damaged();
    }

    /// Checks the tree as a whole; raises when it is not as built.
    void check(const Tree& tree, std::vector<bool>& seen)
    {
        std::vector<std::pair<qint64, node::Node>> leaves;
        walk(tree, tree.root, 0, nullptr, leaves);
        const node::Entry* previous = nullptr;
        for (size_t i = 0; i < leaves.size(); ++i) {
            const node::Node& leaf = leaves[i].second;
            if (leaf.left != (i > 0 ? quint32(leaves[i - 1].first) : node::none)
                || leaf.right != (i + 1 < leaves.size() ? quint32(leaves[i + 1].first) : node::none))
                damaged();
            for (const node::Entry& entry : leaf.entries) {
                if ((previous && !node::before(previous->key, previous->record, entry)) || entry.record == 0
                    || entry.record > seen.size() || seen[entry.record - 1])
                    damaged();
                seen[entry.record - 1] = true;
                previous = &entry;
            }
        }
    }

    /// Writes the changed nodes, then the stamp, each time making sure they are on the disk.
    void commit(const IndexStamp& stamp)
    {
        for (const auto& [offset, bytes] : changed_)
            file_.write(offset, bytes);
        file_.sync();
        file_.write(node::stampOffset, node::stampBytes(stamp));
        file_.sync();
    }

private:
    [[noreturn]] void damaged() const
    {
        throw Error(QString("DbfIndex(): Plik indeksu %1 jest uszkodzony.").arg(name_));
    }

    /// A field of four bytes of a header, as changed so far.
    quint32 headerField(qint64 offset) const
    {
        if (const auto at = changed_.find(offset); at != changed_.end())
            return qFromLittleEndian<quint32>(at->second.constData());
        const QByteArray bytes = file_.read(offset, 4);
        if (bytes.size() != 4)
            damaged();
        return qFromLittleEndian<quint32>(bytes.constData());
    }

    void setHeaderField(qint64 offset, quint32 value)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(value, bytes.data());
        changed_[offset] = bytes;
    }

    qint64 rootOf(const Tree& tree) const { return headerField(tree.header); }

    void checkPlace(qint64 offset) const
    {
        if (offset < node::headerSize || offset % node::size != 0 || offset + node::size > end_)
            damaged();
    }

    node::Node read(qint64 offset, int keyLength) const
    {
        checkPlace(offset);
        if (const auto at = changed_.find(offset); at != changed_.end())
            return node::decode(at->second, keyLength, name_);
        return node::decode(file_.read(offset, node::size), keyLength, name_);
    }

    void write(qint64 offset, const node::Node& node, const Tree& tree)
    {
        const std::optional<QByteArray> bytes = node::encode(node, tree.shape.keyLength, tree.shape.isText);
        if (!bytes)
            damaged();
        changed_[offset] = *bytes;
    }

    /// A node that a change freed, or else a new one at the end of the file.
    qint64 allocate()
    {
        const quint32 free = headerField(node::freeListOffset);
        if (free == node::none || free == 0) {
            end_ += node::size;
            return end_ - node::size;
        }
        checkPlace(free);
        const auto at = changed_.find(free);
        const QByteArray next = at != changed_.end() ? at->second.left(4) : file_.read(free, 4);
        if (next.size() != 4)
            damaged();
        setHeaderField(node::freeListOffset, qFromLittleEndian<quint32>(next.constData()));
        return free;
    }

    void release(qint64 offset)
    {
        QByteArray bytes(node::size, '\0');
        qToLittleEndian<quint32>(headerField(node::freeListOffset), bytes.data());
        changed_[offset] = bytes;
        setHeaderField(node::freeListOffset, quint32(offset));
    }

    /// The way from the root to the leaf where the key with the row belongs, and its place there. Each interior
    /// node's entries hold the last key of their child, so the way goes on by the first entry not before the key; a
    /// key after every key leads past the end of the last leaf, where an insertion puts it.
    std::vector<Step> descend(const Tree& tree, const QByteArray& key, quint32 record) const
    {
        std::vector<Step> path;
        qint64 offset = tree.root;
        for (int depth = 0; depth < deepest; ++depth) {
            Step step{offset, read(offset, tree.shape.keyLength)};
            const auto& entries = step.node.entries;
            step.entry = std::partition_point(entries.begin(), entries.end(), [&](const node::Entry& entry) {
                return node::before(entry.key, entry.record, {key, record});
            }) - entries.begin();
            if (step.node.isLeaf()) {
                path.push_back(std::move(step));
                return path;
            }
            if (entries.isEmpty())
                damaged();
            step.entry = std::min(step.entry, entries.size() - 1);
            offset = entries[step.entry].child;
            path.push_back(std::move(step));
        }
        damaged();
    }

    /// Writes the nodes of the way that a change made, from the leaf up: a node that no longer fits is split in two,
    /// an empty one is taken out of its level, and each parent keeps the last key of each child.
    void settle(Tree& tree, std::vector<Step>& path)
    {
        for (qsizetype level = qsizetype(path.size()) - 1; level >= 0; --level) {
            Step& step = path[level];
            if (!step.changed)
                return;
            node::Node& n = step.node;
            Step* parent = level > 0 ? &path[level - 1] : nullptr;
            if (n.entries.isEmpty()) {
                if (!parent) {
                    n.kind = node::root | node::leaf;
                    write(step.offset, n, tree);
                    return;
                }
                unlink(n, tree);
                release(step.offset);
                parent->node.entries.removeAt(parent->entry);
                parent->changed = true;
                continue;
            }
            if (const auto bytes = node::encode(n, tree.shape.keyLength, tree.shape.isText)) {
                changed_[step.offset] = *bytes;
                if (parent) {
                    node::Entry& entry = parent->node.entries[parent->entry];
                    const node::Entry& last = n.entries.back();
                    if (entry.key != last.key || entry.record != last.record) {
                        entry.key = last.key;
                        entry.record = last.record;
                        parent->changed = true;
                    }
                }
                continue;
            }
            // The node keeps the keys of the right half; the left half goes to a node before it.
            const qsizetype half = splitPoint(n, tree.shape);
            node::Node left;
            left.kind = quint16(n.kind & ~node::root);
            left.entries = n.entries.first(half);
            left.left = n.left;
            n.entries.remove(0, half);
            n.kind = quint16(n.kind & ~node::root);
            const qint64 leftOffset = allocate();
            left.right = quint32(step.offset);
            if (n.left != node::none) {
                node::Node before = read(n.left, tree.shape.keyLength);
                before.right = quint32(leftOffset);
                write(n.left, before, tree);
            }
            n.left = quint32(leftOffset);
            write(leftOffset, left, tree);
            write(step.offset, n, tree);
            const node::Entry leftLast{left.entries.back().key, left.entries.back().record, quint32(leftOffset)};
            const node::Entry rightLast{n.entries.back().key, n.entries.back().record, quint32(step.offset)};
            if (parent) {
                parent->node.entries[parent->entry] = rightLast;
                parent->node.entries.insert(parent->entry, leftLast);
                parent->changed = true;
                continue;
            }
            node::Node root;
            root.kind = node::root;
            root.entries = {leftLast, rightLast};
            const qint64 rootOffset = allocate();
            write(rootOffset, root, tree);
            setHeaderField(tree.header, quint32(rootOffset));
            tree.root = rootOffset;
            return;
        }
    }

    /// Where to split a node that holds too much: the middle of its entries, for a leaf by the bytes they take.
    static qsizetype splitPoint(const node::Node& n, const TagShape& shape)
    {
        if (!n.isLeaf())
            return n.entries.size() / 2;
        std::vector<int> sizes;
        int total = 0;
        for (qsizetype i = 0; i < n.entries.size(); ++i) {
            const QByteArray* previous = i > 0 ? &n.entries[i - 1].key : nullptr;
            sizes.push_back(
                node::compressionOf(n.entries[i].key, previous, shape.keyLength, shape.isText).stored(shape.keyLength));
            total += sizes.back();
        }
        int sum = 0;
        for (qsizetype i = 0; i + 1 < n.entries.size(); ++i) {
            sum += sizes[i];
            if (2 * sum >= total)
                return i + 1;
        }
        return n.entries.size() - 1;
    }

    /// Takes a node out of the links of its level.
    void unlink(const node::Node& n, const Tree& tree)
    {
        if (n.left != node::none) {
            node::Node before = read(n.left, tree.shape.keyLength);
            before.right = n.right;
            write(n.left, before, tree);
        }
        if (n.right != node::none) {
            node::Node after = read(n.right, tree.shape.keyLength);
            after.left = n.left;
            write(n.right, after, tree);
        }
    }

    /// Visits the subtree in order, checking that each parent holds the last key of each child, and collects the
    /// leaves.
    void walk(const Tree& tree, qint64 offset, int depth, const node::Entry* bound,
        std::vector<std::pair<qint64, node::Node>>& leaves)
    {
        if (depth >= deepest)
            damaged();
        node::Node n = read(offset, tree.shape.keyLength);
        if ((depth == 0) != n.isRoot())
            damaged();
        if (bound
            && (n.entries.isEmpty() || n.entries.back().key != bound->key || n.entries.back().record != bound->record))
            damaged();
        if (n.isLeaf()) {
            if (!leaves.empty() && depth != leavesDepth_)
                damaged();
            leavesDepth_ = depth;
            leaves.emplace_back(offset, std::move(n));
            return;
        }
        if (n.entries.isEmpty())
            damaged();
        for (const node::Entry& entry : n.entries)
            walk(tree, entry.child, depth + 1, &entry, leaves);
    }

    QString name_;
    File file_;
    qint64 end_ = 0;
    int leavesDepth_ = 0;
    /// Nodes and header fields by their place in the file, as the change has made them.
    std::map<qint64, QByteArray> changed_;
};

} // namespace

bool updateIndex(const QString& path, const QList<TagShape>& tags, const QList<KeyChange>& changes,
    const IndexStamp& from, const IndexStamp& to)
{
    IndexFile index(path, true);
    if (index.stamp() != from)
        return false;
    QList<std::optional<Tree>> trees(tags.size());
    for (const KeyChange& change : changes) {
        std::optional<Tree>& tree = trees[change.tag];
        if (!tree)
            tree = index.tree(tags[change.tag]);
        if (change.added)
            index.insert(*tree, change.key, change.record);
        else
            index.remove(*tree, change.key, change.record);
    }
    index.commit(to);
    return true;
}

std::optional<QList<quint32>> findInIndex(
    const QString& path, const TagShape& tag, const QByteArray& key, const IndexStamp& stamp)
{
    IndexFile index(path, false);
    if (index.stamp() != stamp)
        return std::nullopt;
    if (key.size() != tag.keyLength)
        return QList<quint32>();
    return index.find(index.tree(tag), key);
}

bool indexIsSound(const QString& path, const QList<TagShape>& tags, quint32 recordCount)
{
    try {
        IndexFile index(path, false);
        for (const TagShape& shape : tags) {
            std::vector<bool> seen(recordCount, false);
            index.check(index.tree(shape), seen);
            if (std::find(seen.begin(), seen.end(), false) != seen.end())
                return false;
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace tarvo::dbf
