#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

// What the sources did, in order, since the last Clear: nothing is played headless, so this record is
// how a run shows its sounds. It keeps the latest kCapacity entries.
class AudioLog {
 public:
  enum class Kind { Play, Stop };

  struct Entry {
    Kind kind = Kind::Play;
    int frame = 0;           // Time::frameCount when it happened
    int sourceId = 0;        // the source's instance id
    std::string object;      // the source's object name
    std::string clip;        // the clip's name; empty without a clip
    std::string mixerGroup;  // the output group's name; empty without one
    float delay = 0.0f;      // Play: seconds until it sounds
  };

  static constexpr std::size_t kCapacity = 4096;

  static void Record(Kind kind, const AudioSource& source, float delay = 0.0f);
  static std::vector<Entry> Entries();
  // The entries of one kind for clips of that name, in order.
  static std::vector<Entry> Of(Kind kind, const std::string& clip);
  static void Clear();

 private:
  static std::deque<Entry>& entries();
};

}  // namespace engine
