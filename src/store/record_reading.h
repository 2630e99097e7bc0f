// The order in which both back ends read the columns of a stored company or declaration, so that a column is added in
// one place.
#pragma once

#include "store/records.h"

namespace tarvo::store {

/// The reader hands out the row's values one after the other, in the order of the table's columns: `firid` first.
template <typename Reader>
Company readCompanyColumns(Reader& r)
{
    Company c;
    c.firid = r.integer();
    c.firma = r.text();
    c.nazwa = r.text();
    c.info = r.text();
    c.grupa = r.text();
    c.opis = r.text();
    return c;
}

/// The columns of a list of companies: `firid`, `firma`, `nazwa`, `grupa`.
template <typename Reader>
CompanyListRow readCompanyListColumns(Reader& r)
{
    CompanyListRow row;
    row.firid = r.integer();
    row.firma = r.text();
    row.nazwa = r.text();
    row.grupa = r.text();
    return row;
}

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

/// The columns of a list of declarations, in the order of the table's columns from `frmid` to `mfstatus`, without
/// the memos; the company's short name, which is not a column of the table, is left to the caller.
template <typename Reader>
DeclarationListRow readDeclarationListColumns(Reader& r)
{
    DeclarationListRow row;
    row.frmid = r.integer();
    row.firid = r.optionalInteger();
    row.grupa = r.text();
    row.typ = r.text();
    row.wer = r.text();
    row.okres = r.optionalText();
    row.opis = r.text();
    row.data = r.time();
    row.sendstat = r.optionalInteger();
    row.valid = r.optionalText();
    row.sigtype = r.optionalText();
    row.gate = r.optionalText();
    row.sentdate = r.optionalTime();
    row.refid = r.optionalText();
    row.recvdate = r.optionalTime();
    row.mfstatus = r.optionalInteger();
    return row;
}

} // namespace tarvo::store
