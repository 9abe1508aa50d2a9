#include "common/settings_entries.h"

#include <algorithm>

#include "platform/paths.h"

namespace vendrel::settings_entries {
namespace plist = platform::plist;
namespace {

const plist::Array* arrayAt(const plist::Value& list, std::string_view key) {
    const plist::Dictionary* top = list.dictionary();
    const plist::Value* value = top ? plist::valueForKey(*top, key) : nullptr;
    return value ? value->array() : nullptr;
}

plist::Array* mutableArrayAt(plist::Value& list, std::string_view key) {
    auto* top = std::get_if<plist::Dictionary>(&list.v);
    if (!top)
        return nullptr;
    auto it = top->find(std::string(key));
    return it == top->end() ? nullptr : std::get_if<plist::Array>(&it->second.v);
}

void addTo(std::vector<Group>& groups, std::string_view key, std::string subject, size_t index,
           const plist::Value& value) {
    for (auto& g : groups)
        if (g.arrayKey == key && g.subject == subject) {
            g.entries.push_back({index, value});
            return;
        }
    groups.push_back({std::string(key), std::move(subject), {{index, value}}});
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<Group> notificationEntries(const plist::Value& prefs) {
    std::vector<Group> out;
    const plist::Array* apps = arrayAt(prefs, "apps");
    if (!apps)
        return out;
    for (size_t i = 0; i < apps->size(); ++i) {
        const plist::Dictionary* entry = (*apps)[i].dictionary();
        const std::string* id = entry ? plist::stringForKey(*entry, "bundle-id") : nullptr;
        if (id && !id->empty())
            addTo(out, "apps", *id, i, (*apps)[i]);
    }
    return out;
}

std::vector<Group> dockTiles(const plist::Value& dock) {
    std::vector<Group> out;
    for (const char* key : {"persistent-apps", "persistent-others"}) {
        const plist::Array* tiles = arrayAt(dock, key);
        if (!tiles)
            continue;
        for (size_t i = 0; i < tiles->size(); ++i) {
            const plist::Dictionary* tile = (*tiles)[i].dictionary();
            const plist::Value* data = tile ? plist::valueForKey(*tile, "tile-data") : nullptr;
            const plist::Value* file = data && data->dictionary()
                                           ? plist::valueForKey(*data->dictionary(), "file-data")
                                           : nullptr;
            const std::string* url = file && file->dictionary()
                                         ? plist::stringForKey(*file->dictionary(), "_CFURLString")
                                         : nullptr;
            if (!url)
                continue;
            std::string path = pathOfFileUrl(*url);
            if (!path.empty())
                addTo(out, key, std::move(path), i, (*tiles)[i]);
        }
    }
    return out;
}

std::string pathOfFileUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (url.substr(0, kScheme.size()) != kScheme)
        return {};
    url.remove_prefix(kScheme.size());
    // "file://localhost/..." names the same file as "file:///...".
    if (url.substr(0, 9) == "localhost")
        url.remove_prefix(9);
    if (url.empty() || url.front() != '/')
        return {};
    std::string out;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            out += url[i];
            continue;
        }
        if (i + 2 >= url.size())
            return {};
        const int hi = hexDigit(url[i + 1]), lo = hexDigit(url[i + 2]);
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0))
            return {};
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    for (const auto& part : platform::pathComponents(out))
        if (part == "..")
            return {};
    return platform::standardizePath(out);
}

size_t removeEntries(plist::Value& list, std::string_view arrayKey,
                     const std::vector<Group::Entry>& entries) {
    plist::Array* array = mutableArrayAt(list, arrayKey);
    if (!array)
        return 0;
    size_t taken = 0;
    for (const auto& entry : entries) {
        // The entry nearest its recorded place: with two equal entries, the one the plan saw.
        auto best = array->end();
        size_t bestDistance = SIZE_MAX;
        for (auto it = array->begin(); it != array->end(); ++it) {
            if (!(*it == entry.value))
                continue;
            const size_t at = static_cast<size_t>(it - array->begin());
            const size_t distance = at > entry.index ? at - entry.index : entry.index - at;
            if (distance < bestDistance) {
                best = it;
                bestDistance = distance;
            }
        }
        if (best != array->end()) {
            array->erase(best);
            ++taken;
        }
    }
    return taken;
}

size_t insertEntries(plist::Value& list, std::string_view arrayKey,
                     const std::vector<Group::Entry>& entries, bool& shapeOk) {
    shapeOk = false;
    auto* top = std::get_if<plist::Dictionary>(&list.v);
    if (!top)
        return 0;
    auto it = top->find(std::string(arrayKey));
    if (it == top->end())
        it = top->emplace(std::string(arrayKey), plist::Array{}).first;
    auto* array = std::get_if<plist::Array>(&it->second.v);
    if (!array)
        return 0;
    shapeOk = true;
    std::vector<Group::Entry> ordered = entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.index < b.index; });
    size_t inserted = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto& entry = ordered[i];
        // Equal entries (two Dock tiles of one application) go back as many times as they
        // went: this one is missing while the array holds fewer copies than the record has so
        // far.
        const auto wanted =
            std::count_if(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(i + 1),
                          [&](const auto& e) { return e.value == entry.value; });
        if (std::count(array->begin(), array->end(), entry.value) >= wanted)
            continue;
        const size_t at = std::min(entry.index, array->size());
        array->insert(array->begin() + static_cast<std::ptrdiff_t>(at), entry.value);
        ++inserted;
    }
    return inserted;
}

}  // namespace vendrel::settings_entries
