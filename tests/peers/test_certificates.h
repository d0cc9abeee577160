#pragma once

#include <filesystem>

namespace testing_peers {

// A throw-away certificate authority and a server certificate it signed for 127.0.0.1, made with the
// openssl command in the given folder, so HTTPS tests need no key material checked in.
struct TestCertificates {
  std::filesystem::path ca_certificate;
  std::filesystem::path server_certificate;
  std::filesystem::path server_key;

  // Throws std::runtime_error with openssl's output when a step fails.
  static TestCertificates Generate(const std::filesystem::path& folder);
};

}  // namespace testing_peers
