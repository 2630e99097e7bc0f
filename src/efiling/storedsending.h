// Between a stored declaration and its road: what a run reads of the row, and what it writes back.
#pragma once

#include "efiling/sendsteps.h"
#include "store/records.h"

namespace tarvo::efiling {

/// The sending fields of the row; a row whose state is null counts as not handed over.
SendRecord sendRecordOf(const store::Declaration& stored);
/// The documents that a send signs and sends.
DeclarationToSend documentsOf(const store::Declaration& stored);
/// What Store::recordSending writes.
store::SendingRecord sendingRecordOf(const SendRecord& record);

} // namespace tarvo::efiling
