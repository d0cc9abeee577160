// test-labels: threads
// Sound from Lua over content built by halcyra-bundle: audio items over WAV clips, the framework's audio
// manager and players, and the game audio manager of the level "Game" with its switches, events,
// background requests and facade; play-and-forget loads through the scriptable pool.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_id.h"
#include "assets/asset_manager.h"
#include "assets/scriptable_pool.h"
#include "assets/wait_load_asset.h"
#include "audio/audio_content.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"
#include "audio/game_audio_manager.h"
#include "client/resource_manager.h"
#include "engine/assets/scriptable_object.h"
#include "engine/audio/audio_log.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "foundation/scheduler.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_assets.h"
#include "support/lua_eval.h"

namespace {

using engine::AudioLog;

// Runs Lua chunks against a freshly loaded level in each test and judges them from C++ by the
// clips in the audio log, the console messages and the live player count. The fixture leaves its
// Lua names global, so one chunk can use what an earlier one made. Plays from an item reach the
// log at once, while those by path or asset id wait for a load, so the tests step frames on a
// manual clock before counting them. The audio log, scheduler, random state and pools are shared
// by the process, hence the strict setup and teardown. The environment object belongs to gtest
// once registered.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new audio_testing::AudioContent);

// A sixteenth of a second is exact in binary, so sums of frames carry no rounding: 0.1875 is three
// frames, 0.25 is four and 0.5 is eight.
constexpr double kFrame = 0.0625;

// The scriptable pool keeps its entries for the process while each test's teardown unloads the assets
// they hold, so each test names the hit item its own way (names match whatever their case).
std::string NextHitName() {
  // The six spellings serve the six tests below. Under the pool's case-sensitive keys they are six
  // entries, though they all name one item.
  static const char* const names[] = {"Hit", "HIT", "hit", "hIt", "HIt", "hiT"};
  static size_t next = 0;
  // The index wraps, so a seventh call in one process gets "Hit" again and shares the first test's
  // entry. Another test in this fixture needs another spelling here.
  return names[next++ % std::size(names)];
}

class AudioLuaTest : public ::testing::Test {
 protected:
  // Brings the world up in dependency order: engine and scheduler, then a clean asset manager with
  // its manifest, then the managers, the level and the Lua names. A failed ASSERT here makes gtest
  // skip the test body.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    // A fixed seed gives random choices the same course on each run.
    engine::Random::InitState(3);
    AudioLog::Clear();
    Halcyra::Scheduler::CreateSchedulerObject();
    // Finishes disposing of what an earlier test left before the manifest is loaded anew.
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), kFrame));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    managers = engine::GameObject::Create("Managers");
    // The object stays inactive while its components are added, so both are in place by the time
    // it is activated.
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    lua = managers->AddComponent<Vesk::LuaManager>();
    managers->SetActive(true);
    bool loaded = false;
    // The load finishes over later frames and reports through the callback, so frames are run
    // until the flag is set. The game audio manager is expected to come with the level.
    Vesk::ResourceManager::LoadLevel("Game", [&] { loaded = true; });
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));
    ASSERT_NE(Vesk::AudioManager::Singleton(), nullptr);
    lua->lua()->Start();  // the runtime script: Vector3 and the like
    hitName = NextHitName();
    // hitName must exist in Lua before the next chunk, which builds hitId and hitPath from it.
    Run("hitName = '" + hitName + "'");
    // None of these names is local, so they outlive the chunk. The object behind handle is reached
    // in two ways: the facade takes the integer handle, the managers take the Transform in target.
    // Replacing logError collects the reports in a table where a test can read them.
    Run(R"(
      RM = Vesk.ResourceManagerToLua
      Objects = BrumelFramework.GameObjectToLua
      Audio = Vesk.AudioManager.Singleton()
      hit = RM.LoadObjectSync('Sounds/Hit.asset')
      one = RM.LoadObjectSync('Music/One.asset')
      two = RM.LoadObjectSync('Music/Two.asset')
      hitId = Halcyra.AssetID.New('sounds/hit.asset', hitName)
      hitPath = 'Sounds/' .. hitName .. '.asset'
      handle = Objects.New()
      target = Objects.GetGameObject(handle):GetOrAddComponent('engine.Transform')
      reports = {}
      function logError(text) reports[#reports + 1] = text end
    )");
  }
  // Undoes the setup from the top down: Lua closes while its manager still exists, the managers go
  // next, and the assets are released while the engine can still run frames. The sink is removed
  // last, so messages from the teardown are still captured.
  void TearDown() override {
    if (lua->isOpen()) lua->Close();
    engine::Object::DestroyImmediate(managers);
    BrumelFramework::LuaObjectPool::Clear();
    testing_support::ReleaseAllAssets(kFrame);
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }

  static bool FramesUntil(const std::function<bool()>& condition) {
    return testing_support::FramesUntil(condition, kFrame);
  }
  static void StepFor(double seconds) {
    // The small tolerance keeps rounding from adding a frame. Times that are not whole frames
    // round up: 0.1 runs two frames, 0.125 seconds in all.
    for (double spent = 0; spent < seconds - 1e-9; spent += kFrame) engine::Engine::Instance().Step(kFrame);
  }
  void Run(const std::string& chunk) { lua->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*lua->lua(), expression);
  }
  // Lists the clips in the order they started since the setup cleared the log. Stopping a player
  // does not take its entry out, so later checks compare with a total or a saved count.
  static std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& entry : AudioLog::Entries()) {
      if (entry.kind == AudioLog::Kind::Play) clips.push_back(entry.clip);
    }
    return clips;
  }
  // Names the item of the current background player. A player that was switched off may still be
  // fading out when this already says "none".
  static std::string Background() {
    const auto& player = Vesk::AudioManager::Singleton()->bgPlayer();
    return player ? player->ToString() : "none";
  }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  // Raw pointers to objects the engine owns. TearDown destroys managers, and the LuaManager
  // component goes with it.
  engine::GameObject* managers = nullptr;
  Vesk::LuaManager* lua = nullptr;
  std::string hitName;
};

