// `Deklaracja` of the group's return: its writer in the two generations written, and its reader in the four read.
#pragma once

#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::cit8a {

/// The writer of the generation: header, the group, the boxes with the representing company, the texts and the
/// attachments.
declaration::ministry::Node deklaracja(ministry::Schema schema);

/// The reader of a generation, with the namespace of its CIT-ST element.
std::vector<declaration::ministry::Read> readDeklaracja(ministry::Schema schema, const QString& citst);

// What CIT-8B writes and reads alike.

/// `Podmiot1` of the group, with its seat.
declaration::ministry::Node groupSubject(ministry::Schema schema);
/// The company that represents the group from the box given on, always with its NIP, name, country and town.
declaration::ministry::Node representative(int first);
/// `Zalaczniki`: every CIT-D sheet, the CIT-ST sheets with CIT-ST/A inside, SPR/MT where the generation has it,
/// ORD-ZU.
declaration::ministry::Node groupAttachments(ministry::Schema schema);

/// The office and the group with its seat, which a copy of a declaration takes alone.
std::vector<declaration::ministry::Read> readGroupSubject(ministry::Schema schema);
/// The representing company from the box given on; its country's name is looked up.
std::vector<declaration::ministry::Read> readRepresentative(int first);
/// The attachments of `Zalaczniki`, kind by kind.
declaration::ministry::Read readGroupAttachments(ministry::Schema schema, const QString& citst);

} // namespace tarvo::forms::cit8a
