// `Deklaracja` of the group's return: its writer in the two generations written, and its reader in the four read.
#pragma once

#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::cit8a {

/// The writer of the generation: header, the group, the boxes with the representing company, the texts and the
/// attachments.
declaration::ministry::Node deklaracja(ministry::Schema schema);

/// The reader of a generation, with the namespace of its CIT-ST element.
std::vector<declaration::ministry::Read> readDeklaracja(ministry::Schema schema, const QString& citst);

} // namespace tarvo::forms::cit8a
