// Property lists: the interface. parse() tells a binary list from an XML one by its magic and
// hands it to its reader (plist_binary.cpp, plist_xml_reader.cpp); the writer is
// plist_xml_writer.cpp.
#include "platform/plist.h"

#include "platform/fs.h"
#include "platform/plist_parts.h"

namespace vendrel::platform::plist {

const std::string* stringForKey(const Dictionary& d, std::string_view key) {
    const Value* v = valueForKey(d, key);
    return v ? v->string() : nullptr;
}

const Value* valueForKey(const Dictionary& d, std::string_view key) {
    const auto it = d.find(std::string(key));
    return it == d.end() ? nullptr : &it->second;
}

std::optional<Value> parse(std::string_view bytes) {
    if (bytes.size() > kMaxPlistBytes)
        return std::nullopt;
    if (bytes.substr(0, 8) == "bplist00")
        return parseBinary(bytes);
    return parseXml(bytes);
}

std::optional<Value> readFile(std::string_view logicalPath) {
    auto bytes = fs::readFile(logicalPath, kMaxPlistBytes);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

std::optional<KeyStrings> stringsForKeys(std::string_view bytes,
                                         std::span<const std::string_view> keys) {
    if (bytes.size() > kMaxPlistBytes)
        return std::nullopt;
    if (bytes.substr(0, 8) == "bplist00")
        return binaryStringsForKeys(bytes, keys);
    return xmlStringsForKeys(bytes, keys);
}

std::optional<KeyStrings> readStringsForKeys(std::string_view logicalPath,
                                             std::span<const std::string_view> keys) {
    auto bytes = fs::readFile(logicalPath, kMaxPlistBytes);
    if (!bytes)
        return std::nullopt;
    return stringsForKeys(*bytes, keys);
}

std::optional<Dictionary> readDictionary(std::string_view logicalPath) {
    auto value = readFile(logicalPath);
    if (!value || !value->dictionary())
        return std::nullopt;
    return std::move(std::get<Dictionary>(value->v));
}

std::optional<Array> readArray(std::string_view logicalPath) {
    auto value = readFile(logicalPath);
    if (!value || !value->array())
        return std::nullopt;
    return std::move(std::get<Array>(value->v));
}

}  // namespace vendrel::platform::plist
