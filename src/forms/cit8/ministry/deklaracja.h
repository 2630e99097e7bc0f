// `Deklaracja` of the return: its writer in the two generations written, and its reader in the four read.
#pragma once

#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::cit8 {

/// The root's namespace of a template generation, by its path.
QString templateNamespace(const QString& path);

/// The writer of the generation: header, taxpayer, boxes, instructions and attachments.
declaration::ministry::Node deklaracja(ministry::Schema schema);

/// The reader of a generation, with its root namespace and the namespace of its CIT-ST element.
std::vector<declaration::ministry::Read> readDeklaracja(ministry::Schema schema, const QString& citst);

} // namespace tarvo::forms::cit8
