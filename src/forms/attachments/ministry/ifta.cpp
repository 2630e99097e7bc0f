// "Zalacznik_IFT-A": the period and the two accounts of an IFT/A sheet in the Ministry's boxes.
#include "forms/attachments/ifta.h"
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using attachments::Account;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_ifta");

} // namespace

Node ifta()
{
    const Account second = Account::prefixed("r2_");
    std::vector<Node> boxes = attachments::accountBoxes(sheet, Account::prefixed("r1_"), 15);
    // The type, the kind and the payment type always hold something, so they do not make the account present.
    boxes.push_back(Node::group(attachments::accountBoxes(sheet, second, 29))
                        .when(anySet(sheet,
                            {second.number, second.swift, second.swiftCode, second.exempt, second.taxable, second.rate,
                                second.tax})));
    return Node::sheets("IFT/A", Sheets::Each,
        {element("Zalacznik_IFT-A",
            {header(Schema::Plain, {"IFT/A", "IFT/A (2)", "2", {}}, {period(sheet)}),
                element("PozycjeSzczegolowe", std::move(boxes))})});
}

Read readIfta()
{
    // The second account is read whether or not the element holds it.
    std::vector<Read> boxes = attachments::readAccountBoxes(Account::prefixed("r1_"), 15);
    append(boxes, attachments::readAccountBoxes(Account::prefixed("r2_"), 29));
    return Read::sheets("IFT/A", "Zalacznik_IFT-A", Sheets::Each,
        {Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::present("PozycjeSzczegolowe", std::move(boxes))});
}

} // namespace tarvo::forms::ministry
