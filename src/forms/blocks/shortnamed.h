// A subject that the dividend statements and information hold with its short name: its identification and seat,
// their elements in the own document and their boxes on the page.
#pragma once

#include "declaration/page.h"
#include "declaration/xmlmap.h"

namespace tarvo::forms {

/// `nip` C(13), `nazwa` C(240), `nazwaskr` C(70), `regon` C(14), then the seat with its country's code, Poland
/// proposed.
std::vector<declaration::Field> shortNamedSubject();

/// NIP, NAZWA, NAZWASKR, REGON, KRAJ with its code as `ID`, and the address lines, from the fields under the prefix.
std::vector<declaration::XmlEntry> shortNamedEntries(const QString& prefix);

/// How the page titles the boxes of one subject.
struct ShortNamedBoxes {
    QString prefix;
    int nipBox;
    /// The full name's box; the short name, REGON and the seat's ten boxes follow it.
    int nameBox;
    QString nipTitle;
    /// The subject's word in the other titles: "Nazwa pełna płatnika".
    QString owner;
    /// The seat's: "Kraj siedziby płatnika".
    QString seatOwner;
};

/// The identification, then the seat, each as the items of its section; only the seat's country passes its change
/// on.
std::vector<declaration::Item> shortNamedIdentification(const ShortNamedBoxes& subject);
std::vector<declaration::Item> shortNamedSeat(const ShortNamedBoxes& subject);

} // namespace tarvo::forms
