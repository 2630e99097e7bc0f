// A receipt as the gateway sends it or a person loads it from a file: its signature verified, the receipt that the
// signature covers read, and its arrival time taken.
#include "fuzz/fuzz.h"

#include "efiling/receipt.h"
#include "efiling/signatureverification.h"

using namespace tarvo;
using namespace tarvo::efiling;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    fuzz::refused([&] {
        const SignatureVerification verified = verifySignature(text);
        for (const QString& receipt : {verified.content, text}) {
            fuzz::refused([&] {
                const ReceiptFields fields = readReceipt(receipt);
                (void)convertDate(fields.dataWplyniecia);
                (void)proposedReceiptFileName(fields.numerReferencyjny);
            });
            fuzz::refused([&] { (void)arrivalTime(receipt); });
        }
    });
    return 0;
}
