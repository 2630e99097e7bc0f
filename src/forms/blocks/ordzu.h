// The justification of a correction, ORD-ZU: one kind, the same in every window that carries it.
#pragma once

#include "declaration/attachment.h"

#include <memory>

namespace tarvo::forms {

/// How a window lays out the subjects of its ORD-ZU sheet, which only the window's own rules fill.
struct OrdZuSubjects {
    /// `dane_podmiotid` and `danem_podmiotid`, held with the subjects.
    bool withIds = true;
    /// The full name, short name, surname and first name as C(120), C(40), C(40), C(40), not C(240), C(70), C(81),
    /// C(30).
    bool narrowNames = false;
    declaration::Default kind = 1;
    declaration::Default secondKind = 0;
    /// `danem_podmiotid`, where the subjects have ids.
    int secondId = 0;
};

/// Kind "ORD-ZU", cursor `c_ordzu`, one sheet; its text `p13` is all that the sheet shows and stores.
std::shared_ptr<const declaration::AttachmentKind> ordZuKind(const OrdZuSubjects& subjects = {});

/// As a window carries it: "Uzasadnienie ORD-ZU" on the page `pagOrdzu`, printed over the report given.
declaration::Attachment ordZu(const QString& report, const OrdZuSubjects& subjects = {});

/// The purpose `info_cel` follows the sheets the user adds or removes: a correction (2) while an ORD-ZU sheet is
/// present, a filing (1) otherwise. A declaration read back keeps the purpose it was stored with.
declaration::Rule purposeFollowsOrdZu();

/// How a window ends the description of its question: most with a full stop, some forms without one.
enum class OrdZuQuestion { WithFullStop, WithoutFullStop };

/// What leaving the purpose box does: a correction without ORD-ZU offers to add it, and a filing with it offers to
/// delete it; a no puts the purpose back. It tests the purpose against the sheets, not whether the purpose changed,
/// and leaves the recomputation to adding and deleting.
declaration::LeaveHandler purposeAsksForOrdZu(const QString& purposeKey = QStringLiteral("c_form.info_cel"),
    OrdZuQuestion question = OrdZuQuestion::WithFullStop);

} // namespace tarvo::forms
