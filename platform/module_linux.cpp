#include "platform/module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace vendrel::platform::modules {

std::string executableFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

EntryPoint loadEntryPoint(const std::string& hostPath, const char* symbol, std::string* error) {
    auto fail = [&](const std::string& why) -> EntryPoint {
        if (error)
            *error = why;
        return nullptr;
    };
    if (::access(hostPath.c_str(), R_OK) != 0)
        return fail(hostPath + " is missing");
    // RTLD_NOW: an unresolved reference is reported here, not as a crash in the middle of a
    // window. The library stays loaded for the rest of the process.
    void* handle = ::dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        return fail(why ? why : hostPath + " does not load");
    }
    void* entry = ::dlsym(handle, symbol);
    if (!entry)
        return fail(hostPath + " has no " + symbol);
    return reinterpret_cast<EntryPoint>(entry);
}

}  // namespace vendrel::platform::modules
