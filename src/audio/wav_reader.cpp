#include "audio/wav_reader.h"

#include <filesystem>
#include <fstream>

#include "engine/core/console.h"

namespace Vesk {

namespace {

constexpr int64_t kChunkHeadSize = 8;
constexpr int64_t kFormatChunkStart = 12;

// A WAV file read from its start; reads that meet the end give zero bytes for what is missing.
class WavFile {
 public:
  explicit WavFile(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) throw WavReadError("WavReader: cannot open " + path);
    in_.seekg(0, std::ios::end);
    size_ = in_.tellg();
    in_.seekg(0);
  }

  int64_t size() const { return size_; }
  int64_t position() { return in_.tellg(); }
  void Seek(int64_t position) { in_.seekg(position); }

  std::string Tag(size_t length) {
    std::string tag(length, '\0');
    Read(tag.data(), length);
    return tag;
  }
  int32_t Int(size_t length) {
    uint8_t bytes[4] = {};
    Read(reinterpret_cast<char*>(bytes), length);
    return static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t{bytes[3]} << 24));
  }
  base::Bytes Bytes(size_t count) {
    base::Bytes bytes(count);
    Read(reinterpret_cast<char*>(bytes.data()), count);
    return bytes;
  }

 private:
  void Read(char* into, size_t count) {
    in_.read(into, static_cast<std::streamsize>(count));
    if (in_.bad()) throw WavReadError("WavReader: the file cannot be read");
    if (in_.eof()) in_.clear();
  }

  std::ifstream in_;
  int64_t size_ = 0;
};

void Log(const std::string& text) { engine::Debug::LogError(text); }

// The size a chunk takes in the file: its head, its bytes and a pad byte after an odd count.
int64_t ChunkSpan(int32_t size) { return kChunkHeadSize + size + (size & 1); }

}  // namespace

bool WavReader::StartReadFile(const std::string& path, std::optional<base::Bytes>& bytes) {
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) {
    bytes.reset();
    Log("文件不存在");
    return false;
  }
  bytes = ReadWAVFile(path);
  ReadCallBackFun();
  return true;
}

base::Bytes WavReader::ReadWAVFile(const std::string& path) {
  Log("开始读取：" + path);
  WavFile file(path);
  Id = file.Tag(4);
  Size = file.Int(4);
  Type = file.Tag(4);
  formatId = file.Tag(4);
  formatSize = file.Int(4);
  file.Tag(14);  // format tag, channels, sample rate, byte rate, block align
  BitsPerSample = file.Int(2);
  Log("每个采样需要的bit数量为:" + std::to_string(BitsPerSample));
  if (formatSize == 18) additionalInfo = file.Tag(2);
  if (formatSize < 0)
    throw WavReadError("WavReader: the format chunk's size " + std::to_string(formatSize) + " is negative");
  int64_t chunk = kFormatChunkStart + ChunkSpan(formatSize);
  while (true) {
    if (chunk + kChunkHeadSize > file.size()) throw WavReadError("WavReader: the file has no data chunk");
    file.Seek(chunk);
    const std::string id = file.Tag(4);
    const int32_t size = file.Int(4);
    if (id == "data") {
      dataId = id;
      dataSize = size;
      break;
    }
    if (size < 0) throw WavReadError("WavReader: the chunk \"" + id + "\" has a negative size");
    chunk += ChunkSpan(size);
  }
  Log("dataid is:" + dataId);
  Log("dataSize is:" + std::to_string(dataSize));
  if (dataSize < 0 || dataSize > file.size() - file.position()) {
    throw WavReadError("WavReader: " + std::to_string(dataSize) + " data bytes do not fit the file");
  }
  return file.Bytes(static_cast<size_t>(dataSize));
}

base::Bytes WavReader::composeByteArray(std::span<const uint8_t> bytes) {
  base::Bytes composed(4, 0);
  for (size_t i = 0; i < 2 && i < bytes.size(); ++i) composed[i] = bytes[i];
  return composed;
}

}  // namespace Vesk
