/*
 * Records each bundle's direct dependencies at construction and computes the full list on demand
 * by a recursive walk over them. Names are returned in the order the walk first meets them.
 */
#include "dependency_graph.h"

#include <algorithm>

#include "asset_references.h"

namespace bundle_tool {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

DependencyGraph::DependencyGraph(const SourceTree& tree) {
  for (const SourceBundle& bundle : tree.bundles()) {
    // Creates the entry even for a bundle that needs nothing, so at() finds every bundle of the
    // tree and throws only for unknown names.
    std::vector<std::string>& list = direct_[bundle.name];
    for (const SourceAsset& asset : bundle.assets) {
      if (!asset.document) continue;
      for (const AssetReference& reference : FindAssetReferences(*asset.document)) {
        if (reference.bundle != bundle.name) AddOnce(list, reference.bundle);
      }
    }
    for (const std::string& declared : bundle.declared_dependencies) {
      if (declared != bundle.name) AddOnce(list, declared);
    }
  }
}

const std::vector<std::string>& DependencyGraph::DirectDependencies(const std::string& bundle) const {
  return direct_.at(bundle);
}

std::vector<std::string> DependencyGraph::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  Visit(bundle, bundle, out);
  return out;
}

void DependencyGraph::Visit(const std::string& bundle, const std::string& root,
                            std::vector<std::string>& out) const {
  for (const std::string& dependency : DirectDependencies(bundle)) {
    // Skipping the root and listed names ends the walk on cycles: with ui needing fonts and icons,
    // and fonts needing icons and ui, the list for ui is fonts, icons.
    if (dependency == root || std::find(out.begin(), out.end(), dependency) != out.end()) continue;
    out.push_back(dependency);
    Visit(dependency, root, out);
  }
}

}  // namespace bundle_tool
