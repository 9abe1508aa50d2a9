// XML property lists: reading, with pugixml, bounded and all-or-nothing.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "platform/plist.h"
#include "platform/plist_parts.h"

namespace vendrel::platform::plist {
namespace {

// ---------------------------------------------------------------------------------------
// XML lists: reading.

// pugixml expands the five predefined entities and character references and leaves any
// other reference as literal text. A property list never needs another entity; a
// document that uses one (or declares any in an internal DTD subset) is refused rather
// than read with the reference left in.
bool referencesAreSimple(std::string_view text) {
    // Most lists hold no reference at all: one scan for '&' settles them.
    size_t i = text.find('&');
    if (i == std::string_view::npos)
        return true;
    i = 0;
    while ((i = text.find_first_of("&<", i)) != std::string_view::npos) {
        if (text[i] == '<') {
            // Skip sections whose '&' is literal.
            for (auto [open, close] :
                 {std::pair<std::string_view, std::string_view>{"<![CDATA[", "]]>"},
                  {"<!--", "-->"}}) {
                if (text.substr(i, open.size()) == open) {
                    const size_t end = text.find(close, i + open.size());
                    if (end == std::string_view::npos)
                        return false;
                    i = end + close.size() - 1;
                    break;
                }
            }
            ++i;
            continue;
        }
        const size_t semicolon = text.find(';', i);
        if (semicolon == std::string_view::npos || semicolon - i > 12)
            return false;
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        const bool predefined =
            name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        const bool numeric = name.size() > 1 && name[0] == '#';
        if (!predefined && !numeric)
            return false;
        i = semicolon + 1;
    }
    return true;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Whether a node's text is whitespace only, as trimmed() would make it empty.
bool isBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n')
            return false;
    return true;
}

// Whether an element holds another element: a scalar that does is malformed.
bool holdsElement(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

// Whether textOf would accept the element, without the copy.
bool isText(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        const auto type = child.type();
        if (type != pugi::node_pcdata && type != pugi::node_cdata && type != pugi::node_comment &&
            type != pugi::node_pi)
            return false;
    }
    return true;
}

// Text content of a scalar element: its character data and CDATA sections; any element
// inside makes the value malformed.
std::optional<std::string> textOf(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child : element.children()) {
        const auto type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata)
            text += child.value();
        else if (type != pugi::node_comment && type != pugi::node_pi)
            return std::nullopt;
    }
    return text;
}

std::optional<int64_t> parseInteger(std::string_view s) {
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (negative) {
        if (magnitude > uint64_t(INT64_MAX) + 1)
            return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > uint64_t(INT64_MAX))
        return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::optional<double> parseReal(std::string_view s) {
    s = trimmed(s);
    std::string lower(s);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "+infinity" || lower == "infinity" || lower == "+inf")
        return std::numeric_limits<double>::infinity();
    if (lower == "-infinity")
        return -std::numeric_limits<double>::infinity();
    if (!lower.empty() && lower[0] == '+')
        lower.erase(0, 1);
    double d = 0;
    const auto [end, ec] = std::from_chars(lower.data(), lower.data() + lower.size(), d);
    if (lower.empty() || ec != std::errc() || end != lower.data() + lower.size())
        return std::nullopt;
    return d;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

std::optional<Date> parseDate(std::string_view s) {
    s = trimmed(s);
    // YYYY-MM-DDTHH:MM:SSZ
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':' || s[19] != 'Z')
        return std::nullopt;
    auto number = [&](size_t at, size_t len) -> std::optional<unsigned> {
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + len, v);
        if (ec != std::errc() || end != s.data() + at + len)
            return std::nullopt;
        return v;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2), hour = number(11, 2),
               minute = number(14, 2), second = number(17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
        *second > 60)
        return std::nullopt;
    const int64_t days = daysFromCivil(*year, *month, *day);
    const int64_t secs = days * 86400 + *hour * 3600 + *minute * 60 + *second;
    // The clock holds about 1678 to 2262; a date beyond (such as a "distant future" of
    // 4001) is clamped rather than refusing the whole list.
    using std::chrono::system_clock;
    const int64_t earliest =
        std::chrono::ceil<std::chrono::seconds>(system_clock::time_point::min().time_since_epoch())
            .count();
    const int64_t latest =
        std::chrono::floor<std::chrono::seconds>(system_clock::time_point::max().time_since_epoch())
            .count();
    return Date{system_clock::time_point(std::chrono::seconds(std::clamp(secs, earliest, latest)))};
}

