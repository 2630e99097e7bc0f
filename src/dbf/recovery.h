// What every writer of a table file agrees on: where the locks lie, and how the file's length is made to agree with
// the header after a write that did not finish.
#pragma once

#include "dbf/file.h"
#include "dbf/schema.h"

namespace tarvo::dbf {

/// Lock bytes lie far beyond any data, where the older engines of the format put theirs: the header's byte, taken by
/// every writer, and below it one byte a row.
constexpr qint64 writeLockOffset = 0x7FFFFFFE;
/// Taken shared by every handle that has the table open and exclusively by one that uses it alone.
constexpr qint64 openLockOffset = 0x7FFFFFFF;
constexpr char endOfFile = 0x1A;

/// The whole header; raises "DbfOpen(): …" when the file is too short to hold it.
QByteArray readHeaderBytes(const File& file, const QString& fileName);

/// Makes the file end after the rows that the header counts (and the end-of-file mark), and lowers a count above the
/// whole rows present. The count is what commits an append, so rows beyond it are an append that did not finish.
/// Needs the write lock and a header that parsed. Returns whether it changed anything; sets the count it leaves.
bool repairLength(File& file, const Schema& schema, quint32& count);

} // namespace tarvo::dbf
