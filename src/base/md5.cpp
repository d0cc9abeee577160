/*
 * Wraps an OpenSSL digest context: the constructor starts a digest, Update feeds it and FinishHex
 * closes it and starts the next, so one object can serve several digests in turn. The free
 * functions run that sequence once, for a buffer or for a file.
 */
#include "base/md5.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace base {

struct Md5::Context {
  EVP_MD_CTX* evp = EVP_MD_CTX_new();
  // Freeing a null context does nothing, so this also holds when the constructor throws because
  // allocation failed.
  ~Context() { EVP_MD_CTX_free(evp); }
};

namespace {

void Check(int result, const char* step) {
  if (result != 1) throw std::runtime_error(std::string("MD5 ") + step + " failed");
}

}  // namespace

Md5::Md5() : context_(std::make_unique<Context>()) {
  if (context_->evp == nullptr) throw std::bad_alloc();
  Check(EVP_DigestInit_ex(context_->evp, EVP_md5(), nullptr), "init");
}

// Defined here because the unique_ptr can delete Context only where the type is complete.
Md5::~Md5() = default;

void Md5::Update(std::span<const uint8_t> bytes) {
  Check(EVP_DigestUpdate(context_->evp, bytes.data(), bytes.size()), "update");
}

void Md5::Update(std::string_view bytes) {
  Check(EVP_DigestUpdate(context_->evp, bytes.data(), bytes.size()), "update");
}

std::string Md5::FinishHex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  Check(EVP_DigestFinal_ex(context_->evp, digest, &length), "final");
  Check(EVP_DigestInit_ex(context_->evp, EVP_md5(), nullptr), "init");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half goes first, so byte 0xA7 becomes "a7".
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
  Md5 md5;
  md5.Update(bytes);
  return md5.FinishHex();
}

std::string Md5Hex(std::string_view bytes) {
  Md5 md5;
  md5.Update(bytes);
  return md5.FinishHex();
}

std::string Md5HexOfFile(const std::filesystem::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  Md5 md5;
  std::vector<uint8_t> chunk(1 << 16);
  size_t read;
  while ((read = std::fread(chunk.data(), 1, chunk.size(), stream)) > 0) {
    md5.Update(std::span<const uint8_t>(chunk.data(), read));
  }
  // A zero count from fread means end of file or an error, and only ferror tells which. errno is
  // saved before fclose can change it.
  bool failed = std::ferror(stream) != 0;
  int error = errno;
  std::fclose(stream);
  if (failed) throw std::system_error(error, std::generic_category(), "cannot read " + file.string());
  return md5.FinishHex();
}

}  // namespace base
