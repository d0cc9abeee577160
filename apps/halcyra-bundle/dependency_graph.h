#pragma once

#include <map>
#include <string>
#include <vector>

#include "source_tree.h"

namespace bundle_tool {

// Which bundles each bundle needs: the bundles its assets reference (in order of first reference),
// then the ones bundles.json declares. The full list of a bundle is the closure of those lists,
// depth first, each bundle once, the bundle itself left out (cycles are allowed).
class DependencyGraph {
 public:
  explicit DependencyGraph(const SourceTree& tree);

  const std::vector<std::string>& DirectDependencies(const std::string& bundle) const;
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  void Visit(const std::string& bundle, const std::string& root, std::vector<std::string>& out) const;

  std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace bundle_tool
