// Paths cross the core's interface as UTF-8 bytes. On Linux those are the
// file system's own bytes; Windows names files in UTF-16, and a narrow path
// there would go through the ANSI code page and lose every character outside
// it. So a path is turned into std::filesystem::path from UTF-8 explicitly,
// and files are opened through that path, never through a char* handed to
// the C library.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace quarvel {

inline std::filesystem::path pfad_aus_utf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8_aus_pfad(const std::filesystem::path& p) {
  const std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
}

// fopen for reading bytes, from a UTF-8 path; nullptr and errno as fopen.
inline std::FILE* zum_lesen_oeffnen(std::string_view utf8) {
#ifdef _WIN32
  return ::_wfopen(pfad_aus_utf8(utf8).c_str(), L"rb");
#else
  return std::fopen(pfad_aus_utf8(utf8).c_str(), "rb");
#endif
}

}  // namespace quarvel
