#pragma once

#include <string>
#include <string_view>

namespace Halcyra {

// Bundle names come from the downloaded manifest and hashes from the downloaded file information, so
// both are checked before they become a path or a URL.

// A relative, "/"-separated name with no empty, "." or ".." segment, no backslash and no NUL.
bool IsValidBundleName(std::string_view name);
// Exactly 32 hexadecimal digits.
bool IsValidBundleHash(std::string_view hash);

// The last "/"-separated component of a bundle name: the file name its versions are cached under.
std::string_view BundleFileStem(std::string_view name);
// True when the file name is "<stem>-<hash>" with a valid hash; a "*.temp" file or the file of another
// bundle whose name merely starts with the stem never is.
bool IsVersionFileOf(std::string_view file_name, std::string_view stem);

// Percent-encodes everything but the unreserved characters; with `keep_slashes` the "/" between path
// segments stays as it is.
std::string PercentEncode(std::string_view text, bool keep_slashes);

}  // namespace Halcyra
