// The property under test for both property-list fuzzers: whatever parse() accepts must
// survive toXml() and a second parse() unchanged.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plist.h"

namespace vendrel::fuzz {

namespace plist = platform::plist;

// Equality as the XML form can express it: NaN equals NaN, and dates count whole seconds
// (binary lists carry fractions that XML dates do not).
inline bool sameValue(const plist::Value& a, const plist::Value& b) {
    if (a.v.index() != b.v.index())
        return false;
    if (const auto* x = std::get_if<double>(&a.v)) {
        const double y = std::get<double>(b.v);
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    if (const auto* x = std::get_if<plist::Date>(&a.v)) {
        using std::chrono::floor;
        using std::chrono::seconds;
        return floor<seconds>(x->time) == floor<seconds>(std::get<plist::Date>(b.v).time);
    }
    if (const auto* x = a.array()) {
        const auto& y = *b.array();
        if (x->size() != y.size())
            return false;
        for (size_t i = 0; i < x->size(); ++i)
            if (!sameValue((*x)[i], y[i]))
                return false;
        return true;
    }
    if (const auto* x = a.dictionary()) {
        const auto& y = *b.dictionary();
        if (x->size() != y.size())
            return false;
        for (auto i = x->begin(), j = y.begin(); i != x->end(); ++i, ++j)
            if (i->first != j->first || !sameValue(i->second, j->second))
                return false;
        return true;
    }
    return a == b;
}

// The key reader must agree with parse(): absent where parse() refuses the bytes or finds no
// dictionary, and otherwise the string value of each key asked for (the dictionary's first
// keys, and one it does not hold).
inline void checkKeyReader(std::string_view bytes, const std::optional<plist::Value>& value) {
    const plist::Dictionary* dictionary = value ? value->dictionary() : nullptr;
    std::vector<std::string> keys{"\x01 not a key"};
    if (dictionary)
        for (auto i = dictionary->begin(); i != dictionary->end() && keys.size() < 4; ++i)
            keys.push_back(i->first);
    const std::vector<std::string_view> asked(keys.begin(), keys.end());
    const auto read = plist::stringsForKeys(bytes, asked);
    if (read.has_value() != (dictionary != nullptr))
        std::abort();
    if (!dictionary)
        return;
    for (size_t k = 0; k < asked.size(); ++k) {
        const std::string* expected = plist::stringForKey(*dictionary, asked[k]);
        if ((*read)[k].has_value() != (expected != nullptr) ||
            (expected && *(*read)[k] != *expected))
            std::abort();
    }
}

inline void checkRoundTrip(std::string_view bytes) {
    const auto value = plist::parse(bytes);
    checkKeyReader(bytes, value);
    if (!value)
        return;
    // Parsed strings never hold NUL, so every parsed value must be writable.
    const std::string xml = plist::toXml(*value);
    if (xml.empty())
        std::abort();
    const auto again = plist::parse(xml);
    if (!again || !sameValue(*value, *again))
        std::abort();
}

}  // namespace vendrel::fuzz
