// HTTP on libcurl. One easy handle per transfer; nothing is shared between transfers, so
// GETs and posts may run on any thread at the same time.
//
// libcurl is loaded on the first transfer, not when the program starts: with its TLS,
// Kerberos and LDAP libraries it is about thirty shared libraries, which would cost every
// command several times what the command itself takes when it needs no network (a list of an
// empty volume, a history). Without libcurl every transfer fails with a clear error.
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/http.h"

#ifndef VENDREL_DEFAULT_SERVER_URL
#define VENDREL_DEFAULT_SERVER_URL "https://update.vendrel.example"
#endif

namespace vendrel::platform::http {
namespace {

// Posts that are still running. Allocated once and never destroyed: detached workers may
// still touch it while static objects are being destroyed at exit.
struct PostTracker {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    // Set at exit once the grace period is over: the workers' progress callbacks then
    // abort their transfers, so that none is left inside libcurl or the TLS library while
    // the process tears those down.
    std::atomic<bool> abandon{false};
    std::atomic<double> exitGrace{kExitGraceSeconds};
};

PostTracker& tracker() {
    static PostTracker* t = new PostTracker;
    return *t;
}

bool waitIdle(double seconds) {
    PostTracker& t = tracker();
    std::unique_lock lock(t.mutex);
    return t.idle.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&] { return t.running == 0; });
}

void atExit() {
    if (waitIdle(tracker().exitGrace.load()))
        return;
    tracker().abandon = true;
    // libcurl calls the progress callback at least once a second, also while it waits for
    // a connection or an answer.
    waitIdle(1.5);
}

// The functions of libcurl this file calls, from the library loaded at the first transfer.
struct Library {
    CURLcode (*globalInit)(long);
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL*);
    CURLcode (*setopt)(CURL*, CURLoption, ...);
    CURLcode (*perform)(CURL*);
    CURLcode (*getinfo)(CURL*, CURLINFO, ...);
    const char* (*strerror)(CURLcode);
    char* (*escape)(CURL*, const char*, int);
    void (*free)(void*);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);
    // Since libcurl 7.83; without it no validators are read, and every GET is a full one.
    CURLHcode (*header)(CURL*, const char*, size_t, unsigned int, int, curl_header**);
};

// Set once by load(), never unloaded: detached posts may still be inside it at exit.
const Library* api = nullptr;

template <typename F>
bool bind(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(::dlsym(handle, name));
    return out != nullptr;
}

const Library* load() {
    void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto* lib = new Library{};
    if (!bind(handle, "curl_global_init", lib->globalInit) ||
        !bind(handle, "curl_easy_init", lib->easyInit) ||
        !bind(handle, "curl_easy_cleanup", lib->easyCleanup) ||
        !bind(handle, "curl_easy_setopt", lib->setopt) ||
        !bind(handle, "curl_easy_perform", lib->perform) ||
        !bind(handle, "curl_easy_getinfo", lib->getinfo) ||
        !bind(handle, "curl_easy_strerror", lib->strerror) ||
        !bind(handle, "curl_easy_escape", lib->escape) || !bind(handle, "curl_free", lib->free) ||
        !bind(handle, "curl_slist_append", lib->slistAppend) ||
        !bind(handle, "curl_slist_free_all", lib->slistFreeAll)) {
        delete lib;
        return nullptr;
    }
    if (!bind(handle, "curl_easy_header", lib->header))
        lib->header = nullptr;
    return lib;
}

// False when libcurl cannot be loaded.
bool globalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        api = load();
        if (!api)
            return;
        api->globalInit(CURL_GLOBAL_DEFAULT);
        std::atexit(atExit);
    });
    return api != nullptr;
}

constexpr const char* kNoLibrary = "libcurl (libcurl.so.4) could not be loaded";

