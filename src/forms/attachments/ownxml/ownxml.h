// The `ZALACZNIK` elements of the own document `FORM`: each attachment kind's, written once for every form that
// carries the kind.
#pragma once

#include "declaration/attachment.h"
#include "forms/attachments/citdhost.h"

namespace tarvo::forms::attachments::ownxml {

// Each gives the kind its element: the `WERSJA` of its paper form and its elements in the order they are written.
// The header copies, counts and numbers of a sheet are not stored: the host's rules fill them again when the sheet is
// read back.

/// "CIT-8/O", "8": the boxes P8 to P72.
declaration::AttachmentKind cit8o(declaration::AttachmentKind kind);
/// "CIT-D", "3": the kind of information, three donors, three donees, the boxes P23 and P60 to P74; a group's return
/// adds the signatory and the date to `INFO`.
declaration::AttachmentKind citd(declaration::AttachmentKind kind, CitdHost host);
/// CIT-D's `DARCZYNCY`, `OBDAROWANI` and `POLA`, which the information filed on its own holds alike.
declaration::XmlEntry citdDonors();
declaration::XmlEntry citdDonees();
declaration::XmlEntry citdBoxes();
/// "CIT-ST", "7": the date, the box P22 and eighteen establishments.
declaration::AttachmentKind citst(declaration::AttachmentKind kind);
/// "CIT-ST", "7", a further copy of the information filed on its own: its eighteen establishments alone.
declaration::AttachmentKind citstCopy(declaration::AttachmentKind kind);
/// `ZAKLADY` with the eighteen establishments of a CIT-ST sheet, each with its municipality's code as `ID`.
declaration::XmlEntry citstEstablishments();
/// "CIT-ST/A", "5": five establishments with their addresses.
declaration::AttachmentKind citsta(declaration::AttachmentKind kind);
/// "SSE-R", "2": the counts of lists, two partnerships and the boxes P6a to P77.
declaration::AttachmentKind sser2(declaration::AttachmentKind kind);
/// "SSE-R4", "4": the same tree with the boxes P7 to P62.
declaration::AttachmentKind sser4(declaration::AttachmentKind kind);
/// "SSE/A", "1": seven partnerships.
declaration::AttachmentKind ssea(declaration::AttachmentKind kind);
/// "SSE-R/A", "2": six items of aid and twenty-six costs.
declaration::AttachmentKind ssera(declaration::AttachmentKind kind);
/// "SPR/MT", "1": the date, the decision, the related entity with its address, and seven descriptions.
declaration::AttachmentKind sprmt(declaration::AttachmentKind kind);
/// "IFT/A", "2": the two accounts in RACHUNKI, without the header, which the host copies again.
declaration::AttachmentKind ifta(declaration::AttachmentKind kind);
/// "ORD-ZU", "2": the justification P13, the same in every form that carries the kind.
declaration::AttachmentKind ordzu(declaration::AttachmentKind kind);

} // namespace tarvo::forms::attachments::ownxml
