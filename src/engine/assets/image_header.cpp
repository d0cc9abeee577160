#include "engine/assets/image_header.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

struct ImageSize {
  int width = 0;
  int height = 0;
};

constexpr uint64_t kPngPixelsPerByte = 8 * 1032;
constexpr uint64_t kJpgPixelsPerByte = 8 * 64;
constexpr int kHuffmanSymbols = 256;

constexpr uint8_t kMarkerStart = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kLineCount = 0xDC;
constexpr uint8_t kQuantTable = 0xDB;
constexpr uint8_t kRestartInterval = 0xDD;
constexpr uint8_t kHuffmanTable = 0xC4;
constexpr uint8_t kComment = 0xFE;

bool Plausible(ImageSize size, uint64_t bytes, uint64_t pixelsPerByte) {
  return size.width > 0 && size.height > 0 &&
         static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height) <= pixelsPerByte * bytes;
}

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// True when every chunk up to "IEND" lies inside the file, as the decoder sizes its buffer for image data
// by a chunk's stated length before reading it, and no empty image data chunk comes before the first
// image data, which the decoder would copy into a buffer it has not made yet.
bool PngChunksFit(std::string_view bytes) {
  constexpr size_t kChunkFrame = 12;  // length, type, CRC
  bool imageData = false;
  for (size_t at = 8;;) {
    if (bytes.size() - at < kChunkFrame) return false;
    const uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return false;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (type == "IDAT") {
      if (length == 0 && !imageData) return false;
      imageData = true;
    }
    at += kChunkFrame + length;
    if (type == "IEND") return true;
  }
}

std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
  // The header chunk comes first: length 13, "IHDR", width, height.
  if (bytes.size() < 24 || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  if (!PngChunksFit(bytes)) return std::nullopt;
  const uint32_t width = BigEndian32(bytes, 16);
  const uint32_t height = BigEndian32(bytes, 20);
  if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
  ImageSize size{static_cast<int>(width), static_cast<int>(height)};
  if (!Plausible(size, bytes.size(), kPngPixelsPerByte)) return std::nullopt;
  return size;
}

// Walks a JPG's segments the way the decoder reads them, bytes past the end reading as zero as they do
// there. Anything the decoder would refuse ends the walk as a refusal too.
class JpgWalk {
 public:
  explicit JpgWalk(std::string_view bytes) : bytes_(bytes) {}

  std::optional<ImageSize> Run() {
    if (Byte() != kMarkerStart || Byte() != kStartOfImage) return std::nullopt;
    std::optional<ImageSize> size;
    for (bool first = true;; first = false) {
      int marker = Marker();
      // Before the frame header the decoder steps over stray bytes between segments.
      while (!size && !first && marker < 0 && at_ < bytes_.size()) marker = Marker();
      if (marker < 0) return std::nullopt;
      if (size && marker == kEndOfImage) return size;
      if (IsFrameHeader(marker) && !size) {
        size = FrameSize();
        if (!size) return std::nullopt;
      } else if (!(size ? FrameSegment(marker) : Segment(marker))) {
        return std::nullopt;
      }
    }
  }

 private:
  static bool IsFrameHeader(int marker) { return marker >= 0xC0 && marker <= 0xC2; }
  static bool IsRestart(int marker) { return marker >= 0xD0 && marker <= 0xD7; }

  int Byte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }
  int Word() {
    const int high = Byte();
    return high << 8 | Byte();
  }
  void Skip(int count) { at_ += static_cast<size_t>(count); }

  // The marker code after its 0xFF run; -1 where no marker starts.
  int Marker() {
    if (Byte() != kMarkerStart) return -1;
    int code = kMarkerStart;
    while (code == kMarkerStart) code = Byte();
    return code;
  }

  std::optional<ImageSize> FrameSize() {
    Word();  // length
    Byte();  // precision
    ImageSize size;
    size.height = Word();
    size.width = Word();
    const int components = Byte();
    Skip(3 * components);
    if (!Plausible(size, bytes_.size(), kJpgPixelsPerByte)) return std::nullopt;
    return size;
  }

  // A segment after the frame header.
  bool FrameSegment(int marker) {
    if (marker == kStartOfScan) return Scan();
    if (marker == kLineCount) {
      const bool fits = Word() == 4;
      Word();  // the line count
      return fits;
    }
    return Segment(marker);
  }

  bool Segment(int marker) {
    if (marker == kRestartInterval) {
      const bool fits = Word() == 4;
      Word();  // the interval
      return fits;
    }
    if (marker == kQuantTable) return QuantTables();
    if (marker == kHuffmanTable) return HuffmanTables();
    if ((marker >= 0xE0 && marker <= 0xEF) || marker == kComment) {
      const int length = Word();
      if (length < 2) return false;
      Skip(length - 2);
      return true;
    }
    return false;
  }

  bool QuantTables() {
    int left = Word() - 2;
    while (left > 0) {
      const int kind = Byte();
      const bool wide = (kind >> 4) != 0;
      if ((kind >> 4) > 1 || (kind & 15) > 3) return false;
      Skip(wide ? 128 : 64);
      left -= wide ? 129 : 65;
    }
    return left == 0;
  }

  // False also when a table lists more symbols than the decoder's tables hold, which it would write past.
  bool HuffmanTables() {
    int left = Word() - 2;
    while (left > 0) {
      const int kind = Byte();
      if ((kind >> 4) > 1 || (kind & 15) > 3) return false;
      int symbols = 0;
      for (int length = 0; length < 16; ++length) symbols += Byte();
      if (symbols > kHuffmanSymbols) return false;
      Skip(symbols);
      left -= 17 + symbols;
    }
    return left == 0;
  }

  // Steps over a scan's header and its entropy-coded data, to the marker the decoder reads next: the
  // first one that is neither a stuffed zero nor a restart marker, which the decoder steps over in a scan.
  bool Scan() {
    const int length = Word();
    if (length < 2) return false;
    Skip(length - 2);
    for (size_t i = at_; i < bytes_.size(); ++i) {
      if (static_cast<uint8_t>(bytes_[i]) != kMarkerStart) continue;
      size_t code = i;
      while (code < bytes_.size() && static_cast<uint8_t>(bytes_[code]) == kMarkerStart) ++code;
      if (code == bytes_.size()) return false;
      const int marker = static_cast<uint8_t>(bytes_[code]);
      if (marker != 0 && !IsRestart(marker)) {
        at_ = i;
        return true;
      }
      i = code;
    }
    return false;
  }

  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

bool ImageHeadersFitDecoder(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ReadPngSize(bytes).has_value();
  if (bytes.starts_with("\xFF\xD8\xFF")) return JpgWalk(bytes).Run().has_value();
  return false;
}

}  // namespace engine
