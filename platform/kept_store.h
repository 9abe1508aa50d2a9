// The files of the kept downloads in the user's cache folder, as bytes (kept_download.h says
// which files are trusted and how they are written). For kept_download.cpp only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vendrel::platform::http::kept_store {

// "Library/Caches/Vendrel" below the home folder.
inline constexpr std::string_view kFolderBelowHome = "Library/Caches/Vendrel";

// The bytes of the kept file `name`; nullopt when it is missing, larger than maxBytes or not
// to be trusted.
std::optional<std::string> read(std::string_view name, uint64_t maxBytes);
// Replaces the kept file `name` with `bytes` through a temporary file and a rename.
bool write(std::string_view name, std::string_view bytes);

}  // namespace vendrel::platform::http::kept_store