std::optional<std::string> decodeBase64(std::string_view s) {
    std::string out;
    out.reserve(s.size() / 4 * 3);
    uint32_t buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (char c : s) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else if (c == '=') {
            ++padding;
            continue;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        else
            return std::nullopt;
        if (padding)
            return std::nullopt;  // data after padding
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    if (padding > 2 || bits >= 6)
        return std::nullopt;
    return out;
}

std::optional<Value> fromXml(const pugi::xml_node& element, int depth) {
    if (depth > kMaxPlistDepth)
        return std::nullopt;
    const std::string_view name = element.name();
    if (name == "dict") {
        Dictionary dictionary;
        std::optional<std::string> key;
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata) {
                if (!isBlank(child.value()))
                    return std::nullopt;
                continue;
            }
            if (child.type() != pugi::node_element)
                continue;
            if (!key) {
                if (std::string_view(child.name()) != "key")
                    return std::nullopt;
                key = textOf(child);
                if (!key)
                    return std::nullopt;
                continue;
            }
            auto value = fromXml(child, depth + 1);
            if (!value)
                return std::nullopt;
            dictionary.insert_or_assign(std::move(*key), std::move(*value));
            key.reset();
        }
        if (key)
            return std::nullopt;  // a key without a value
        return Value(std::move(dictionary));
    }
    if (name == "array") {
        Array array;
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata) {
                if (!isBlank(child.value()))
                    return std::nullopt;
                continue;
            }
            if (child.type() != pugi::node_element)
                continue;
            auto value = fromXml(child, depth + 1);
            if (!value)
                return std::nullopt;
            array.push_back(std::move(*value));
        }
        return Value(std::move(array));
    }
    if (name == "true" || name == "false") {
        if (holdsElement(element))
            return std::nullopt;
        return Value(name == "true");
    }
    auto text = textOf(element);
    if (!text)
        return std::nullopt;
    if (name == "string")
        return Value(std::move(*text));
    if (name == "integer") {
        auto i = parseInteger(*text);
        return i ? std::optional<Value>(Value(*i)) : std::nullopt;
    }
    if (name == "real") {
        auto d = parseReal(*text);
        return d ? std::optional<Value>(Value(*d)) : std::nullopt;
    }
    if (name == "date") {
        auto d = parseDate(*text);
        return d ? std::optional<Value>(Value(*d)) : std::nullopt;
    }
    if (name == "data") {
        auto d = decodeBase64(*text);
        return d ? std::optional<Value>(Value(Data{std::move(*d)})) : std::nullopt;
    }
    return std::nullopt;
}

// Whether the only markup inside the elements is elements and references: a comment, CDATA
// section or processing instruction there would split an element's text into several nodes,
// and the whitespace-only ones among them are part of the value. The prolog's declaration,
// processing instructions and document type come before the first element and are allowed.
bool markupOnlyAroundText(std::string_view text) {
    bool inElements = false;
    for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == '?') {
            if (inElements)
                return false;
        } else if (next == '!') {
            const std::string_view rest = text.substr(i + 2);
            if (rest.starts_with("--") || rest.starts_with("[CDATA["))
                return false;
        } else {
            inElements = true;
        }
    }
    return true;
}

