/*
 * Checks bundle names and hashes, recognises the cached version files of a bundle and
 * percent-encodes text for URLs.
 */
#include "assets/bundle_file_names.h"

#include "base/safe_path.h"

namespace Halcyra {

bool IsValidBundleName(std::string_view name) { return base::IsSafeRelativePath(name); }

bool IsValidBundleHash(std::string_view hash) { return base::IsMd5Text(hash); }

std::string_view BundleFileStem(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool IsVersionFileOf(std::string_view file_name, std::string_view stem) {
  // The exact length rules out longer names and keeps the index below in range: stem "ui" needs 2
  // + 1 + 32 = 35 characters, so "ui-extra-" plus a hash, 41 long, fails.
  if (file_name.size() != stem.size() + 1 + 32) return false;
  if (file_name.substr(0, stem.size()) != stem || file_name[stem.size()] != '-') return false;
  return IsValidBundleHash(file_name.substr(stem.size() + 1));
}

namespace {

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, bool keep_slashes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    // Unsigned, so that a byte above 0x7F still gives table indices from 0 to 15: 0xE9 becomes
    // "%E9".
    auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c) || (keep_slashes && c == '/')) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace Halcyra
