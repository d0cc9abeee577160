#include "audio/audio_recorder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "audio/record_data.h"
#include "audio/record_utilty.h"
#include "client/file_tool.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

ENGINE_DEFINE_TYPE(Halcyra::AudioRecorder, "Halcyra.AudioRecorder")

namespace Halcyra {

namespace {

struct RecorderState {
  engine::Ref<engine::AudioSource> m_audio;
  std::string inputPath;
  std::unique_ptr<std::ofstream> stream;
  bool _isRecording = false;
  int32_t _sampleIndex = 0;
};

RecorderState& State() {
  static RecorderState state;
  return state;
}

std::unique_ptr<std::ofstream> OpenVoiceFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  auto stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*stream) return nullptr;
  return stream;
}

}  // namespace

void AudioRecorder::CreateRecorderObject() {
  RecorderState& state = State();
  if (!state.m_audio) {
    engine::GameObject* object = engine::GameObject::Create("AudioRecoder");
    object->AddComponent<AudioRecorder>();
    engine::Object::DontDestroyOnLoad(object);
    object->set_hideFlags(engine::HideFlags::HideInHierarchy);
    state.m_audio = object->AddComponent<engine::AudioSource>();
  }
  state.inputPath = engine::Application::persistentDataPath() + "/record/record.amr";
}

void AudioRecorder::SetRecordData(int32_t samplingRate, int32_t recordSize) {
  RecordData::SamplingRate = samplingRate;
  RecordData::RecordSize = recordSize;
}

bool AudioRecorder::StartRecord() {
  RecorderState& state = State();
  engine::AudioSource* audio = state.m_audio.get();
  if (state._isRecording || !audio) return false;
  if (!RecordData::StartMicrophone(*audio)) return false;
  state.stream = OpenVoiceFile(state.inputPath);
  if (!state.stream) {
    engine::Debug::LogError("AudioRecorder::StartRecord error!cannot open path=" + state.inputPath);
    engine::Microphone::End("");
    audio->Stop();
    return false;
  }
  RecordUtilty::BeginRecording();
  state._isRecording = true;
  return true;
}

std::string AudioRecorder::StopRecord() {
  RecorderState& state = State();
  state._sampleIndex = 0;
  if (engine::Microphone::IsRecording("")) {
    engine::Microphone::End("");
    if (engine::AudioSource* audio = state.m_audio.get()) audio->Stop();
  }
  state._isRecording = false;
  state.stream.reset();
  return state.inputPath;
}

bool AudioRecorder::PlayRecord(const std::string& path) {
  engine::AudioSource* audio = State().m_audio.get();
  if (!audio || engine::Microphone::IsRecording("")) return false;
  std::optional<base::Bytes> file = FileTool::ReadFile(path);
  if (!file) return false;
  audio->clip = RecordData::DecodeFile(*file);
  audio->mute = false;
  audio->loop = false;
  audio->Play();
  return true;
}

void AudioRecorder::StopPlay() {
  engine::AudioSource* audio = State().m_audio.get();
  if (audio && audio->isPlaying()) audio->Stop();
}

engine::AudioSource* AudioRecorder::audio() { return State().m_audio.get(); }

const std::string& AudioRecorder::inputPath() { return State().inputPath; }

bool AudioRecorder::isRecording() { return State()._isRecording; }

void AudioRecorder::Update() {
  if (State()._isRecording) PackCompletedChunks();
}

void AudioRecorder::PackCompletedChunks() {
  RecorderState& state = State();
  engine::AudioSource* audio = state.m_audio.get();
  const std::shared_ptr<engine::AudioClip> clip = audio ? audio->clip : nullptr;
  if (!clip) {
    StopRecord();
    return;
  }
  const int32_t size = RecordData::RecordSize;
  const int position = engine::Microphone::GetPosition("");
  std::vector<float> chunk(static_cast<size_t>(size));
  while (state._sampleIndex + size < position) {
    clip->GetData(chunk, state._sampleIndex);
    state._sampleIndex += size;
    const base::Bytes stored =
        RecordUtilty::Layout(RecordUtilty::Pack(RecordUtilty::Resample(chunk, chunk.size())));
    state.stream->write(reinterpret_cast<const char*>(stored.data()),
                        static_cast<std::streamsize>(stored.size()));
    state.stream->flush();
    if (!*state.stream) {
      engine::Debug::LogError("AudioRecorder::Update error!cannot write path=" + state.inputPath);
      StopRecord();
      return;
    }
  }
}

}  // namespace Halcyra