TEST_F(AudioLuaTest, ItemsAndTheFrameworkManagerAnswerFromLua) {
  // Sub-items count from zero and this item has one, so index 1 raises a Lua error that pcall
  // turns into ok = false and a message. The plays then cover three forms, bare, at a position and
  // on a transform, for Play and for both kinds of PlayAndForget.
  Run(R"(
    sub = hit:GetSubItem(0)
    ok, err = pcall(function() return hit:GetSubItem(1) end)
    source = Objects.GetGameObject(Objects.New()):GetOrAddComponent('engine.AudioSource')
    hit:SetupAudioSource(source, sub)
    M = Halcyra.AudioManager
    players = {M.Play(hit), M.Play(hit, Vector3.New(1, 2, 3)), M.Play(hit, target)}
    M.PlayAndForget(hit); M.PlayAndForget(hit, Vector3.New(1, 2, 3)); M.PlayAndForget(hit, target)
    M.PlayAndForget(hitId); M.PlayAndForget(hitId, Vector3.New(1, 2, 3)); M.PlayAndForget(hitId, target)
  )");
  EXPECT_EQ(Eval("sub.weight .. ' ' .. sub.volume .. ' ' .. sub.pitch .. ' ' .. sub.fadeOutTime"), "1 1 1 0");
  EXPECT_EQ(
      Eval(
          "tostring(sub.audioClip ~= nil) .. ' ' .. tostring(sub.outputAudioMixerGroup) .. ' ' .. hit.Delay"),
      "true nil 0");
  EXPECT_EQ(Eval("ok"), "false");
  EXPECT_NE(Eval("err").find("no sub-item 1"), std::string::npos);
  EXPECT_EQ(Eval("players[1]:IsPlaying() and players[3]:IsPlaying()"), "true");
  EXPECT_EQ(Eval("players[2]:ToString()"), "hit");
  // Six so far: three from Play and three from PlayAndForget with the loaded item. The three by
  // asset id still wait for their load and bring the count to nine below.
  EXPECT_EQ(Played(), std::vector<std::string>(6, "hit"));
  ASSERT_TRUE(FramesUntil([] { return Played().size() == 9; })) << "the loaded ones play too";

  Run("players[1]:Stop(); hit:Reset()");
  EXPECT_EQ(Eval("players[1]:IsPlaying()"), "false");
  // A stopped player still hands out a wait, but one that is already over, so a coroutine yielding
  // it would go on.
  EXPECT_EQ(Eval("players[1]:WaitFinish().keepWaiting"), "false");
  StepFor(0.5);
  EXPECT_EQ(Halcyra::AudioManager::Instance()->livePlayerCount(), 0u) << "each played its quarter second";
}

