// Arbitrary bytes as an executable image: the code signature reader must answer "none" or
// values taken from inside the image, never read outside it. The thin 64-bit Mach-O magic is
// supplied when neither it nor a universal magic is present, so that mutations reach the
// load commands and the signature's blobs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/code_signature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string image(reinterpret_cast<const char*>(data), size);
    if (image.size() >= 4 && image.compare(0, 4, "\xca\xfe\xba\xbe") != 0 &&
        image.compare(0, 4, "\xca\xfe\xba\xbf") != 0)
        image.replace(0, 4, "\xcf\xfa\xed\xfe");
    const auto signature = vendrel::platform::codeSignatureFromImage(image);
    if (signature && (signature->identifier.size() > image.size() ||
                      signature->teamIdentifier.size() > image.size() ||
                      signature->applicationGroups.size() > 64))
        std::abort();
    return 0;
}
