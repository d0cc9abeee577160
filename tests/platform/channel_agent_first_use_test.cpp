// test-labels: threads
// The channel's accessor is had once per process: the first operation asks for it and gives it the
// listener before its own call; later operations reuse it. By default the simulated SDK answers on its
// own, so a run without a test driving it still sees the callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/simulated_device.h"

#include "platform_fixture.h"

namespace {

class ChannelAgentFirstUseTest : public platform_testing::PlatformLuaTest {};

TEST_F(ChannelAgentFirstUseTest, TheFirstOperationGetsTheAccessorAndRegistersTheListenerFirst) {
  device.SetAutoAnswers(true);
  ASSERT_EQ(device.channelAgent().singletonCalls(), 0) << "this test must be the process's first channel use";
  Run(R"(
    got = {}
    Halcyra.ChannelAgent.SetInitCallBack(function(result) assertMain() got.init = result end)
    Halcyra.ChannelAgent.SetLoginCallBack(function(data) assertMain() got.login = data.AccountId end)
    Halcyra.ChannelAgent.Init()
  )");
  const std::string accessor = "com.halcyra.channelagent.Accessor";
  const std::string listener = "com.halcyra.channelagent.IEventListener@1";
  std::vector<device::NativeCall> calls = device.callLog();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], (device::NativeCall{accessor, "Singleton", {}, "main"}));
  EXPECT_EQ(calls[1], (device::NativeCall{accessor + "@1", "SetEventListener", {listener}, "main"}));
  EXPECT_EQ(calls[2], (device::NativeCall{accessor + "@1", "Init", {}, "main"}));
  EXPECT_EQ(calls[3], (device::NativeCall{listener, "onInit", {"\"success\""}, "device"}));
  Step();
  EXPECT_EQ(Eval("got.init"), "success") << "answered by the simulated SDK, delivered the next frame";

  Run("Halcyra.ChannelAgent.Login() Halcyra.ChannelAgent.Logout()");
  Step();
  EXPECT_EQ(Eval("got.login"), "simulated-account");
  EXPECT_EQ(device.channelAgent().singletonCalls(), 1);
  int registrations = 0;
  for (const device::NativeCall& call : device.callLog()) registrations += call.method == "SetEventListener";
  EXPECT_EQ(registrations, 1);
}

}  // namespace
