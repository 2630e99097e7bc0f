// The pages of the attachments of the returns, each kind's in a file of its own.
#pragma once

#include "declaration/page.h"
#include "forms/attachments/citdhost.h"
#include "forms/attachments/ifta.h"

namespace tarvo::forms::attachments {

/// The page of the name the window registers for a kind ("pagCitd"); an unknown name raises an Error.
declaration::Page pageNamed(const QString& name);

declaration::Page cit8oPage();
/// The tabs "A" to "D.3"; the CIT-8 return adds the statement "E" and shows the office and purpose on "A".
declaration::Page citdPage(CitdHost host = CitdHost::Return);
declaration::Page citstPage();
declaration::Page citstaPage();
declaration::Page sseaPage();
declaration::Page sseraPage();
declaration::Page sser2Page();
declaration::Page sser4Page();
declaration::Page sprmtPage();
declaration::Page iftaPage();
/// The tabs of IFT/A in the cursor given: on a sheet the header is the information's copy, shown only; on its own it
/// is typed.
enum class IftaUse { Sheet, OnItsOwn };
std::vector<declaration::Tab> iftaTabs(const declaration::Cursor& sheet, IftaUse use);

/// The texts in which the accounts of IFT-3 and of IFT/A differ: the help of their type, kind, SWIFT flag and number,
/// and the caption of the row of the four amounts, which IFT-3 spells "(50 - 53):" where IFT/A has "(25-28):".
struct AccountTexts {
    QString type, kind, swift, number;
    /// Between the numbers of the first and the last amount.
    QString rangeDash = QStringLiteral("-");
};
/// An account from its first box on: the type, the kind of its number, the SWIFT flag and code, enabled only as the
/// SWIFT rules allow, the number, the payment type and a row of the four amounts.
std::vector<declaration::Item> accountItems(
    const declaration::Cursor& cursor, const Account& account, int firstBox, const AccountTexts& texts);

} // namespace tarvo::forms::attachments
