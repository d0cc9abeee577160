#include "engine/nav/nav_path_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/nav/nav_geometry.h"

namespace engine::nav_path {
namespace {

using nav_geometry::Area2;

struct Node {
  float cost = 0.0f;      // along the entry points from the start
  float estimate = 0.0f;  // cost plus the straight distance left
  int parent = -1;
  int parentEdge = -1;  // the parent's edge that leads here
  Vector3 entry;        // where the way enters, on that edge (the start point at the start)
  std::uint32_t search = 0;
  bool closed = false;
};

struct Portal {
  Vector3 left;
  Vector3 right;
};

// Scratch of the searches, reused so a search allocates nothing once it has run on a mesh that large.
struct Scratch {
  std::vector<Node> nodes;
  std::vector<std::pair<float, int>> open;
  std::vector<int> chain;
  std::vector<Portal> portals;
  std::uint32_t search = 0;
};

Scratch& Shared() {
  static Scratch scratch;
  return scratch;
}

bool SamePoint(Vector3 a, Vector3 b) { return nav_geometry::SqrDistanceXZ(a, b) < 1e-12f; }

float Distance(Vector3 a, Vector3 b) { return std::sqrt((a - b).sqrMagnitude()); }

// Where the way from `from` straight toward `to` crosses the edge a-b seen from above, or the end of
// the edge nearest that line when it passes beside the edge.
Vector3 CrossingPoint(Vector3 from, Vector3 to, Vector3 a, Vector3 b) {
  const Vector3 way = to - from, edge = b - a;
  const float across = nav_geometry::Cross2(edge, way);
  float at = 0.5f;
  if (across != 0.0f) at = std::clamp(nav_geometry::Cross2(from - a, way) / across, 0.0f, 1.0f);
  return a + edge * at;
}

// Returns the triangle reached: the target's, or when it cannot be reached -1.
int Search(Scratch& s, const NavMeshData& data, int start, Vector3 startPoint, int target,
           Vector3 targetPoint) {
  if (s.nodes.size() < data.triangles().size()) s.nodes.resize(data.triangles().size());
  if (++s.search == 0) {
    for (Node& node : s.nodes) node.search = 0;
    s.search = 1;
  }
  auto later = std::greater<std::pair<float, int>>();
  s.open.clear();
  s.nodes[start] = {0.0f, Distance(targetPoint, startPoint), -1, -1, startPoint, s.search, false};
  s.open.emplace_back(s.nodes[start].estimate, start);
  while (!s.open.empty()) {
    std::pop_heap(s.open.begin(), s.open.end(), later);
    auto [estimate, t] = s.open.back();
    s.open.pop_back();
    Node& node = s.nodes[t];
    if (node.closed || estimate > node.estimate) continue;
    node.closed = true;
    if (t == target) return t;
    const NavMeshData::Triangle& triangle = data.triangles()[t];
    const Vector3 corners[3] = {data.vertices()[triangle.vertex[0]], data.vertices()[triangle.vertex[1]],
                                data.vertices()[triangle.vertex[2]]};
    const float cost0 = node.cost;
    const Vector3 entry = node.entry;
    for (int k = 0; k < 3; ++k) {
      const int next = triangle.neighbour[k];
      if (next < 0) continue;
      Node& reached = s.nodes[next];
      if (reached.search == s.search && reached.closed) continue;
      const Vector3 middle = CrossingPoint(entry, targetPoint, corners[k], corners[k == 2 ? 0 : k + 1]);
      const float cost = cost0 + Distance(middle, entry);
      if (reached.search == s.search && cost >= reached.cost) continue;
      reached = {cost, cost + Distance(targetPoint, middle), t, k, middle, s.search, false};
      s.open.emplace_back(reached.estimate, next);
      std::push_heap(s.open.begin(), s.open.end(), later);
    }
  }
  return -1;
}

// The reached triangle whose surface comes nearest to the point, and that nearest point.
std::pair<int, Vector3> NearestReached(const Scratch& s, const NavMeshData& data, Vector3 point) {
  int best = -1;
  Vector3 bestPoint;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int t = 0; t < data.triangleCount(); ++t) {
    const Node& node = s.nodes[t];
    if (node.search != s.search || !node.closed) continue;
    const Vector3 closest =
        nav_geometry::ClosestPointOnTriangle(point, data.Corner(t, 0), data.Corner(t, 1), data.Corner(t, 2));
    const float distance = (closest - point).sqrMagnitude();
    if (distance < bestDistance) best = t, bestPoint = closest, bestDistance = distance;
  }
  return {best, bestPoint};
}

// The edges crossed from the start to the end triangle, each as seen walking through it.
void CollectPortals(Scratch& s, const NavMeshData& data, int end, Vector3 startPoint, Vector3 endPoint) {
  s.chain.clear();
  for (int t = end; t >= 0; t = s.nodes[t].parent) s.chain.push_back(t);
  std::reverse(s.chain.begin(), s.chain.end());
  s.portals.clear();
  s.portals.push_back({startPoint, startPoint});
  for (std::size_t i = 1; i < s.chain.size(); ++i) {
    const int from = s.nodes[s.chain[i]].parent, edge = s.nodes[s.chain[i]].parentEdge;
    // Walking out of a counter-clockwise triangle, its edge k runs from right to left.
    s.portals.push_back({data.Corner(from, edge + 1), data.Corner(from, edge)});
  }
  s.portals.push_back({endPoint, endPoint});
}

// The shortest line through the portals seen from above (the funnel algorithm).
std::vector<Vector3> PullString(const std::vector<Portal>& portals) {
  std::vector<Vector3> corners{portals.front().left};
  Vector3 apex = portals.front().left, left = apex, right = apex;
  std::size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
  auto turnAt = [&](Vector3 corner, std::size_t index, std::size_t& i) {
    if (!SamePoint(corner, corners.back())) corners.push_back(corner);
    apex = left = right = corner;
    apexIndex = leftIndex = rightIndex = index;
    i = apexIndex;
  };
  for (std::size_t i = 1; i < portals.size(); ++i) {
    const Vector3 newLeft = portals[i].left, newRight = portals[i].right;
    if (Area2(apex, right, newRight) >= 0.0f) {
      if (SamePoint(apex, right) || Area2(apex, left, newRight) < 0.0f) {
        right = newRight, rightIndex = i;
      } else {
        turnAt(left, leftIndex, i);
        continue;
      }
    }
    if (Area2(apex, left, newLeft) <= 0.0f) {
      if (SamePoint(apex, left) || Area2(apex, right, newLeft) > 0.0f) {
        left = newLeft, leftIndex = i;
      } else {
        turnAt(right, rightIndex, i);
        continue;
      }
    }
  }
  const Vector3 end = portals.back().left;
  if (!SamePoint(end, corners.back()) || corners.size() == 1) corners.push_back(end);
  return corners;
}

}  // namespace

void FindPath(const NavMeshData& data, int start, Vector3 startPoint, int targetTriangle, Vector3 targetPoint,
              NavMeshPath& path) {
  Scratch& s = Shared();
  int end = Search(s, data, start, startPoint, targetTriangle, targetPoint);
  NavMeshPathStatus status = NavMeshPathStatus::PathComplete;
  Vector3 endPoint = targetPoint;
  if (end < 0) {
    std::tie(end, endPoint) = NearestReached(s, data, targetPoint);
    status = NavMeshPathStatus::PathPartial;
  }
  CollectPortals(s, data, end, startPoint, endPoint);
  path.Set(PullString(s.portals), status);
}

}  // namespace engine::nav_path
