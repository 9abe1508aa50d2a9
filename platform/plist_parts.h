// The property list readers' entry points, for the interface (plist.cpp). Each is bounded and
// all-or-nothing, as plist.h promises for parse() and stringsForKeys().
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/plist.h"

namespace vendrel::platform::plist {

std::optional<Value> parseBinary(std::string_view bytes);
std::optional<KeyStrings> binaryStringsForKeys(std::string_view bytes,
                                               std::span<const std::string_view> keys);
std::optional<Value> parseXml(std::string_view bytes);
std::optional<KeyStrings> xmlStringsForKeys(std::string_view bytes,
                                            std::span<const std::string_view> keys);

}  // namespace vendrel::platform::plist
