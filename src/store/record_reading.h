// The order in which both back ends read the columns of a stored declaration, so that a column is added in one place.
#pragma once

#include "store/records.h"

namespace tarvo::store {

/// The reader hands out the row's values one after the other, in the order of the table's columns: `frmid` first.
template <typename Reader>
Declaration readDeclarationColumns(Reader& r)
{
    Declaration d;
    d.frmid = r.integer();
    d.firid = r.optionalInteger();
    d.grupa = r.text();
    d.typ = r.text();
    d.wer = r.text();
    d.okres = r.optionalText();
    d.opis = r.text();
    d.data = r.time();
    d.form = r.text();
    d.sendstat = r.optionalInteger();
    d.formmf = r.optionalText();
    d.attach = r.optionalBytes();
    d.valid = r.optionalText();
    d.valinfo = r.optionalText();
    d.sigtype = r.optionalText();
    d.sigform = r.optionalText();
    d.gate = r.optionalText();
    d.sentdate = r.optionalTime();
    d.refid = r.optionalText();
    d.recvdate = r.optionalTime();
    d.upo = r.optionalText();
    d.mfstatus = r.optionalInteger();
    d.mfstatinfo = r.optionalText();
    return d;
}

} // namespace tarvo::store
