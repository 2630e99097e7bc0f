// The Ministry elements of the attachments that the CIT returns carry in their `Zalaczniki`, one file an element.
// A writer gives the element of its kind's sheets, in the scope of the return's row; a reader gives the steps that
// find the element below `Zalaczniki` and add its sheets.
#pragma once

#include "forms/attachments/ministry/elements.h"

namespace tarvo::forms::ministry {

/// "Zalacznik_CIT-8_O" of the first CIT-8/O sheet; a second sheet is never written.
Node cit8o(Schema schema);
Read readCit8o(Schema schema);

/// "Zalacznik_CIT-D", one a sheet.
Node citd(Schema schema);
Read readCitd(Schema schema);
/// CIT-D's donations received from any cursor that holds its donors: the amounts P_24 to P_26 when set, then the
/// positions of each donor that has any data but its country's code.
std::vector<Node> citdDonors(const Cursor& cursor);
std::vector<Read> readCitdDonors(const Cursor& cursor);
/// P_60 to P_74, a 1 for each purpose ticked.
std::vector<Node> citdPurposes(const Cursor& cursor);

/// The CIT-ST namespace of each template generation; CIT-ST/A keeps one in all of them.
QString citstNamespace2012();
QString citstNamespace2013();
QString citstNamespace2014();
/// "Zalacznik_CIT-ST": the establishments of every sheet as one list, with CIT-ST/A nested.
Node citst(Schema schema, const QString& nameSpace);
/// Packs the establishments again into sheets of 18 and the nested CIT-ST/A into sheets of 5.
std::vector<Read> readCitst(Schema schema, const QString& nameSpace);

/// What a CIT-ST/A element says of itself: the CIT returns name it otherwise than the information filed on its own.
struct CitstaCode {
    QString system = QStringLiteral("CTSTAR (5)");
    QString nameSpace = templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/CITSTA/");
};
/// The code of CIT-ST/A attached to the CIT-ST information filed on its own.
CitstaCode citstaOfInformation();
/// "Zalacznik_CIT-ST_A": the establishments of every sheet as one list of five a sheet.
Node citsta(Schema schema, const CitstaCode& code = {});
std::vector<Read> readCitsta(Schema schema, const CitstaCode& code = {});

/// "Zalacznik_SSE-R": version 4 from the first "SSE-R4" sheet in a template, version 2 from the first "SSE-R"
/// sheet without namespace, each holding every SSE/A and SSE-R/A sheet.
Node sser(Schema schema);
Read readSser(Schema schema);

/// "Zalacznik_SSE_A", one a sheet.
Node ssea(Schema schema);
Read readSsea(Schema schema);

/// "Zalacznik_SSE-R_A", one a sheet.
Node ssera(Schema schema);
Read readSsera(Schema schema);

/// "Zalacznik_SPR_MT", one a sheet; templates only.
Node sprmt();
Read readSprmt();

/// "Zalacznik_IFT-A", one a sheet, without namespace: its period and its accounts, the second only when it holds
/// anything beyond its type, kind and payment type.
Node ifta();
/// Adds a sheet for each element; a sheet keeps the period its element gives.
Read readIfta();

/// What an ORD-ZU element says of itself, as the host's generation has it.
struct OrdZuCode {
    QString system = QStringLiteral("ORD-ZU (2)");
    QString variant = QStringLiteral("2");
    QString schemaVersion = QStringLiteral("2-0E");
    QString nameSpace = templates("xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/");
};
/// "Zalacznik_ORD-ZU" with the justification of the first ORD-ZU sheet.
Node ordzu(Schema schema, const OrdZuCode& code = {});
Read readOrdzu(Schema schema, const OrdZuCode& code = {});

} // namespace tarvo::forms::ministry
