// The memo file beside a table: blocks of text or bytes that the rows point at.
#pragma once

#include "dbf/file.h"

namespace tarvo::dbf {

/// Blocks are only ever added, never written over: a row keeps pointing at whole blocks whatever happens to a
/// write that has not reached it yet.
class MemoFile {
public:
    static void create(const QString& path);

    MemoFile(const QString& path, bool writable);

    /// Raises "DbfRead(): …" when the block lies outside the file or claims more bytes than the file holds.
    QByteArray read(quint32 block) const;
    /// Writes the bytes into new blocks and moves the header's free-block pointer past them; returns the first
    /// block. The caller syncs before any row points at it.
    quint32 append(QByteArrayView bytes, bool isText);
    void sync() { file_.sync(); }

private:
    [[noreturn]] void damaged(const QString& what) const;

    File file_;
    quint32 blockSize_ = 64;
};

} // namespace tarvo::dbf