std::string envOr(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// The user's no_proxy list plus the loopback addresses (setting CURLOPT_NOPROXY replaces
// the environment's list, so it is carried over here).
std::string noProxyList() {
    std::string list = envOr("no_proxy", envOr("NO_PROXY", ""));
    if (!list.empty())
        list += ",";
    return list + "127.0.0.1,localhost,::1";
}

struct Sink {
    std::string body;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* userp) {
    auto* sink = static_cast<Sink*>(userp);
    const size_t n = size * count;
    if (sink->body.size() + n > kMaxBodyBytes) {
        sink->tooLarge = true;
        return 0;  // makes libcurl end the transfer with CURLE_WRITE_ERROR
    }
    sink->body.append(data, n);
    return n;
}

size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

int abortWhenAbandoned(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return tracker().abandon ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* h) const { api->easyCleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { api->slistFreeAll(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

HeaderList headers(std::initializer_list<const char*> lines) {
    curl_slist* list = nullptr;
    for (const char* line : lines)
        list = api->slistAppend(list, line);
    return HeaderList(list);
}

// libcurl copies the line. On failure it returns null and leaves the list as it was.
void appendHeader(HeaderList& list, const std::string& line) {
    if (curl_slist* grown = api->slistAppend(list.get(), line.c_str())) {
        (void)list.release();
        list.reset(grown);
    }
}

// A header value that can travel on one header line as it is.
bool isHeaderValue(const std::string& value) {
    return !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// One header of the last answer after redirects (request -1), or empty.
std::string answerHeader(CURL* h, const char* name) {
    curl_header* found = nullptr;
    if (!api->header || api->header(h, name, 0, CURLH_HEADER, -1, &found) != CURLHE_OK || !found ||
        !found->value)
        return {};
    std::string value = found->value;
    return isHeaderValue(value) ? value : std::string();
}

// What a transfer takes from the environment, read on the calling thread: a post's worker
// must not call getenv while the program may be changing its environment.
struct Settings {
    std::string noProxy = noProxyList();
    std::string caFile = envOr("VENDREL_CA_FILE", "");
};

// Settings shared by GET and POST. `settings` and `errorBuffer` must outlive the transfer.
void configure(CURL* h, const std::string& url, double timeoutSeconds, const Settings& settings,
               char* errorBuffer) {
    api->setopt(h, CURLOPT_URL, url.c_str());
    api->setopt(h, CURLOPT_NOSIGNAL, 1L);
    api->setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    api->setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const double ms = std::clamp(timeoutSeconds * 1000.0, 1.0, 86400000.0);
    api->setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    api->setopt(h, CURLOPT_NOPROXY, settings.noProxy.c_str());
    api->setopt(h, CURLOPT_USERAGENT, "Vendrel");
    api->setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    if (!settings.caFile.empty())
        api->setopt(h, CURLOPT_CAINFO, settings.caFile.c_str());
}

std::string describe(CURLcode rc, const char* errorBuffer) {
    return errorBuffer[0] ? std::string(errorBuffer) : std::string(api->strerror(rc));
}

void runPost(const std::string& url, const std::string& body, const Settings& settings) {
    Easy h(api->easyInit());
    if (!h)
        return;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    configure(h.get(), url, kPostTimeoutSeconds, settings, errorBuffer);
    // "Expect:" keeps libcurl from waiting for a 100-continue on longer reviews.
    HeaderList hdrs = headers({"Content-Type: application/x-www-form-urlencoded", "Expect:"});
    api->setopt(h.get(), CURLOPT_HTTPHEADER, hdrs.get());
    api->setopt(h.get(), CURLOPT_POST, 1L);
    api->setopt(h.get(), CURLOPT_POSTFIELDS, body.data());
    api->setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    api->setopt(h.get(), CURLOPT_WRITEFUNCTION, discardBody);
    api->setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
    api->setopt(h.get(), CURLOPT_XFERINFOFUNCTION, abortWhenAbandoned);
    api->perform(h.get());
}

}  // namespace

std::string serverBaseUrl() {
    std::string base = envOr("VENDREL_SERVER_URL", VENDREL_DEFAULT_SERVER_URL);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::string serverUrl(std::string_view path) {
    return serverBaseUrl() + std::string(path);
}

std::string escapePathSegment(std::string_view segment) {
    std::string out;
    if (!globalInit())
        return out;
    if (char* e = api->escape(nullptr, segment.data(), static_cast<int>(segment.size()))) {
        out = e;
        api->free(e);
    }
    return out;
}

Response get(const std::string& url, double timeoutSeconds, Redirects redirects,
             const Validators& ifChanged) {
    Response r;
    if (!globalInit()) {
        r.error = kNoLibrary;
        return r;
    }
    Easy h(api->easyInit());
    if (!h) {
        r.error = "could not create a transfer";
        return r;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const Settings settings;
    configure(h.get(), url, timeoutSeconds, settings, errorBuffer);
    // Ask every cache on the way for a fresh copy; libcurl itself keeps none.
    HeaderList hdrs = headers({"Cache-Control: no-cache", "Pragma: no-cache"});
    if (isHeaderValue(ifChanged.etag))
        appendHeader(hdrs, "If-None-Match: " + ifChanged.etag);
    if (isHeaderValue(ifChanged.lastModified))
        appendHeader(hdrs, "If-Modified-Since: " + ifChanged.lastModified);
    api->setopt(h.get(), CURLOPT_HTTPHEADER, hdrs.get());
    api->setopt(h.get(), CURLOPT_HTTPGET, 1L);
    api->setopt(h.get(), CURLOPT_FOLLOWLOCATION, redirects == Redirects::Follow ? 1L : 0L);
    api->setopt(h.get(), CURLOPT_MAXREDIRS, 5L);
    api->setopt(h.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    Sink sink;
    api->setopt(h.get(), CURLOPT_WRITEFUNCTION, writeBody);
    api->setopt(h.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = api->perform(h.get());
    if (rc != CURLE_OK) {
        r.error = sink.tooLarge ? "the answer is larger than allowed" : describe(rc, errorBuffer);
        return r;
    }
    api->getinfo(h.get(), CURLINFO_RESPONSE_CODE, &r.status);
    r.validators = {answerHeader(h.get(), "ETag"), answerHeader(h.get(), "Last-Modified")};
    r.ok = true;
    r.body = std::move(sink.body);
    return r;
}

bool postForm(const std::string& url, std::string body) {
    if (!globalInit())
        return false;
    PostTracker& t = tracker();
    {
        std::lock_guard lock(t.mutex);
        ++t.running;
    }
    try {
        std::thread([url, body = std::move(body), settings = Settings()] {
            runPost(url, body, settings);
            PostTracker& tr = tracker();
            std::lock_guard lock(tr.mutex);
            --tr.running;
            tr.idle.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        std::lock_guard lock(t.mutex);
        --t.running;
        t.idle.notify_all();
        return false;
    }
    return true;
}

bool waitForPosts(double seconds) {
    return waitIdle(seconds);
}

void setExitGraceSeconds(double seconds) {
    tracker().exitGrace.store(std::max(0.0, seconds));
}

}  // namespace vendrel::platform::http
