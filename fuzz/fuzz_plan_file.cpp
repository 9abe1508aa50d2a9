// A plan file as `remove --plan` reads it: text the user edited, or that anyone handed them.
// It may only narrow a removal, and its reader must never crash, hang or leak on it: either it
// is refused, or it is accepted without a complaint and names the application it was made for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/cli/plan_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto request = vendrel::cli::parsePlanText(text, error);
    if (request && !error.empty())
        std::abort();  // an accepted plan carries no complaint
    if (request && text.find("\"installPath\"") == std::string_view::npos &&
        text.find("installPath") == std::string_view::npos)
        std::abort();  // nothing is accepted without the application it was made for
    return 0;
}
