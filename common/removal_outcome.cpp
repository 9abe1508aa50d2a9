#include "common/removal_outcome.h"

#include <cerrno>

#include "platform/plist.h"

namespace vendrel::outcome {
namespace {

namespace pl = platform::plist;

// The answer travels in one frame of the XPC stand-in; no removal moves this many items.
constexpr size_t kMaxAnswerItems = 8192;

const Gone* findGone(const std::vector<Gone>& list, const std::string& path) {
    for (const auto& g : list)
        if (g.path == path)
            return &g;
    return nullptr;
}

std::optional<int64_t> integer(const pl::Dictionary& d, std::string_view key) {
    const pl::Value* v = pl::valueForKey(d, key);
    if (!v)
        return std::nullopt;
    if (const auto* i = std::get_if<int64_t>(&v->v))
        return *i;
    return std::nullopt;
}

std::string text(const pl::Dictionary& d, std::string_view key) {
    const std::string* s = pl::stringForKey(d, key);
    return s ? *s : std::string();
}

// An enum from its number on the wire, or nullopt when the number names none of its values.
template <typename Enum>
std::optional<Enum> enumFrom(std::optional<int64_t> n, Enum last) {
    if (!n || *n < 0 || *n > static_cast<int64_t>(last))
        return std::nullopt;
    return static_cast<Enum>(*n);
}

}  // namespace

const Gone* Removal::goneItem(const std::string& path) const {
    return findGone(removed, path);
}

const Stayed* Removal::stayedItem(const std::string& path) const {
    for (const auto& s : left)
        if (s.path == path)
            return &s;
    return nullptr;
}

std::string encode(const HelperAnswer& answer) {
    pl::Array removed, left;
    for (const auto& g : answer.removed)
        removed.emplace_back(pl::Dictionary{{"Path", g.path},
                                            {"Where", static_cast<int64_t>(g.where)},
                                            {"TrashedPath", g.trashedPath}});
    for (const auto& s : answer.left)
        left.emplace_back(pl::Dictionary{{"Path", s.path},
                                         {"Why", static_cast<int64_t>(s.why)},
                                         {"Detail", s.detail},
                                         {"Innermost", s.innermost}});
    return pl::toXml(pl::Value(pl::Dictionary{{"Acted", answer.acted},
                                              {"BundleGone", answer.bundleGone},
                                              {"Removed", std::move(removed)},
                                              {"Left", std::move(left)},
                                              {"RecordId", answer.recordId}}));
}

std::optional<HelperAnswer> decodeHelperAnswer(std::string_view bytes) {
    const auto root = pl::parse(bytes);
    const pl::Dictionary* d = root ? root->dictionary() : nullptr;
    if (!d)
        return std::nullopt;
    HelperAnswer a;
    const pl::Value* acted = pl::valueForKey(*d, "Acted");
    const pl::Value* gone = pl::valueForKey(*d, "BundleGone");
    if (!acted || !std::get_if<bool>(&acted->v) || !gone || !std::get_if<bool>(&gone->v))
        return std::nullopt;
    a.acted = std::get<bool>(acted->v);
    a.bundleGone = std::get<bool>(gone->v);
    a.recordId = text(*d, "RecordId");
    const pl::Value* removed = pl::valueForKey(*d, "Removed");
    const pl::Value* left = pl::valueForKey(*d, "Left");
    if (!removed || !removed->array() || !left || !left->array() ||
        removed->array()->size() + left->array()->size() > kMaxAnswerItems)
        return std::nullopt;
    for (const auto& v : *removed->array()) {
        const pl::Dictionary* e = v.dictionary();
        if (!e)
            return std::nullopt;
        const auto where = enumFrom(integer(*e, "Where"), Destination::Recorded);
        const std::string path = text(*e, "Path");
        // A file's path is absolute; an entry of a shared store is named by its plan item.
        if (!where || path.empty() || (path.front() != '/' && *where != Destination::Recorded))
            return std::nullopt;
        a.removed.push_back({path, *where, text(*e, "TrashedPath")});
    }
    for (const auto& v : *left->array()) {
        const pl::Dictionary* e = v.dictionary();
        if (!e)
            return std::nullopt;
        const auto why = enumFrom(integer(*e, "Why"), StayReason::StillThere);
        const std::string path = text(*e, "Path");
        if (!why || path.empty())
            return std::nullopt;
        a.left.push_back({path, *why, text(*e, "Detail"), text(*e, "Innermost")});
    }
    return a;
}

Stayed stayedAfterFailedMove(const std::string& path, int errorNumber,
                             const std::string& innermost) {
    Stayed s{path, StayReason::Failed, {}, innermost};
    switch (errorNumber) {
        case EBUSY:
        case ETXTBSY:
            s.why = StayReason::InUse;
            break;
        case EACCES:
        case EPERM:
            // EPERM also answers a file flagged immutable or append-only; the number alone
            // cannot tell that from a sticky folder's entry of another user.
            s.why = StayReason::PermissionDenied;
            break;
        default:
            break;
    }
    return s;
}

}  // namespace vendrel::outcome
