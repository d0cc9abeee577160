// The effect control's run over its phases, seen on its parts: particle systems playing, paused and
// stopped, the animator restarted and switched off, the legacy animations played and stopped, and the
// speeds of all of them; its one-shot events; and random operation sequences against a reference model.
#include "render/effect_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/anim_testing.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/scene/content_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template_store.h"

namespace {

using engine::GameObject;
using Halcyra::EffectControl;
using State = EffectControl::PlayState;

// Table rows and the random test fill this by position, so the field order is part of every row:
// {0, 1, 0, true} means no delay, duration 1, no fade-out, looping. Fields left out keep the
// defaults here, so {0.5f} changes only the delay. Swapping two float fields would still compile
// and silently change the cases.
struct Config {
  float delay = 0;
  float duration = 5;
  float fadeout = 1;
  bool looping = false;
  float playbackSpeed = 1;
};

// An effect: particle systems on the root and on "Sparks", an animator on "Rig", a legacy animation
// that plays by itself on "Spin" and one that does not on "Pulse", and an inactive "Hidden" child
// whose parts the control never sees.
std::string EffectTemplate(const Config& config) {
  std::ostringstream fields;
  // The flag is spelled out as true or false because a stream would write a bool as 1 or 0, which
  // is a number in JSON and not a boolean.
  fields << R"({"delay": )" << config.delay << R"(, "duration": )" << config.duration << R"(, "fadeout": )"
         << config.fadeout << R"(, "looping": )" << (config.looping ? "true" : "false")
         << R"(, "playbackSpeed": )" << config.playbackSpeed << "}";
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": "Effect", "components": [
      {"type": "Halcyra.EffectControl", "fields": )" +
         fields.str() + R"(}, {"type": "engine.ParticleSystem"}],
    "children": [
      {"name": "Sparks", "components": [{"type": "engine.ParticleSystem"}]},
      {"name": "Rig", "components": [{"type": "engine.Animator"}]},
      {"name": "Spin", "components": [{"type": "engine.Animation", "fields": {
         "clips": [{"name": "spin", "length": 1, "loop": true}], "clip": "spin"}}]},
      {"name": "Pulse", "components": [{"type": "engine.Animation", "fields": {
         "clips": [{"name": "pulse", "length": 1, "loop": true}], "clip": "pulse", "playAutomatically": false}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "engine.ParticleSystem"},
         {"type": "engine.Animation", "fields": {"clips": [{"name": "glow", "length": 1, "loop": true}],
                                                  "clip": "glow"}}]}]}})";
}

