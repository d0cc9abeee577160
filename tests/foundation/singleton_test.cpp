#include "foundation/singleton.h"

#include <gtest/gtest.h>

namespace {

class Counter : public Halcyra::Singleton<Counter> {
 public:
  Counter() { ++made; }
  static inline int made = 0;
  int value = 0;
};

TEST(Singleton, MakesOneInstanceOnFirstAccessAndKeepsIt) {
  EXPECT_EQ(Counter::made, 0);
  Counter::Instance().value = 7;
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  EXPECT_EQ(Counter::Instance().value, 7);
  EXPECT_EQ(Counter::made, 1);
}

}  // namespace
