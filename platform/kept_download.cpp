// The kept downloads' policy and their file format. A kept file is an XML property list:
//   "URL"            string  where the body was fetched from
//   "Fetched"        date    when it was fetched or last confirmed by the server
//   "ETag"           string  the server's validators, when it sent them
//   "Last-Modified"  string
//   "Body"           data    the body, byte for byte
// A property list because a cut or damaged file then fails to parse as a whole, and the
// body is carried as data so that its bytes (carriage returns, invalid UTF-8) come back as
// they were served.
#include "platform/kept_download.h"

#include "platform/kept_store.h"
#include "platform/paths.h"
#include "platform/plist.h"

namespace vendrel::platform::http {
namespace {

namespace pl = platform::plist;
using Clock = std::chrono::system_clock;

std::string stringOr(const pl::Dictionary& d, std::string_view key) {
    const std::string* s = pl::stringForKey(d, key);
    return s ? *s : std::string();
}

std::optional<KeptCopy> decode(std::string_view bytes) {
    const auto root = pl::parse(bytes);
    const pl::Dictionary* d = root ? root->dictionary() : nullptr;
    if (!d)
        return std::nullopt;
    const pl::Value* url = pl::valueForKey(*d, "URL");
    const pl::Value* fetched = pl::valueForKey(*d, "Fetched");
    const pl::Value* body = pl::valueForKey(*d, "Body");
    const auto* when = fetched ? std::get_if<pl::Date>(&fetched->v) : nullptr;
    const auto* data = body ? std::get_if<pl::Data>(&body->v) : nullptr;
    if (!url || !url->string() || !when || !data)
        return std::nullopt;
    return KeptCopy{*url->string(), data->bytes,
                    Validators{stringOr(*d, "ETag"), stringOr(*d, "Last-Modified")}, when->time};
}

std::string encode(const KeptCopy& copy) {
    pl::Dictionary d{
        {"URL", copy.url}, {"Fetched", pl::Date{copy.fetched}}, {"Body", pl::Data{copy.body}}};
    if (!copy.validators.etag.empty())
        d["ETag"] = copy.validators.etag;
    if (!copy.validators.lastModified.empty())
        d["Last-Modified"] = copy.validators.lastModified;
    return pl::toXml(d);
}

}  // namespace

std::string keptFolder() {
    return appendPathComponent(homeDirectory(), kept_store::kFolderBelowHome);
}

std::string keptPath(std::string_view name) {
    return appendPathComponent(keptFolder(), name);
}

std::optional<KeptCopy> readKept(std::string_view name, const std::string& url,
                                 const BodyCheck& check) {
    const auto bytes = kept_store::read(name, pl::kMaxPlistBytes);
    if (!bytes)
        return std::nullopt;
    auto copy = decode(*bytes);
    if (!copy || copy->url != url || !check(copy->body))
        return std::nullopt;
    return copy;
}

bool writeKept(std::string_view name, const KeptCopy& copy) {
    if (copy.body.size() > kMaxKeptBytes)
        return false;
    const std::string bytes = encode(copy);
    return !bytes.empty() && kept_store::write(name, bytes);
}

bool isFresh(Clock::time_point fetched, Clock::time_point now) {
    return fetched <= now && now - fetched < kKeptFreshFor;
}

Fetched fetchKept(std::string_view name, const std::string& url, const BodyCheck& check,
                  const FetchPolicy& policy) {
    std::optional<KeptCopy> kept = readKept(name, url, check);
    if (kept && !policy.revalidate && isFresh(kept->fetched))
        return {Origin::Kept, std::move(kept->body), kept->fetched, {}};

    const Response answer = get(url, kept ? policy.keptTimeoutSeconds : policy.timeoutSeconds,
                                Redirects::Follow, kept ? kept->validators : Validators{});
    std::string error;
    if (!answer.ok) {
        error = answer.error;
    } else if (answer.status == 304 && kept) {
        kept->fetched = Clock::now();
        // A 304 may carry validators that replace the kept ones.
        if (!answer.validators.etag.empty())
            kept->validators.etag = answer.validators.etag;
        if (!answer.validators.lastModified.empty())
            kept->validators.lastModified = answer.validators.lastModified;
        writeKept(name, *kept);
        return {Origin::Confirmed, std::move(kept->body), kept->fetched, {}};
    } else if (answer.status == 200) {
        if (check(answer.body)) {
            KeptCopy fresh{url, answer.body, answer.validators, Clock::now()};
            writeKept(name, fresh);
            return {Origin::Downloaded, std::move(fresh.body), fresh.fetched, {}};
        }
        error = "the server's answer is not in the expected format";
    } else {
        error = "the server answered with status " + std::to_string(answer.status);
    }
    if (kept)
        return {Origin::Unconfirmed, std::move(kept->body), kept->fetched, std::move(error)};
    return {Origin::None, {}, {}, std::move(error)};
}

}  // namespace vendrel::platform::http
