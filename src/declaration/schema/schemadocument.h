// One schema as the build supplies it: its text under the address by which documents and other schemas name it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::declaration::schema {

struct SchemaDocument {
    QString address;
    QByteArray text;
    /// The main schema of a form's generation, which the recogniser finds by the four texts below.
    bool root = false;
    QString typ;
    /// Two digits, as "21".
    QString wer;
    /// The system code, as "CIT-8 (21)"; empty when the documents name none.
    QString kod;
    /// The schema version, as "1-0E"; empty when the documents name none.
    QString wers;
};

} // namespace tarvo::declaration::schema
