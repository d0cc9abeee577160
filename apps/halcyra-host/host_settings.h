#pragma once

#include "host_command_line.h"

namespace halcyra_host {

// Fills the host settings for a run: the content folder's host.json, the folders the content and
// --persistent name, then each --set in order, so a --set has the last word. Throws
// std::runtime_error for a bad host.json or an unusable folder, std::invalid_argument for a bad --set.
void ApplyHostSettings(const RunOptions& options);

}  // namespace halcyra_host