// The root value of an XML list loaded into `doc`, inside its "plist" element if it has
// one; an empty node when the text is refused.
pugi::xml_node xmlRootValue(pugi::xml_document& doc, std::string_view bytes) {
    if (!referencesAreSimple(bytes))
        return {};
    // Whitespace-only text is kept: "<string> </string>" is a blank, not an empty string.
    // Between elements it means nothing, so where no whitespace can sit beside another node
    // inside an element (no comment, CDATA section or processing instruction there), only
    // the whitespace that is an element's whole content is kept: half the nodes of an
    // indented list, which every catalogue rebuild reads for every bundle.
    const unsigned whitespace =
        markupOnlyAroundText(bytes) ? pugi::parse_ws_pcdata_single : pugi::parse_ws_pcdata;
    const unsigned options = pugi::parse_default | whitespace | pugi::parse_doctype;
    const auto result = doc.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!result)
        return {};
    pugi::xml_node root;
    for (pugi::xml_node child : doc.children()) {
        switch (child.type()) {
            case pugi::node_doctype:
                // An internal subset is where entities would be declared.
                if (std::string_view(child.value()).find('[') != std::string_view::npos)
                    return {};
                break;
            case pugi::node_element:
                root = child;
                break;
            case pugi::node_pcdata:
                if (!isBlank(child.value()))
                    return {};
                break;
            default:
                break;
        }
    }
    if (!root || std::string_view(root.name()) != "plist")
        return root;
    pugi::xml_node value;
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_pcdata && !isBlank(child.value()))
            return {};
        if (child.type() != pugi::node_element)
            continue;
        if (value)
            return {};  // more than one top-level value
        value = child;
    }
    return value;
}

}  // namespace

std::optional<Value> parseXml(std::string_view bytes) {
    pugi::xml_document doc;
    const pugi::xml_node root = xmlRootValue(doc, bytes);
    if (!root)
        return std::nullopt;
    return fromXml(root, 1);
}

namespace {

// Whether fromXml would accept `element`, without building the value: the key reader checks
// every value it does not convert. Must refuse exactly what fromXml refuses.
bool xmlValueIsValid(const pugi::xml_node& element, int depth) {
    if (depth > kMaxPlistDepth)
        return false;
    const std::string_view name = element.name();
    if (name == "dict" || name == "array") {
        const bool dictionary = name == "dict";
        bool expectKey = true;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            const auto type = child.type();
            if (type == pugi::node_pcdata) {
                if (!isBlank(child.value()))
                    return false;
                continue;
            }
            if (type != pugi::node_element)
                continue;
            if (dictionary && expectKey) {
                if (std::string_view(child.name()) != "key" || !isText(child))
                    return false;
                expectKey = false;
                continue;
            }
            if (!xmlValueIsValid(child, depth + 1))
                return false;
            expectKey = true;
        }
        return expectKey;  // a dictionary's last key has its value
    }
    if (name == "true" || name == "false")
        return !holdsElement(element);
    if (name == "string")
        return isText(element);
    auto text = textOf(element);
    if (!text)
        return false;
    if (name == "integer")
        return parseInteger(*text).has_value();
    if (name == "real")
        return parseReal(*text).has_value();
    if (name == "date")
        return parseDate(*text).has_value();
    if (name == "data")
        return decodeBase64(*text).has_value();
    return false;
}

// The key reader on an XML list: the root dictionary is checked as xmlValueIsValid checks it
// and its wanted keys are taken in the same pass.
}  // namespace

std::optional<KeyStrings> xmlStringsForKeys(std::string_view bytes,
                                            std::span<const std::string_view> keys) {
    pugi::xml_document doc;
    const pugi::xml_node root = xmlRootValue(doc, bytes);
    if (!root || std::string_view(root.name()) != "dict")
        return std::nullopt;
    KeyStrings values(keys.size());
    std::string keyCopy;
    std::optional<std::string_view> key;  // the pending key's text
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const auto type = child.type();
        if (type == pugi::node_pcdata) {
            if (!isBlank(child.value()))
                return std::nullopt;
            continue;
        }
        if (type != pugi::node_element)
            continue;
        if (!key) {
            if (std::string_view(child.name()) != "key")
                return std::nullopt;
            // One run of character data is read in place; anything else is joined first.
            const pugi::xml_node first = child.first_child();
            if (!first) {
                key = std::string_view();
            } else if (first.type() == pugi::node_pcdata && !first.next_sibling()) {
                key = std::string_view(first.value());
            } else {
                auto text = textOf(child);
                if (!text)
                    return std::nullopt;
                keyCopy = std::move(*text);
                key = keyCopy;
            }
            continue;
        }
        if (!xmlValueIsValid(child, 2))
            return std::nullopt;
        for (size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] != *key)
                continue;
            if (std::string_view(child.name()) == "string")
                values[k] = textOf(child);
            else
                values[k].reset();
        }
        key.reset();
    }
    if (key)
        return std::nullopt;  // a key without a value
    return values;
}

}  // namespace vendrel::platform::plist
