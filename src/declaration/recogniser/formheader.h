// The form type, version, system code and schema version that a declaration's header names.
#pragma once

#include <QString>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

struct FormHeader {
    QString typ;
    /// Two digits: "07".
    QString wersja;
    QString kodsystemowy;
    QString wersjaschemy;

    friend bool operator==(const FormHeader&, const FormHeader&) = default;
};

/// Reads the header of the document, whose root namespace is given; raises "Dokument XML nie zawiera deklaracji."
/// when it names no type or version.
FormHeader readFormHeader(QsXml& document, const QString& formNamespace);

} // namespace tarvo::declaration
