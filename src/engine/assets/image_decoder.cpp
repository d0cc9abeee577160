#include "engine/assets/image_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

// stb's PNG decoder is compiled here, once for the whole program.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS engine::kMaxImageSide
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

constexpr uint64_t kPngPixelsPerByte = 8 * 1032;
constexpr uint64_t kJpgPixelsPerByte = 8 * 64;

bool Plausible(uint64_t width, uint64_t height, uint64_t bytes, uint64_t pixelsPerByte) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= pixelsPerByte * bytes;
}

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// True when every chunk up to "IEND" lies inside the file and no empty image data chunk comes before
// the first image data.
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

std::optional<DecodedImage> DecodePng(std::string_view bytes) {
  // The header chunk comes first: length 13, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.size() > INT32_MAX || BigEndian32(bytes, 8) != 13 ||
      bytes.substr(12, 4) != "IHDR" ||
      !Plausible(BigEndian32(bytes, 16), BigEndian32(bytes, 20), bytes.size(), kPngPixelsPerByte) ||
      !PngChunksFit(bytes)) {
    return std::nullopt;
  }
  DecodedImage image;
  int channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &image.width, &image.height, &channels, 4);
  if (!pixels) return std::nullopt;
  image.alpha = channels == 2 || channels == 4;
  image.rgba.assign(pixels,
                    pixels + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  stbi_image_free(pixels);
  return image;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// decode instead.
struct JpegDecoder {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf failed;
};

[[noreturn]] void FailJpeg(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegDecoder*>(info->client_data)->failed, 1);
}

// A file that ends before its end marker (a cut-off download) fails. Other warnings (a scan whose data
// ends early, say) are not printed, and the decode goes on as libjpeg allows.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) FailJpeg(info);
}

// libjpeg gives CMYK as Adobe writes it, inverted; the rest it converts to RGBA itself.
void CmykRowToRgba(uint8_t* row, size_t width) {
  for (uint8_t* pixel = row; pixel < row + width * 4; pixel += 4) {
    const unsigned k = pixel[3];
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] * k / 255);
    pixel[3] = 255;
  }
}

// Only plain data lives in this frame, as a libjpeg error comes back to its setjmp.
bool DecodeJpegInto(JpegDecoder& decoder, std::string_view bytes, DecodedImage& image) {
  jpeg_decompress_struct& info = decoder.info;
  info.err = jpeg_std_error(&decoder.errors);
  decoder.errors.error_exit = FailJpeg;
  decoder.errors.emit_message = OnJpegMessage;
  info.client_data = &decoder;  // kept by jpeg_create_decompress
  if (setjmp(decoder.failed)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!Plausible(info.image_width, info.image_height, bytes.size(), kJpgPixelsPerByte)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(info.output_width) * 4;
  image.rgba.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.rgba.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) CmykRowToRgba(row, info.output_width);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<DecodedImage> DecodeJpg(std::string_view bytes) {
  JpegDecoder decoder;
  DecodedImage image;
  if (!DecodeJpegInto(decoder, bytes, image)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8\xFF")) return DecodeJpg(bytes);
  return std::nullopt;
}

}  // namespace engine