class EffectControlTest : public engine_testing::EngineTest {
 protected:
  // A pooled-style copy of the template; its animator is moved off its default state to "Wave".
  void Make(const Config& config) {
    // The counter is static, so it runs on across tests and engine resets and no two templates of
    // one process are loaded under the same file name.
    static int made = 0;
    GameObject* original = engine::TemplateStore::Instance().Load(
        engine::ParseContentJson(EffectTemplate(config), "effect.prefab"),
        "effect" + std::to_string(++made) + ".prefab", nullptr);
    effect = engine::Instantiate(original);
    control = effect->GetComponent<EffectControl>();
    animator = Child("Rig")->GetComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(anim_testing::MakeController(R"(
      "clips": [{"name": "idle", "length": 1, "loop": true}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Wave", "clip": "idle"}], "defaultState": "Idle")"));
    // One frame passes before the animator is sent to "Wave". From then on "Idle" in the parts
    // text can only mean that the control restarted the animator, since "Idle" is its default
    // state and no script step plays it.
    Step(0.01);
    animator->Play("Wave");
    // Many cases run on one fixture object, so the text of the case before must go; otherwise its
    // letters would lead the next log.
    log.clear();
  }
  // The result of Find is dereferenced unchecked, so the child must exist. "Sparks" may have been
  // destroyed by a script, and Parts therefore looks for it with Find first.
  GameObject* Child(const char* name) const { return effect->transform()->Find(name)->gameObject(); }

  static char SystemState(const engine::ParticleSystem& system) {
    return system.isPlaying() ? 'p' : system.isPaused() ? 'z' : 's';
  }
  // A stream writes 1 as "1" and 0.5 as "0.5", which is how the expected texts spell speeds;
  // std::to_string would give "1.000000".
  static std::string Speed(float speed) {
    std::ostringstream text;
    text << speed;
    return text.str();
  }
  static float DefaultClipSpeed(GameObject* holder) {
    auto* animation = holder->GetComponent<engine::Animation>();
    return animation->GetState(animation->clip)->speed;
  }
  static std::string OnOff(bool on) { return on ? "on" : "off"; }
  // The state is read even while the rig is switched off, which is why expected texts can say
  // "rig=off:Wave". A state other than the two known ones becomes "-", so it fails in the text
  // comparison and not here.
  std::string AnimatorState() const {
    const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    if (hash == engine::Animator::StringToHash("Idle")) return "Idle";
    if (hash == engine::Animator::StringToHash("Wave")) return "Wave";
    return "-";
  }
  // The parts at a glance: "ps=<root><Sparks>@speed rig=on|off:state@speed spin=... pulse=...
  // hidden=<state>@speed/speed" with s stopped, p playing, z paused.
  std::string Parts() const {
    auto* root = effect->GetComponent<engine::ParticleSystem>();
    GameObject* sparksObject = effect->transform()->Find("Sparks") ? Child("Sparks") : nullptr;
    auto* sparks = sparksObject ? sparksObject->GetComponent<engine::ParticleSystem>() : nullptr;
    auto* spin = Child("Spin")->GetComponent<engine::Animation>();
    auto* pulse = Child("Pulse")->GetComponent<engine::Animation>();
    auto* hidden = Child("Hidden")->GetComponent<engine::ParticleSystem>();
    // The speed after the @ is that of the root system alone; "Sparks" adds only its state letter,
    // or "-" once it is destroyed. A stopped root without "Sparks" reads "ps=s-@1".
    std::string text = "ps=" + std::string(1, SystemState(*root)) +
                       (sparks ? std::string(1, SystemState(*sparks)) : "-") + "@" +
                       Speed(root->main.simulationSpeed);
    text +=
        " rig=" + OnOff(Child("Rig")->activeSelf()) + ":" + AnimatorState() + "@" + Speed(animator->speed());
    text += " spin=" + OnOff(spin->IsPlaying("spin")) + "@" + Speed(DefaultClipSpeed(Child("Spin")));
    text += " pulse=" + OnOff(pulse->IsPlaying("pulse")) + "@" + Speed(DefaultClipSpeed(Child("Pulse")));
    text += " hidden=" + std::string(1, SystemState(*hidden)) + "@" + Speed(hidden->main.simulationSpeed) +
            "/" + Speed(DefaultClipSpeed(Child("Hidden")));
    return text;
  }

  // Runs a script of space-separated steps: play stop pause resume reset; f<seconds> (one frame, then
  // "." in the log); speed=<x>; wave (the animator to "Wave"); kill-sparks (destroys the Sparks
  // object); sub (a recorder on each event: F on fade-out, X on finish); sub:stop (a fade-out
  // handler that stops the effect); sub:replay (a finish handler that resets and plays again);
  // sub:nested (a finish handler that subscribes another, Q); sub:throw (a fade-out handler that
  // throws).
  void Run(const std::string& script) {
    std::istringstream steps(script);
    std::string step;
    while (steps >> step) {
      if (step == "play") {
        control->Play();
      } else if (step == "stop") {
        control->Stop();
      } else if (step == "pause") {
        control->Pause();
      } else if (step == "resume") {
        control->Resume();
      } else if (step == "reset") {
        // Any step that begins with "f" is taken as a frame, so a new step name with that first
        // letter must be tested for above this branch. For "f0.25" the text after the first
        // character, "0.25", is the frame time in seconds.
        control->Reset();
      } else if (step[0] == 'f') {
        Step(std::stod(step.substr(1)));
        // The dot is added after the frame, so letters written by handlers during a frame stand
        // before its dot. "F.X." means fade-out in the first frame and finish in the second, while
        // "FX." means both in one.
        log += '.';
      } else if (step.rfind("speed=", 0) == 0) {
        control->set_PlaybackSpeed(std::stof(step.substr(6)));
      } else if (step == "wave") {
        animator->Play("Wave");
      } else if (step == "kill-sparks") {
        engine::Object::DestroyImmediate(Child("Sparks"));
      } else if (step == "sub") {
        // Each "sub" adds one more recorder to both events, so two of them before a run log "FF"
        // and "XX". The events empty when raised, so a script that wants letters from a second run
        // has to subscribe again.
        control->FadeoutEvent.Add([this] { log += 'F'; });
        control->FinishEvent.Add([this] { log += 'X'; });
      } else if (step == "sub:stop") {
        control->FadeoutEvent.Add([this] {
          log += 's';
          control->Stop();
        });
      } else if (step == "sub:replay") {
        control->FinishEvent.Add([this] {
          log += 'R';
          // Reset has to come before Play because Play keeps the elapsed time. After "f6" with the
          // default config the time is already past 5 + 1, and without the rewind the replayed run
          // would start and end again in the next update.
          control->Reset();
          control->Play();
        });
      } else if (step == "sub:nested") {
        control->FinishEvent.Add([this] {
          log += 'N';
          // This subscribes while the same event is being raised. The table expects "N.." after
          // two runs, so Q is dropped together with the handlers of the first run and is heard in
          // neither.
          control->FinishEvent.Add([this] { log += 'Q'; });
        });
      } else if (step == "sub:throw") {
        control->FadeoutEvent.Add([] { throw std::runtime_error("a failing fade-out handler"); });
      } else {
        // FAIL returns from Run, so the steps after an unknown one are not carried out. It can be
        // used here only because Run returns void.
        FAIL() << "unknown step " << step;
      }
    }
  }

  // Make sets these three pointers, and they are null until then, so Run and Parts need a Make
  // first. They are plain pointers that own nothing; after an engine reset Make must set them
  // again before they are used.
  GameObject* effect = nullptr;
  EffectControl* control = nullptr;
  engine::Animator* animator = nullptr;
  std::string log;
};

// Comparing names lets a failed check print the states as words. A new PlayState value needs its
// own case here: without one it reads "?", and two different unnamed states would compare as
// equal.
const char* StateName(State state) {
  switch (state) {
    case State::Stopped:
      return "Stopped";
    case State::Pending:
      return "Pending";
    case State::Playing:
      return "Playing";
    case State::Paused:
      return "Paused";
    case State::Fading:
      return "Fading";
  }
  return "?";
}

// Before any use: the particle systems idle, the rig runs in Wave, the automatic animation plays.
const char kUntouched[] = "ps=ss@1 rig=on:Wave@1 spin=on@1 pulse=off@1 hidden=s@1/1";
// "Pulse" is on here although it does not play automatically, so the control itself must have
// started it. "Idle" shows that the animator was restarted, and "Hidden" stays as it was created.
const char kRunning[] = "ps=pp@1 rig=on:Idle@1 spin=on@1 pulse=on@1 hidden=s@1/1";
// Parts started and stopped in one update: the rig was off when the animator pass came.
const char kStoppedAtOnce[] = "ps=ss@1 rig=off:Wave@1 spin=off@1 pulse=off@1 hidden=s@1/1";
// This differs from kStoppedAtOnce only in the rig's state: the parts ran through at least one
// whole frame, so the animator restart took place and left "Idle" behind.
const char kStoppedAfterRunning[] = "ps=ss@1 rig=off:Idle@1 spin=off@1 pulse=off@1 hidden=s@1/1";

// One row of the table: the script runs on a fresh effect made from the config, and the last four
// fields are what must be seen after its last step. The elapsed time is in effect seconds, that
// is, frame time multiplied by the playback speed.
struct TransitionCase {
  const char* name;
  Config config;
  const char* script;
  State state;
  float elapsed;
  const char* log;
  const char* parts;
};

// Delay, duration and fade-out are measured on one clock that starts with the run. With {0.5f, 1,
// 0.5f} the parts start at 0.5, stop at 1 and the run ends at 1 + 0.5 = 1.5, so they play for only
// half a second. Play does not rewind that clock: a second Play at 6 followed by 0.25 s gives
// 6.25, past every default threshold, and the whole run happens in one update. The times are sums
// of binary fractions, which floats hold exactly, so the cases at equality are reliable.
const TransitionCase kTransitions[] = {
    {"Play starts nothing by itself", {}, "play", State::Pending, 0, "", kUntouched},
    {"the parts start in the next update, even with no delay",
     {},
     "play f0.25",
     State::Playing,
     0.25f,
     ".",
     kRunning},
    {"a delay holds the start", {0.5f}, "play f0.25", State::Pending, 0.25f, ".", kUntouched},
    {"Pause while pending does nothing and the delay counts on",
     {0.5f},
     "play pause f0.25 f0.25",
     State::Playing,
     0.5f,
     "..",
     kRunning},
    {"Pause holds the parts and the time",
     {},
     "play f0.25 pause f3",
     State::Paused,
     0.25f,
     "..",
     "ps=zz@1 rig=on:Idle@0 spin=on@0 pulse=on@0 hidden=s@1/1"},
    {"Resume plays the parts on at the playback speed",
     {},
     "play f0.25 speed=2 pause resume f0.25",
     State::Playing,
     0.75f,
     "..",
     "ps=pp@2 rig=on:Idle@2 spin=on@2 pulse=on@2 hidden=s@1/1"},
    {"Pause outside Playing and Resume outside Paused change nothing",
     {},
     "pause resume play resume",
     State::Pending,
     0,
     "",
     kUntouched},
    {"the play phase ends in fading with the parts stopped",
     {},
     "sub play f5",
     State::Fading,
     5,
     "F.",
     kStoppedAtOnce},
    {"the run ends stopped after the fade-out",
     {},
     "sub play f5 f1",
     State::Stopped,
     6,
     "F.X.",
     kStoppedAtOnce},
    {"every threshold is reached at equality",
     {0.5f, 1, 0.5f},
     "sub play f0.5 f0.5 f0.5",
     State::Stopped,
     1.5f,
     ".F.X.",
     kStoppedAfterRunning},
    {"with no fade-out both events fire in one update, fade-out first",
     {0, 5, 0},
     "sub play f6",
     State::Stopped,
     6,
     "FX.",
     kStoppedAtOnce},
    {"a looping effect never fades and raises nothing",
     {0, 1, 0, true},
     "sub play f10",
     State::Playing,
     10,
     ".",
     kRunning},
    {"Stop stops a looping effect's parts",
     {0, 1, 0, true},
     "play f10 stop",
     State::Stopped,
     10,
     ".",
     kStoppedAfterRunning},
    {"Play while playing stops the parts at once",
     {},
     "play f0.25 wave play",
     State::Pending,
     0.25f,
     ".",
     "ps=ss@1 rig=off:Wave@1 spin=off@1 pulse=off@1 hidden=s@1/1"},
    {"and restarts them in the next update",
     {},
     "play f0.25 wave play f0.25",
     State::Playing,
     0.5f,
     "..",
     kRunning},
    {"Play after a finished run starts and stops the parts and fires both events in one update",
     {},
     "sub play f6 sub play f0.25",
     State::Stopped,
     6.25f,
     "FX.FX.",
     kStoppedAtOnce},
    {"Stop keeps the time and the handlers and raises nothing",
     {},
     "sub play f1 stop",
     State::Stopped,
     1,
     ".",
     kStoppedAfterRunning},
    {"Reset rewinds without stopping anything", {}, "play f1 reset", State::Stopped, 0, ".", kRunning},
    {"speed 2 ends a five-second play phase after 2.5 s",
     {},
     "speed=2 sub play f2.5",
     State::Fading,
     5,
     "F.",
     "ps=ss@2 rig=off:Wave@2 spin=off@2 pulse=off@2 hidden=s@1/1"},
    {"speed 0 freezes the effect in its phase",
     {},
     "play f1 speed=0 f10",
     State::Playing,
     1,
     "..",
     "ps=pp@0 rig=on:Idle@0 spin=on@0 pulse=on@0 hidden=s@1/1"},
    {"parts gathered at first use take the playback speed, the particle systems known from creation do not",
     {0, 5, 1, false, 2},
     "play f0.25",
     State::Playing,
     0.5f,
     ".",
     "ps=pp@1 rig=on:Idle@2 spin=on@2 pulse=on@2 hidden=s@1/1"},
    {"a fade-out handler that stops the effect prevents the finish",
     {},
     "sub:stop sub play f5 f2",
     State::Stopped,
     5,
     "sF..",
     kStoppedAtOnce},
    {"and the finish handlers wait for the next run",
     {},
     "sub:stop sub play f5 play f1",
     State::Stopped,
     6,
     "sF.X.",
     kStoppedAtOnce},
    {"a finish handler may reset and play again",
     {},
     "sub:replay play f6 f0.25",
     State::Playing,
     0.25f,
     "R..",
     kRunning},
    {"a handler subscribed during the finish goes with the others",
     {},
     "sub:nested play f6 reset play f6",
     State::Stopped,
     6,
     "N..",
     kStoppedAtOnce},
    {"a throwing handler leaves the others to run",
     {},
     "sub:throw sub play f6",
     State::Stopped,
     6,
     "FX.",
     kStoppedAtOnce},
    {"a part destroyed after gathering is skipped",
     {},
     "play f0.25 kill-sparks stop",
     State::Stopped,
     0.25f,
     ".",
     "ps=s-@1 rig=off:Idle@1 spin=off@1 pulse=off@1 hidden=s@1/1"},
};

TEST_F(EffectControlTest, TransitionsAndTheirEdgeCases) {
  for (const TransitionCase& each : kTransitions) {
    SCOPED_TRACE(each.name);
    // SetUp runs once for the whole table, so each row clears the engine itself. This must come
    // before Make, which puts new objects behind the fixture's pointers.
    engine::Engine::Instance().Reset();
    Make(each.config);
    Run(each.script);
    // These are EXPECT checks so that a failing row still reports its other values and the
    // remaining rows run too.
    EXPECT_STREQ(StateName(control->playState()), StateName(each.state));
    EXPECT_FLOAT_EQ(control->elapsedTime(), each.elapsed);
    EXPECT_EQ(log, each.log);
    EXPECT_EQ(Parts(), each.parts);
  }
}

TEST_F(EffectControlTest, AThrowingHandlerIsLoggedAndTheEventStillEmpties) {
  Make({});
  // The second run subscribes nothing, so its frame adds only a dot, and the single logged
  // exception shows that the throwing handler was not called again. An event that kept its
  // handlers after a throw would log a second one.
  Run("sub:throw sub play f6 reset play f6");
  EXPECT_EQ(log, "FX..");
  // The count is asserted first because the next check indexes the first message.
  ASSERT_EQ(capture->messages(engine::LogType::Exception).size(), 1u);
  EXPECT_NE(capture->messages(engine::LogType::Exception)[0].find("a failing fade-out handler"),
            std::string::npos);
}

TEST_F(EffectControlTest, PropertiesReadTheFieldsAndTheState) {
  Make({0.5f, 3, 0.25f, true, 2});
  EXPECT_TRUE(control->IsLooping());
  control->set_IsLooping(false);
  EXPECT_FALSE(control->looping);
  EXPECT_FLOAT_EQ(control->Duration(), 3);
  EXPECT_FLOAT_EQ(control->Fadeout(), 0.25f);
  EXPECT_FLOAT_EQ(control->PlaybackSpeed(), 2);
  EXPECT_TRUE(control->IsStopped());
  // At speed 2 a frame of 0.25 s advances the effect by 0.5, which just reaches the delay, so the
  // control is Playing and the pause below takes hold. At speed 1 it would still be Pending and
  // would ignore Pause.
  Run("play f0.25");
  EXPECT_FALSE(control->IsStopped());
  EXPECT_FALSE(control->IsPaused());
  Run("pause");
  EXPECT_TRUE(control->IsPaused());
}

// What the control should do, kept apart from it: the phase machine, the handlers subscribed, and what
// each kind of part shows.
class Model {
 public:
  // The configured speed goes to speed_ only. systemSpeed_ stays 1 until SetSpeed, because the
  // particle systems do not take the speed the effect was created with.
  explicit Model(const Config& config) : config_(config), speed_(config.playbackSpeed) {}

