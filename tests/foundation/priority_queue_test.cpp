#include "foundation/priority_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Halcyra::PriorityQueue;

std::vector<int> Storage(const PriorityQueue<int>& queue) {
  std::vector<int> items;
  for (int item : queue) items.push_back(item);
  return items;
}

TEST(PriorityQueue, PopsGreatestFirst) {
  PriorityQueue<int> queue;
  for (int item : {5, 1, 9, 3}) queue.Push(item);
  EXPECT_EQ(queue.Top(), 9);
  std::vector<int> popped;
  while (queue.Count() > 0) popped.push_back(queue.Pop());
  EXPECT_EQ(popped, (std::vector<int>{9, 5, 3, 1}));
}

TEST(PriorityQueue, KeepsTheHeapShapeWithASingleChildAtTheTop) {
  // Position 0's only child is 1; 1's children are 2 and 3; 2's are 4 and 5.
  PriorityQueue<int> queue;
  for (int item : {1, 2, 3, 4, 5}) queue.Push(item);
  EXPECT_EQ(Storage(queue), (std::vector<int>{5, 4, 3, 2, 1})) << "a 0-based heap would give 5, 4, 2, 1, 3";
  EXPECT_EQ(queue.Pop(), 5);
  EXPECT_EQ(Storage(queue), (std::vector<int>{4, 3, 1, 2}));
}

TEST(PriorityQueue, EqualItemsKeepTheirPlaceAndTiesTakeTheEvenChild) {
  using Item = std::pair<int, std::string>;
  PriorityQueue<Item> queue([](const Item& a, const Item& b) { return a.first - b.first; });
  queue.Push({1, "first"});
  queue.Push({1, "second"});
  EXPECT_EQ(queue.Top().second, "first") << "an item never rises above an equal one";
  queue.Push({0, "low"});
  queue.Push({1, "third"});
  // Storage: first, second, low, third. Popping moves "third" to the top, then position 1 ("second")
  // competes with it; on equal items the held one stays.
  EXPECT_EQ(queue.Pop().second, "first");
  EXPECT_EQ(queue.Top().second, "third");
  // Children 2 and 3 tie: the even position moves up.
  PriorityQueue<Item> tie([](const Item& a, const Item& b) { return a.first - b.first; });
  for (const Item& item : std::vector<Item>{{9, "top"}, {5, "one"}, {3, "even"}, {3, "odd"}, {0, "last"}}) {
    tie.Push(item);
  }
  tie.Pop();  // "last" comes to the top, "one" moves up, then "even" is chosen over "odd"
  EXPECT_EQ(tie[0].second, "one");
  EXPECT_EQ(tie[1].second, "even");
}

TEST(PriorityQueue, GrowsByDoublingAndFromZeroCapacity) {
  PriorityQueue<int> queue(16);
  for (int i = 0; i < 16; ++i) queue.Push(i);
  EXPECT_EQ(queue.Capacity(), 16);
  queue.Push(16);
  EXPECT_EQ(queue.Capacity(), 32);

  PriorityQueue<int> empty(0);
  empty.Push(7);
  empty.Push(8);
  EXPECT_EQ(empty.Count(), 2);
  EXPECT_EQ(empty.Pop(), 8);
  EXPECT_THROW(PriorityQueue<int>(-1), std::invalid_argument);
}

TEST(PriorityQueue, EmptyQueueAndIndexPastCountAreErrors) {
  PriorityQueue<int> queue;
  try {
    queue.Pop();
    FAIL() << "Pop on an empty queue must throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "The PriorityQueue is empty.");
  }
  EXPECT_THROW(queue.Top(), std::logic_error);
  queue.Push(3);
  EXPECT_EQ(queue[0], 3);
  EXPECT_THROW(queue[1], std::out_of_range);
  EXPECT_THROW(queue[-1], std::out_of_range);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(queue.Capacity(), 16);
  EXPECT_THROW(queue[0], std::out_of_range);
}

TEST(PriorityQueue, AWalkKeepsTheCountAndStorageItStartedWith) {
  PriorityQueue<int> queue(2);
  queue.Push(1);
  queue.Push(2);
  auto walk = queue.Enumerate();
  queue.Push(3);  // grows into new storage; the walk keeps the old one
  std::vector<int> seen(walk.begin(), walk.end());
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
  EXPECT_EQ(queue.Count(), 3);
}

}  // namespace
