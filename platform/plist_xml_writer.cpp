// XML property lists: writing, in the layout of the platform's own writer.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/fs.h"
#include "platform/plist.h"

namespace vendrel::platform::plist {
namespace {

// ---------------------------------------------------------------------------------------
// XML lists: writing, in the layout of the platform's own writer.

bool appendEscaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\0':
                return false;
            case '\t':
            case '\n':
                out += c;
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    // Carriage returns and other control characters would be normalised
                    // or refused by a reader; a character reference carries them through.
                    out += "&#" + std::to_string(static_cast<int>(c)) + ';';
                } else {
                    out += c;
                }
        }
    }
    return true;
}

std::string encodeBase64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) |
                           (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (i < bytes.size()) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size())
            n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string formatDate(const Date& date) {
    const int64_t secs =
        std::chrono::floor<std::chrono::seconds>(date.time.time_since_epoch()).count();
    int64_t days = secs / 86400;
    int64_t rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(rem / 3600),
                  static_cast<long long>(rem / 60 % 60), static_cast<long long>(rem % 60));
    return buffer;
}

std::string formatReal(double d) {
    if (std::isnan(d))
        return "nan";
    if (std::isinf(d))
        return d > 0 ? "+infinity" : "-infinity";
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

bool appendXml(std::string& out, const Value& value, int depth) {
    const std::string indent(static_cast<size_t>(depth), '\t');
    out += indent;
    return std::visit(
        [&](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out += "<string>";
                if (!appendEscaped(out, x))
                    return false;
                out += "</string>\n";
            } else if constexpr (std::is_same_v<T, int64_t>) {
                out += "<integer>" + std::to_string(x) + "</integer>\n";
            } else if constexpr (std::is_same_v<T, double>) {
                out += "<real>" + formatReal(x) + "</real>\n";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += x ? "<true/>\n" : "<false/>\n";
            } else if constexpr (std::is_same_v<T, Date>) {
                out += "<date>" + formatDate(x) + "</date>\n";
            } else if constexpr (std::is_same_v<T, Data>) {
                out += "<data>\n";
                const std::string encoded = encodeBase64(x.bytes);
                for (size_t i = 0; i < encoded.size(); i += 68)
                    out += indent + encoded.substr(i, 68) + '\n';
                out += indent + "</data>\n";
            } else if constexpr (std::is_same_v<T, Array>) {
                if (x.empty()) {
                    out += "<array/>\n";
                    return true;
                }
                out += "<array>\n";
                for (const Value& item : x)
                    if (!appendXml(out, item, depth + 1))
                        return false;
                out += indent + "</array>\n";
            } else {
                if (x.empty()) {
                    out += "<dict/>\n";
                    return true;
                }
                out += "<dict>\n";
                for (const auto& [key, item] : x) {
                    out += indent + "\t<key>";
                    if (!appendEscaped(out, key))
                        return false;
                    out += "</key>\n";
                    if (!appendXml(out, item, depth + 1))
                        return false;
                }
                out += indent + "</dict>\n";
            }
            return true;
        },
        value.v);
}

}  // namespace

std::string toXml(const Value& value) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    if (!appendXml(out, value, 0))
        return {};
    out += "</plist>\n";
    return out;
}

bool writeXmlFile(std::string_view logicalPath, const Value& value) {
    const std::string xml = toXml(value);
    if (xml.empty())
        return false;
    return fs::writeFileAtomically(logicalPath, xml);
}

}  // namespace vendrel::platform::plist
