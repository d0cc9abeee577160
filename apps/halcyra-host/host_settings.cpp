/*
 * Clears the process-wide host configuration and refills it in layers from the run options.
 * HostRun::Run calls it before adding console sinks or stepping the engine, so both start with the
 * finished settings.
 */
#include "host_settings.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/host_config.h"

namespace halcyra_host {

namespace {

std::string AbsoluteText(const std::filesystem::path& folder) {
  // Absolute, so the stored path keeps its meaning if the working directory changes.
  return std::filesystem::absolute(folder).lexically_normal().string();
}

}  // namespace

void ApplyHostSettings(const RunOptions& options) {
  base::HostConfig& config = base::HostConfig::Current();
  config.Clear();
  if (options.content) {
    std::filesystem::path host_json = *options.content / "host.json";
    if (std::filesystem::exists(host_json)) config.LoadFile(host_json);
    // Written after host.json is loaded, so the folder actually being run replaces a data path
    // given in that file.
    config.SetJson("application.dataPath", AbsoluteText(*options.content));
  }
  if (options.persistent) {
    // The error code form lets the failure be reported with the option's meaning and the folder's
    // name.
    std::error_code error;
    std::filesystem::create_directories(*options.persistent, error);
    if (error) {
      throw std::runtime_error("cannot create the persistent data folder " + options.persistent->string() + ": " +
                               error.message());
    }
    config.SetJson("application.persistentDataPath", AbsoluteText(*options.persistent));
  }
  for (const std::string& setting : options.settings) config.SetAssignment(setting);
}

}  // namespace halcyra_host
