// A receipt's bill of materials as the plan reads it: a file anyone with administrator rights
// (or a package's own scripts) may have written. It must never crash, hang or leak, and what
// it yields must stay below the install prefix: no entry is empty, absolute, over the length
// or depth bound, or has an empty, "." or ".." component.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/package_receipts.h"

namespace receipts = vendrel::platform::receipts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto names = receipts::bomNames(bytes);
    const auto payload = receipts::parseBom(bytes);
    if (!payload)
        return 0;
    // The quick look the plan takes before a full read must never say "absent" for a bom that
    // reads: a file another package lists would go.
    if (!names)
        std::abort();
    for (const receipts::PayloadEntry& entry : *payload) {
        const std::string_view path = entry.path;
        if (path.empty() || path.size() > receipts::kMaxBomPathBytes || path.front() == '/' ||
            path.back() == '/' || path.find("//") != std::string_view::npos)
            std::abort();
        int depth = 1;
        size_t start = 0;
        for (;;) {
            const size_t slash = path.find('/', start);
            const std::string_view part = path.substr(start, slash - start);
            if (part == "." || part == ".." || part.find('\0') != std::string_view::npos)
                std::abort();
            if (slash == std::string_view::npos)
                break;
            start = slash + 1;
            ++depth;
        }
        if (depth > receipts::kMaxBomPathDepth)
            std::abort();
    }
    return 0;
}
