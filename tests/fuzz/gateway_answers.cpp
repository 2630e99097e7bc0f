// The gateway's answers as they come over the wire: to each of the three sends and to a receipt request.
#include "fuzz/fuzz.h"

#include "efiling/soap.h"

using namespace tarvo;
using namespace tarvo::efiling;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QByteArray answer = fuzz::bytes(data, size);
    for (const char* operation : {"sendDocument", "sendUnsignDocument", "sendDocumentWithAttachment"})
        fuzz::refused([&] { (void)soap::readSendAnswer(operation, answer); });
    fuzz::refused([&] { (void)soap::readReceiptAnswer(answer); });
    return 0;
}
