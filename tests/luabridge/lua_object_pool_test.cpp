// The handle pool: numbering, reuse and release order, component handles, links, lookups' reports.
#include "luabridge/lua_object_pool.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "luabridge/component_to_lua.h"
#include "luabridge/to_lua_accelerator.h"

class PoolMarker : public engine::Behaviour {
  ENGINE_OBJECT(PoolMarker, engine::Behaviour)
};
ENGINE_DEFINE_TYPE(PoolMarker, "Test.PoolMarker")

namespace BrumelFramework {
namespace {

using Marker = PoolMarker;

class LuaObjectPoolTest : public engine_testing::EngineTest {
 protected:
  // Clearing before singleton() gives each test a new pool, so the literal handles in the
  // expectations can count from 1.
  void SetUp() override {
    EngineTest::SetUp();
    LuaObjectPool::Clear();
    pool_ = &LuaObjectPool::singleton();
  }
  void TearDown() override {
    LuaObjectPool::Clear();
    EngineTest::TearDown();
  }
  // Points at the pool made in SetUp. LuaObjectPool::Clear ends that pool, so a test that calls it
  // must fetch singleton() again and leave this pointer alone.
  LuaObjectPool* pool_ = nullptr;
  engine::GameObject* NewObject(const char* name = "Object") { return engine::GameObject::Create(name); }
  std::vector<int32_t> AddMany(int count) {
    std::vector<int32_t> handles;
    for (int i = 0; i < count; ++i) handles.push_back(pool_->addToPool(NewObject(), 0));
    return handles;
  }
  std::vector<std::string> Errors() const { return capture->messages(engine::LogType::Error); }
};

TEST_F(LuaObjectPoolTest, HandlesCountFromOneAndFreedSlotsAreReusedOldestFirst) {
  EXPECT_EQ(AddMany(3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(pool_->removeObjRef(2, true));
  EXPECT_EQ(pool_->addToPool(NewObject(), 0), 2);
  EXPECT_TRUE(pool_->DestroyGameObject(1));
  EXPECT_TRUE(pool_->DestroyGameObject(3));
  EXPECT_EQ(pool_->freeSize(), 2);
  // The free list is a queue: 1 was released before 3 and comes back first. The pool still has
  // three slots afterwards, as reuse adds none.
  EXPECT_EQ(AddMany(2), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(pool_->poolSize(), 3);
  EXPECT_EQ(pool_->freeSize(), 0);
}

TEST_F(LuaObjectPoolTest, ReleasingAParentQueuesItsSubtreeChildrenFirstInLinkOrder) {
  const int32_t p = pool_->addToPool(NewObject("P"), 0);
  const int32_t c1 = pool_->addToPool(NewObject("C1"), p);
  const int32_t c2 = pool_->addToPool(NewObject("C2"), p);
  const int32_t g = pool_->addToPool(NewObject("G"), c1);
  ASSERT_TRUE(pool_->DestroyGameObject(p));
  EXPECT_EQ(pool_->freeSize(), 4);
  for (int32_t handle : {p, c1, c2, g}) EXPECT_EQ(pool_->GetGameObject(handle), nullptr);
  // New handles are taken from the free queue, so they reveal the order of release. P is 1, C1 2,
  // C2 3 and G 4; G goes before its parent C1, then C2, then P, giving 4, 2, 3, 1.
  EXPECT_EQ(AddMany(4), (std::vector<int32_t>{g, c1, c2, p}));
}

TEST_F(LuaObjectPoolTest, AReleasedChildLeavesItsParentsList) {
  const int32_t p = pool_->addToPool(NewObject("P"), 0);
  const int32_t c = pool_->addToPool(NewObject("C"), p);
  ASSERT_TRUE(pool_->DestroyGameObject(c));
  engine::GameObject* reuser = NewObject("Reuser");
  // The freed number now names an unrelated object with no parent. Had P kept the old link,
  // releasing P would also release the slot of Reuser.
  ASSERT_EQ(pool_->addToPool(reuser, 0), c);
  ASSERT_TRUE(pool_->DestroyGameObject(p));
  EXPECT_EQ(pool_->GetGameObject(c), reuser);
}

TEST_F(LuaObjectPoolTest, SetParentMovesTheLinkAndRefusesCycles) {
  const int32_t a = pool_->addToPool(NewObject("A"), 0);
  const int32_t b = pool_->addToPool(NewObject("B"), 0);
  const int32_t c = pool_->addToPool(NewObject("C"), a);
  // The move must take C off A's list as well as put it on B's, or releasing A would still release
  // C.
  pool_->SetParent(c, b);
  ASSERT_TRUE(pool_->DestroyGameObject(a));
  EXPECT_NE(pool_->GetGameObject(c), nullptr);
  const int32_t d = pool_->addToPool(NewObject("D"), c);
  // B already leads to C and C to D, so B under D would close a ring, and a release that walks the
  // links would not end. A handle under itself is the shortest such ring.
  EXPECT_THROW(pool_->SetParent(b, d), std::runtime_error);
  EXPECT_THROW(pool_->SetParent(b, b), std::runtime_error);
  ASSERT_TRUE(pool_->DestroyGameObject(b));
  EXPECT_EQ(pool_->GetGameObject(d), nullptr);
  // A was released above and 99 was never given out; links from or to such handles throw instead
  // of being reported.
  EXPECT_THROW(pool_->SetParent(a, 0), std::runtime_error);
  EXPECT_THROW(pool_->addToPool(NewObject(), 99), std::runtime_error);
}

TEST_F(LuaObjectPoolTest, TheSameObjectMayHaveManyHandles) {
  engine::GameObject* object = NewObject();
  const int32_t first = pool_->addToPool(object, 0);
  const int32_t second = pool_->ForceNewGameObject(object, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool_->FindGameObjectHandle(object), first);
  ASSERT_TRUE(pool_->DestroyGameObject(first));
  // Releasing a handle gives up the number and not the object, so the second handle still finds
  // it.
  EXPECT_EQ(pool_->GetGameObject(second), object);
  EXPECT_EQ(pool_->FindOrAddGameObjectHandle(object), second);
  EXPECT_EQ(pool_->FindOrAddGameObjectHandle(NewObject()), first);
  EXPECT_EQ(pool_->GetTransform(second), object->transform());
  EXPECT_EQ(pool_->GetGameObjectHandle(second), second);
}

TEST_F(LuaObjectPoolTest, ComponentHandlesNumberPerOwnerAndDieWithIt) {
  AddMany(2);
  engine::GameObject* object = NewObject();
  const int32_t owner = pool_->addToPool(object, 0);
  ASSERT_EQ(owner, 3);
  Marker* marker = object->AddComponent<Marker>();
  std::vector<int32_t> handles;
  for (int i = 0; i < 3; ++i) handles.push_back(pool_->AddComponent(owner, marker));
  // A component handle is the owner's handle times 10000 plus a running index, so owner 3 starts
  // at 30000. Adding the same marker again gives a new number each time.
  EXPECT_EQ(handles, (std::vector<int32_t>{30000, 30001, 30002}));
  EXPECT_EQ(pool_->GetComponent(30001), marker);
  EXPECT_EQ(ComponentToLua<Marker>::GetCom(30001), marker);
  // The typed lookup gives null when the handle names a component of another type.
  EXPECT_EQ(ComponentToLua<engine::Transform>::GetCom(30001), nullptr);
  // Lookup by type does not reuse 30000 to 30002 but hands out the next index; a type the object
  // lacks gives 0.
  EXPECT_EQ(pool_->GetComponent(owner, Marker::StaticType()), 30003);
  EXPECT_EQ(pool_->GetComponent(owner, engine::Camera::StaticType()), 0);
  pool_->DestroyComponent(30000);
  EXPECT_EQ(pool_->GetComponent(30000), nullptr);
  for (int32_t below : {0, 1, 9999, -5}) EXPECT_EQ(pool_->GetComponent(below), nullptr);
  ASSERT_TRUE(pool_->DestroyGameObject(owner));
  EXPECT_EQ(pool_->GetComponent(30001), nullptr);
  pool_->DestroyComponent(30001);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LuaObjectPoolTest, ComponentHandlesStayInsideTheirOwnersRange) {
  engine::GameObject* object = NewObject();
  const int32_t owner = pool_->addToPool(object, 0);
  Marker* marker = object->AddComponent<Marker>();
  for (int i = 0; i < LuaObjectPool::S_ComponnentHandleStart; ++i) pool_->AddComponent(owner, marker);
  // Indexes 0 to 9999 are used up for owner 1. One more would be 20000, the first component handle
  // of owner 2.
  EXPECT_THROW(pool_->AddComponent(owner, marker), std::runtime_error);
  EXPECT_EQ(pool_->GetComponent(owner * 10000 + 9999), marker);

  // Handle 214749 would make component handles past INT32_MAX.
  LuaObjectPool::ObjHolder holder;
  // INT32_MAX is 2147483647, so the owner is 214748 and the index 3647, which together make
  // exactly INT32_MAX. The next index throws although the owner has used far fewer than 10000. A
  // bare holder saves filling the pool that far.
  holder.handle = INT32_MAX / LuaObjectPool::S_ComponnentHandleStart;
  holder.componentCount = INT32_MAX % LuaObjectPool::S_ComponnentHandleStart;
  EXPECT_EQ(holder.AddComponent(marker), INT32_MAX);
  EXPECT_THROW(holder.AddComponent(marker), std::runtime_error);
  holder.handle += 1;
  holder.componentCount = 0;
  EXPECT_THROW(holder.AddComponent(marker), std::runtime_error);
}

TEST_F(LuaObjectPoolTest, LookupsOfEmptySlotsReportAndNonPositiveHandlesAreSilent) {
  const int32_t handle = pool_->addToPool(NewObject(), 0);
  EXPECT_EQ(pool_->GetGameObject(0), nullptr);
  EXPECT_EQ(pool_->GetTransform(-1), nullptr);
  EXPECT_EQ(pool_->GetGameObjectHandle(0), 0);
  EXPECT_TRUE(Errors().empty());
  ASSERT_TRUE(pool_->DestroyGameObject(handle));
  EXPECT_EQ(pool_->GetGameObject(handle), nullptr);
  EXPECT_EQ(pool_->GetTransform(7), nullptr);
  EXPECT_EQ(pool_->GetGameObjectHandle(7), 0);
  // A repeated release is refused and reported, so the slot is not queued twice and freeSize stays
  // 1. Unlike the lookups, a release also reports handle 0.
  EXPECT_FALSE(pool_->DestroyGameObject(handle));
  EXPECT_FALSE(pool_->removeObjRef(0, true));
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "LuaObjectPool::GetGameObject get NULL!obj handle=1",
                          "LuaObjectPool::GetTransform get NULL!obj handle=7",
                          "LuaObjectPool::GetGameObject get NULL!obj handle=7",
                          "LuaObjectPool::DestroyGameObject get NULL!obj handle=1",
                          "LuaObjectPool::DestroyGameObject get NULL!obj handle=0",
                      }));
  EXPECT_EQ(pool_->freeSize(), 1);
}

TEST_F(LuaObjectPoolTest, CleanPoolReleasesGoneObjectsWithTheirLinkedHandles) {
  engine::GameObject* parent = NewObject("Parent");
  engine::GameObject* elsewhere = NewObject("Elsewhere");
  const int32_t p = pool_->addToPool(parent, 0);
  const int32_t child = pool_->addToPool(elsewhere, p);
  const int32_t kept = pool_->addToPool(elsewhere, 0);
  const int32_t empty = pool_->addToPool(nullptr, 0);
  engine::Object::DestroyImmediate(parent);
  // The destroyed Parent takes its linked child handle along, although Elsewhere is alive, and the
  // null entry goes too. Elsewhere's unlinked handle stays. Children are queued first, so 2, 1, 4
  // come back.
  pool_->CleanPool();
  EXPECT_EQ(pool_->freeSize(), 3);
  EXPECT_EQ(pool_->GetGameObject(kept), elsewhere);
  EXPECT_EQ(AddMany(3), (std::vector<int32_t>{child, p, empty}));
}

TEST_F(LuaObjectPoolTest, ClearStartsAgainAtOne) {
  AddMany(3);
  pool_->DestroyGameObject(2);
  LuaObjectPool::Clear();
  EXPECT_FALSE(LuaObjectPool::exists());
  LuaObjectPool& fresh = LuaObjectPool::singleton();
  EXPECT_EQ(fresh.poolSize(), 0);
  EXPECT_EQ(fresh.freeSize(), 0);
  EXPECT_EQ(fresh.addToPool(NewObject(), 0), 1);
}

TEST(ToLuaAccelerator, BooleansCrossAsIntegers) {
  // A negative number counts as true as well, not just 1.
  EXPECT_TRUE(ToLuaAccelerator::intToBool(-1));
  EXPECT_FALSE(ToLuaAccelerator::intToBool(0));
  EXPECT_EQ(ToLuaAccelerator::boolToInt(true), 1);
  EXPECT_EQ(ToLuaAccelerator::boolToInt(false), 0);
}

}  // namespace
}  // namespace BrumelFramework