  // Only a running effect has its parts stopped here; from the other states just the state
  // changes. The elapsed time stays, so a run begun after a finished one can cross all thresholds
  // at once.
  void Play() {
    if (state_ == State::Playing) Stop();
    state_ = State::Pending;
  }
  // Time and handlers are kept, so handlers left over from a stopped run are raised by a later
  // one. StopParts also gathers, so even a Stop before any Play gives the animator and animations
  // the playback speed.
  void Stop() {
    state_ = State::Stopped;
    StopParts();
  }
  void Pause() {
    if (state_ != State::Playing) return;
    Gather();
    // Particle systems have a paused state of their own and keep their speed, while the animator
    // and animations are held by speed 0. That is why a paused effect reads "ps=zz@1" next to
    // "rig=on:Idle@0".
    if (systems_ == 'p') systems_ = 'z';
    partSpeed_ = 0;
    state_ = State::Paused;
  }
  void Resume() {
    if (state_ != State::Paused) return;
    Gather();
    systems_ = 'p';
    partSpeed_ = speed_;
    state_ = State::Playing;
  }
  // Parts and handlers are left alone. After a Reset during play the state is Stopped while the
  // parts still run, and the next Play does not stop them either, since it looks only at the
  // state.
  void Reset() {
    state_ = State::Stopped;
    elapsed_ = 0;
  }
  void SetSpeed(float speed) {
    speed_ = speed;
    // The first gathering happens here if nothing has used the parts yet. It has to be marked as
    // done, or a later first use would count as a gathering again.
    Gather();
    systemSpeed_ = speed;
    partSpeed_ = speed;
  }
  void Subscribe() {
    ++fadeoutHandlers_;
    ++finishHandlers_;
  }
  void Frame(float dt, std::string& log) {
    // The control's update comes before the animator pass. If one update both starts and stops the
    // parts, the rig is already off when the pass comes and stays in "Wave"; in the other order it
    // would read "Idle".
    Advance(dt, log);
    // The animator pass restarts the rig when it is on by then.
    if (partsOn_ && restartPending_) {
      restarted_ = true;
      restartPending_ = false;
    }
  }