TEST_F(AudioLuaTest, CoroutinesYieldTheWaitOfAPlayerUntilItStopsSounding) {
  // The second sound starts when the first wait ends, so the entries in done show when each wait
  // let go.
  Run(R"(
    done = {}
    StartCoroutine(function()
      Yield(Halcyra.AudioManager.Play(hit):WaitFinish())
      done[#done + 1] = 'framework'
      Yield(Audio:PlayEffect(hit):WaitFinish())
      done[#done + 1] = 'game'
    end)
  )");
  // Three frames are less than the clip's quarter second, so the coroutine is still in its first
  // wait. Three more take it past the end, and the last six cover the whole second clip.
  StepFor(0.1875);
  EXPECT_EQ(Eval("#done"), "0");
  StepFor(0.1875);
  EXPECT_EQ(Eval("done[1]"), "framework");
  StepFor(0.375);
  EXPECT_EQ(Eval("done[2]"), "game");
  EXPECT_EQ(Eval("Halcyra.AudioManager.Play(nil):WaitFinish()"), "nil") << "the null player has none";
}

TEST_F(AudioLuaTest, TheEffectSwitchGatesEffectsAndCallsItsListenersEveryTime) {
  // One listener sits on both events, so a background event fired by mistake would show up in
  // heard. The first SetEffectFlag(true) changes nothing and is still heard. The last one comes
  // after the removal and is not, which leaves two entries.
  Run(R"(
    heard = {}
    listener = function(flag) heard[#heard + 1] = tostring(flag) end
    Audio.OnEffectFlagChange:Add(listener)
    Audio.OnBgFlagChange:Add(listener)
    Audio:SetEffectFlag(true)
    Audio:SetEffectFlag(false)
    off = {Audio:EffectFlag(), Audio:PlayEffect(hit), Audio:PlayEffect(hit, Vector3.New(0, 1, 0)), Audio:PlayEffect(hit, target)}
    Audio:PlayEffect(hitPath); Audio:PlayEffect(hitId)
    Audio:PlayEffect(hitId, Vector3.New(0, 1, 0)); Audio:PlayEffect(hitId, target)
    removed = Audio.OnEffectFlagChange:Remove(listener)
    again = Audio.OnEffectFlagChange:Remove(listener)
    Audio:SetEffectFlag(true)
  )");
  EXPECT_EQ(Eval("table.concat(heard, ',')"), "true,false") << "also when unchanged; the background's never";
  // The entries are read by index because the nils in the table make its length unreliable.
  EXPECT_EQ(Eval("tostring(off[1]) .. tostring(off[2]) .. tostring(off[3]) .. tostring(off[4])"),
            "falsenilnilnil");
  // Remove tells whether it found the listener, so the second call answers false.
  EXPECT_EQ(Eval("tostring(removed) .. tostring(again)"), "truefalse");
  // The switch went back on before a single frame ran. Requests kept from the time it was off
  // would have had eight frames to load and play.
  StepFor(0.5);
  EXPECT_TRUE(Played().empty()) << "nothing was queued";
  EXPECT_EQ(Halcyra::AudioManager::Instance()->livePlayerCount(), 0u);

  Run(R"(
    on = {Audio:PlayEffect(hit), Audio:PlayEffect(hit, Vector3.New(0, 1, 0)), Audio:PlayEffect(hit, target)}
    Audio:PlayEffect(hitPath); Audio:PlayEffect(hitId)
    Audio:PlayEffect(hitId, Vector3.New(0, 1, 0)); Audio:PlayEffect(hitId, target)
  )");
  EXPECT_EQ(Eval("on[1]:IsPlaying() and on[3]:IsPlaying()"), "true");
  Run("on[2]:Stop()");
  EXPECT_EQ(Eval("on[2]:IsPlaying()"), "false");
  // Three from items, one by path and three by asset id make seven. The stopped on[2] still
  // counts, since its entry stays in the log.
  ASSERT_TRUE(FramesUntil([] { return Played().size() == 7; }));
}

TEST_F(AudioLuaTest, TheLastBackgroundRequestWinsAndTheSwitchStopsItWithItsFadeOut) {
  // Both requests are made before a frame runs, so the first is overtaken while its load is still
  // pending. The item is called two and its clip theme2, which is why the two checks below expect
  // different names.
  Run("Audio:PlayBg('Music/One.asset'); Audio:PlayBg('Music/Two.asset')");
  ASSERT_TRUE(FramesUntil([] { return Background() != "none"; }));
  StepFor(0.25);
  EXPECT_EQ(Background(), "two");
  EXPECT_EQ(Played(), std::vector<std::string>{"theme2"}) << "the first request's item never plays";

  // The same race by asset id. The overtaken request now leaves a message with its path and name,
  // and the winner starts theme2 a second time although that item was already playing.
  Run("Audio:PlayBg(Halcyra.AssetID.New('music/one.asset', 'One')); "
      "Audio:PlayBg(Halcyra.AssetID.New('music/two.asset', 'Two'))");
  ASSERT_TRUE(FramesUntil(
      [&] { return console->Contains("load index error!!in audiomanager====music/one.asset: One"); }));
  ASSERT_TRUE(FramesUntil([] { return Played().size() == 2; }));
  EXPECT_EQ(Played().back(), "theme2");

  Run("Audio:PlayBg(one)");
  EXPECT_EQ(Background(), "one") << "an item plays at once";
  // The manager lets go of its player as soon as the switch goes off, so the test keeps its own
  // reference to watch the fade.
  std::shared_ptr<Halcyra::IAudioPlayer> music = Vesk::AudioManager::Singleton()->bgPlayer();
  Run("Audio:SetBgFlag(false)");
  EXPECT_EQ(Eval("Audio:BgFlag()"), "false");
  EXPECT_EQ(Background(), "none");
  // The fade has to last longer than 0.25 seconds and be over by 0.625, the sum of the two steps.
  StepFor(0.25);
  EXPECT_TRUE(music->IsPlaying()) << "fading out";
  StepFor(0.375);
  EXPECT_FALSE(music->IsPlaying());

  const size_t plays = Played().size();
  // One request needs a load and the other has its item at hand. Both are dropped while the switch
  // is off, and turning it on before the next frame revives neither.
  Run("Audio:PlayBg('Music/One.asset'); Audio:PlayBg(two); Audio:SetBgFlag(true)");
  StepFor(1);
  EXPECT_EQ(Played().size(), plays) << "requests while off play nothing, and switching on starts nothing";
  EXPECT_EQ(Background(), "none");

  // This request was accepted with the switch on. The switch is looked at again when the load
  // arrives, and turning it on later does not bring the music back.
  Run("Audio:PlayBg('Music/One.asset'); Audio:SetBgFlag(false)");
  StepFor(1);
  Run("Audio:SetBgFlag(true)");
  StepFor(0.5);
  EXPECT_EQ(Background(), "none") << "the load arrived with the switch off";
  // StopBg has to end the playing item and also cancel the group load that was asked for first.
  Run("Audio:PlayBg('Music/Group.asset'); Audio:PlayBg(two); Audio:StopBg()");
  EXPECT_EQ(Background(), "none");
  Run("Audio:PlayBg('Music/Group.asset')");
  StepFor(1);
  EXPECT_EQ(Background(), "none") << "not an audio item";
  // Counts over the whole test, as the sink is not cleared in between.
  EXPECT_EQ(console->messages(engine::LogType::Error).size(), 1u);
}

TEST_F(AudioLuaTest, TheFacadeTakesIntegerSwitchesAndHandlesAndDoesNothingWithoutTheManager) {
  // The switches take integers here: 0 turns effects off, 7 turns them on. The calls ending in
  // WithPlayer hand back the player, or nil while effects are off. The PlayTrans calls take the
  // object handle, not a Transform.
  Run(R"(
    F = Vesk.AudioManagerToLua
    F.SetEffectFlag(0)
    muted = F.PlayEffectByAudioItemWithPlayer(hit)
    F.SetEffectFlag(7)
    F.PlayEffectByPath(hitPath); F.PlayEffectByAudioItem(hit); F.PlayEffectByAssetId(hitId)
    F.PlayPosEffectByAudioItem(hit, Vector3.New(1, 0, 0)); F.PlayPosEffectByAssetId(hitId, Vector3.New(1, 0, 0))
    F.PlayTransEffectByAudioItem(hit, handle); F.PlayTransEffectByAssetId(hitId, handle)
    players = {F.PlayEffectByAudioItemWithPlayer(hit), F.PlayPosEffectByAudioItemWithPlayer(hit, Vector3.New(1, 0, 0)),
               F.PlayTransEffectByAudioItemWithPlayer(hit, handle)}
    F.PlayBgByAudioItem(one)
  )");
  EXPECT_EQ(Eval("muted"), "nil");
  EXPECT_EQ(Eval("players[1]:IsPlaying() and players[2]:IsPlaying() and players[3]:IsPlaying()"), "true");
  ASSERT_TRUE(FramesUntil([] { return Played().size() == 10; }));
  EXPECT_EQ(Background(), "one");
  Run("F.SetBgFlag(0)");
  EXPECT_EQ(Background(), "none");
  Run("F.SetBgFlag(1); F.PlayBgByPath('Music/Two.asset')");
  ASSERT_TRUE(FramesUntil([] { return Background() == "two"; }));
  Run("F.PlayBgByAssetId(Halcyra.AssetID.New('music/one.asset', 'One'))");
  ASSERT_TRUE(FramesUntil([] { return Background() == "one"; }));
  Run("F.StopBg()");
  EXPECT_EQ(Background(), "none");

  // No object has this handle. The report goes through the global logError, which the setup
  // replaced with a function that stores it.
  Run("F.PlayTransEffectByAudioItem(hit, 9999)");
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetTransform get NULL!obj handle=9999");

  // Destroying the object takes the manager away in the middle of the level. From here on the
  // facade has to check for it: the call that returns a player gives nil, and the others do
  // nothing and raise no Lua error.
  engine::Object::DestroyImmediate(Vesk::AudioManager::Singleton()->gameObject());
  const size_t plays = Played().size();
  Run(R"(
    gone = {Vesk.AudioManager.IsExisted, F.PlayEffectByAudioItemWithPlayer(hit)}
    F.SetBgFlag(1); F.SetEffectFlag(1); F.StopBg(); F.PlayBgByPath('Music/Two.asset'); F.PlayEffectByAssetId(hitId)
  )");
  EXPECT_EQ(Eval("tostring(gone[1]) .. tostring(gone[2])"), "falsenil");
  StepFor(0.5);
  EXPECT_EQ(Played().size(), plays);
}

TEST_F(AudioLuaTest, PlayAndForgetFreesItsScriptableEntryAfterPlayingFailingOrEndingEarly) {
  auto& pool = Halcyra::ScriptablePool::Instance();
  const Halcyra::AssetID hit("sounds/hit.asset", hitName);
  // The path is that of a real asset but the name is not in it, so the load ends without an item.
  const Halcyra::AssetID missing("sounds/hit.asset", "Missing");
  Halcyra::AudioManager::PlayAndForget(hit);
  Halcyra::AudioManager::PlayAndForget(missing);
  // The reference is taken during the call, before the load is done, so the entry is held while it
  // waits.
  EXPECT_EQ(pool.Find(hit)->ReferenceCount(), 1);
  // Find is dereferenced at a count of zero, so an entry must stay in the pool after its last
  // release. Both outcomes, played and failed, have to give back their one reference.
  ASSERT_TRUE(FramesUntil(
      [&] { return pool.Find(hit)->ReferenceCount() == 0 && pool.Find(missing)->ReferenceCount() == 0; }));
  EXPECT_FALSE(Played().empty());
  EXPECT_EQ(console->messages(engine::LogType::Assert).size(), 1u) << "the missing item is none";

  Halcyra::AudioManager::PlayAndForget(hit, engine::Vector3(1, 0, 0));
  EXPECT_EQ(pool.Find(hit)->ReferenceCount(), 1);
  // No frame runs between the destruction and the check, so the reference must be given back while
  // the manager is torn down. A release that waited for the end of the sound would never come.
  engine::Object::DestroyImmediate(Halcyra::AudioManager::Instance()->gameObject());
  EXPECT_EQ(pool.Find(hit)->ReferenceCount(), 0) << "its routine ended with the manager";
}

}  // namespace
