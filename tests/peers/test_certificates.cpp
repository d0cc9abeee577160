/*
 * Makes a self-signed certificate authority and a server certificate signed by it, by running
 * three openssl commands through the shell. Each step reads files the one before wrote, so their
 * order is fixed, and the first failure ends the run with an exception.
 */
#include "peers/test_certificates.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testing_peers {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Both output streams go to the log, which each command overwrites, so the exception carries the
// output of the failed command alone.
void Run(const std::string& command, const std::filesystem::path& log) {
  if (std::system((command + " >" + Quoted(log) + " 2>&1").c_str()) == 0) return;
  std::ifstream in(log);
  std::ostringstream output;
  output << in.rdbuf();
  throw std::runtime_error("openssl failed: " + command + "\n" + output.str());
}

}  // namespace

TestCertificates TestCertificates::Generate(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  TestCertificates files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
  const auto ca_key = folder / "ca.key";
  const auto request = folder / "server.csr";
  const auto extensions = folder / "server.ext";
  const auto log = folder / "openssl.log";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl reads it. Clients connect by address, which is why the subject alternative name is an
  // IP entry.
  std::ofstream(extensions) << "basicConstraints=CA:FALSE\n"
                               "keyUsage=critical,digitalSignature\n"
                               "extendedKeyUsage=serverAuth\n"
                               "subjectAltName=IP:127.0.0.1\n";
  // With -nodes the keys are written unencrypted, so openssl does not stop to ask for a
  // passphrase.
  const std::string new_key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
  Run("openssl req -x509" + new_key + " -keyout " + Quoted(ca_key) + " -out " + Quoted(files.ca_certificate) +
          " -days 2 -subj '/CN=Halcyra Test CA'"
          " -addext 'basicConstraints=critical,CA:TRUE' -addext 'keyUsage=critical,keyCertSign,cRLSign'",
      log);
  Run("openssl req" + new_key + " -keyout " + Quoted(files.server_key) + " -out " + Quoted(request) +
          " -subj '/CN=127.0.0.1'",
      log);
  Run("openssl x509 -req -in " + Quoted(request) + " -CA " + Quoted(files.ca_certificate) + " -CAkey " +
          Quoted(ca_key) + " -set_serial 1 -days 2 -extfile " + Quoted(extensions) + " -out " +
          Quoted(files.server_certificate),
      log);
  return files;
}

}  // namespace testing_peers