  State state() const { return state_; }
  float elapsed() const { return elapsed_; }
  std::string Parts() const {
    auto speed = [](float value) {
      std::ostringstream text;
      text << value;
      return text.str();
    };
    const std::string on = partsOn_ ? "on" : "off";
    // The text must match the fixture's Parts character for character. One letter stands for both
    // systems because the model's operations treat them alike, and the hidden part is a constant
    // since no operation reaches it.
    return "ps=" + std::string(2, systems_) + "@" + speed(systemSpeed_) + " rig=" + on + ":" +
           (restarted_ ? "Idle" : "Wave") + "@" + speed(partSpeed_) + " spin=" + (autoOn_ ? "on" : "off") +
           "@" + speed(partSpeed_) + " pulse=" + (manualOn_ ? "on" : "off") + "@" + speed(partSpeed_) +
           " hidden=s@1/1";
  }

 private:
  // The control's update.
  void Advance(float dt, std::string& log) {
    if (state_ == State::Stopped || state_ == State::Paused) return;
    // Time also counts while Pending and Fading, so the delay uses up part of the duration. Speed
    // 0 adds nothing and holds the effect in its phase.
    elapsed_ += dt * speed_;
    if (state_ == State::Pending && elapsed_ >= config_.delay) {
      StartParts();
      state_ = State::Playing;
    }
    // This comes after the start and before the end of the play phase, so a looping effect still
    // starts its parts but never fades or finishes.
    if (config_.looping) return;
    // The phases are checked one after another without else, so a long frame can pass through all
    // of them. With delay 0.5, duration 1 and no fade-out, a frame of 3 s at speed 1 starts the
    // parts, stops them and logs "FX" in one call.
    if (state_ == State::Playing) {
      if (elapsed_ < config_.duration) return;
      StopParts();
      state_ = State::Fading;
      log.append(static_cast<size_t>(fadeoutHandlers_), 'F');
      fadeoutHandlers_ = 0;
    }
    if (state_ == State::Fading && elapsed_ >= config_.duration + config_.fadeout) {
      state_ = State::Stopped;
      log.append(static_cast<size_t>(finishHandlers_), 'X');
      finishHandlers_ = 0;
    }
  }
  // The animator and animation lists take the playback speed when first used.
  void Gather() {
    // Only the first call may set the speed. If each call did, a Stop after a Pause would replace
    // the 0 that the pause left in partSpeed_.
    if (gathered_) return;
    gathered_ = true;
    partSpeed_ = speed_;
  }
  void StartParts() {
    Gather();
    systems_ = 'p';
    partsOn_ = autoOn_ = manualOn_ = restartPending_ = true;
  }
  // restarted_ and restartPending_ are left as they are: a rig that was restarted once goes on
  // reading "Idle" while it is off.
  void StopParts() {
    Gather();
    systems_ = 's';
    partsOn_ = autoOn_ = manualOn_ = false;
  }

