// The keychain file of the security stand-in: bytes on the user's volume that anything running
// as the user may have written. Reading never crashes or hangs; what reads writes back to bytes
// that read as the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/keychain.h"

namespace keychain = vendrel::platform::keychain;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto items = keychain::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!items)
        return 0;
    const std::string written = keychain::serialize(*items);
    if (written.empty())
        return 0;  // a value holding NUL cannot be written as XML: the writer refuses it whole
    const auto again = keychain::parse(written);
    if (!again || *again != *items)
        std::abort();
    return 0;
}
