// Which return carries a CIT-D sheet, where the hosts' sheets differ.
#pragma once

namespace tarvo::forms::attachments {

/// A group's return also keeps the office's code and the seat's country code on the sheet, proposes the purpose and
/// the date, shows neither office nor statement on the sheet's pages, and stores the signatory and the date in the
/// sheet's own element.
enum class CitdHost { Return, GroupReturn };

} // namespace tarvo::forms::attachments