  Config config_;
  State state_ = State::Stopped;
  float elapsed_ = 0;
  float speed_;
  int fadeoutHandlers_ = 0;
  int finishHandlers_ = 0;
  bool gathered_ = false;
  char systems_ = 's';
  float systemSpeed_ = 1;
  float partSpeed_ = 1;
  bool partsOn_ = true;  // the rig's object is active
  // This never goes back to false, because the random operations do not include "wave", the one
  // script step that leaves "Idle".
  bool restarted_ = false;
  bool restartPending_ = false;
  bool autoOn_ = true;
  bool manualOn_ = false;
};

TEST_F(EffectControlTest, RandomOperationSequencesMatchTheModel) {
  // Frames fill three of the ten entries so that time moves on often enough for the phases to be
  // reached between the other operations.
  const char* const kOperations[] = {"play", "stop", "pause", "resume", "reset",
                                     "sub",  "f",    "f",     "f",      "speed"};
  const float kFrames[] = {0.125f, 0.5f, 1.25f, 3};
  const float kSpeeds[] = {0, 0.5f, 1, 2};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    // The C++ standard fixes the output of mt19937 for a seed but not that of its distributions,
    // so taking the remainder gives the same sequences with every standard library.
    auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Braces evaluate their elements from left to right, so the picks are drawn in field order.
    // Starting speeds are 1 or 2 only; 0 and 0.5 come in later through the speed operation.
    const Config config{pick(2) * 0.5f, 1.0f + static_cast<float>(pick(2)), pick(2) * 0.5f, pick(5) == 0,
                        kSpeeds[2 + pick(2)]};
    engine::Engine::Instance().Reset();
    Make(config);
    Model model(config);
    std::string expectedLog;
    std::string trail;
    for (int step = 0; step < 40; ++step) {
      std::string operation = kOperations[pick(static_cast<int>(std::size(kOperations)))];
      if (operation == "f") {
        const float dt = kFrames[pick(4)];
        // to_string writes six decimals, and all the frame times and speeds fit in them exactly,
        // so the script parses back the same number the model received. A value such as 1/3 would
        // make the two drift apart.
        operation = "f" + std::to_string(dt);
        model.Frame(dt, expectedLog);
        expectedLog += '.';
      } else if (operation == "speed") {
        const float speed = kSpeeds[pick(4)];
        operation = "speed=" + std::to_string(speed);
        model.SetSpeed(speed);
      } else if (operation == "play") {
        model.Play();
      } else if (operation == "stop") {
        model.Stop();
      } else if (operation == "pause") {
        model.Pause();
      } else if (operation == "resume") {
        model.Resume();
      } else if (operation == "reset") {
        model.Reset();
      } else {
        model.Subscribe();
      }
      Run(operation);
      // The trail grows before the checks, so a failure message contains the failing operation as
      // its last word and can be passed to Run as a script.
      trail += operation + " ";
      // ASSERT ends the test at the first difference, since every later step would only repeat it.
      ASSERT_STREQ(StateName(control->playState()), StateName(model.state()))
          << "seed " << seed << ": " << trail;
      ASSERT_FLOAT_EQ(control->elapsedTime(), model.elapsed()) << "seed " << seed << ": " << trail;
      ASSERT_EQ(log, expectedLog) << "seed " << seed << ": " << trail;
      ASSERT_EQ(Parts(), model.Parts()) << "seed " << seed << ": " << trail;
    }
  }
}

}  // namespace
