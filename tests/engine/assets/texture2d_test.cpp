/*
 * Tests the types that hold decoded assets: textures, audio clips and text. Pixels are written and
 * read back by index or bilinear lookup, then sent through the PNG and JPG encoders into
 * LoadImage. Wav builds a WAV file from header values, right or wrong, and Patched overwrites
 * bytes of an encoded image to break it. A failed load is reported by the result, and a failed
 * LoadImage must leave the texture as it was. Apply(false, true) ends readability, so pixel reads
 * that need data come before it.
 */
#include "engine/assets/texture2d.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/audio_clip.h"
#include "engine/assets/text_asset.h"

namespace {

using engine::Color;
using engine::Texture2D;

TEST(Texture2D, PixelsReadBackAndWrapByTheWrapMode) {
  Texture2D texture(3, 2);
  EXPECT_EQ(texture.format(), engine::TextureFormat::RGBA32);
  texture.SetPixel(0, 0, Color::red);
  texture.SetPixel(2, 1, Color::green);
  texture.SetPixel(5, 5, Color::blue);  // outside: ignored
  EXPECT_EQ(texture.GetPixel(0, 0), Color::red);
  EXPECT_EQ(texture.GetPixel(3, 2), Color::red) << "repeat";
  texture.set_wrapMode(engine::TextureWrapMode::Clamp);
  // Clamping takes (9, 9) to the last texel, (2, 1). It also shows that the write at (5, 5) was
  // dropped: wrapped or clamped, it would have landed on this texel and left it blue.
  EXPECT_EQ(texture.GetPixel(9, 9), Color::green);
  EXPECT_EQ(texture.GetPixel(-4, -1), Color::red);

  std::vector<Color> pixels(6, Color::white);
  EXPECT_TRUE(texture.SetPixels(pixels));
  EXPECT_FALSE(texture.SetPixels(std::vector<Color>(5))) << "the count must match";
  EXPECT_EQ(texture.GetPixel(1, 1), Color::white);
  texture.Apply(false, true);
  EXPECT_EQ(texture.applyCount(), 1);
  EXPECT_FALSE(texture.isReadable());
  EXPECT_TRUE(texture.GetPixels().empty()) << "a texture no longer readable gives no pixels";
  EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST(Texture2D, BilinearSamplesMixTexelCentresAndWrapAtTheEdges) {
  // One row of four texels whose red is 0, 0.2, 0.4 and 0.6; texel i's centre is at u = (i + 0.5) / 4.
  Texture2D texture(4, 1);
  for (int x = 0; x < 4; ++x) texture.SetPixel(x, 0, Color(0.2f * static_cast<float>(x), 0, 0, 1));
  struct Case {
    engine::TextureWrapMode wrap;
    float u;
    float red;
  };
  // A sample sits at u * 4 - 0.5 in texels: u = 0.375 gives 1.0, texel 1 alone, and 0.5 gives 1.5,
  // the mean of 0.2 and 0.4. At u = 0 the position is -0.5, so Repeat mixes texels 3 and 0 to 0.3,
  // while Clamp uses texel 0 twice. Mirror at 1.0 meets texel 3 again and stays at 0.6.
  const Case cases[] = {
      {engine::TextureWrapMode::Repeat, 0.375f, 0.2f}, {engine::TextureWrapMode::Repeat, 0.5f, 0.3f},
      {engine::TextureWrapMode::Repeat, 0.0f, 0.3f},   {engine::TextureWrapMode::Repeat, 1.0f, 0.3f},
      {engine::TextureWrapMode::Clamp, 0.0f, 0.0f},    {engine::TextureWrapMode::Clamp, 1.0f, 0.6f},
      {engine::TextureWrapMode::Clamp, 7.0f, 0.6f},    {engine::TextureWrapMode::Mirror, 1.0f, 0.6f},
      {engine::TextureWrapMode::Repeat, 1.375f, 0.2f},
  };
  for (const Case& c : cases) {
    texture.set_wrapMode(c.wrap);
    EXPECT_NEAR(texture.GetPixelBilinear(c.u, 0.5f).r, c.red, 1e-3) << static_cast<int>(c.wrap) << " " << c.u;
  }
  EXPECT_NEAR(texture.GetPixelBilinear(0.625f, 123.4f).a, 1.0f, 1e-6) << "v wraps the single row";
  // Converting an infinite float to an integer index is undefined in C++, so this input needs a
  // fixed answer of its own.
  EXPECT_EQ(texture.GetPixelBilinear(std::numeric_limits<float>::infinity(), 0.5f), Color(0, 0, 0, 1))
      << "a coordinate that is not finite samples the first texel";
  texture.Apply(false, true);
  EXPECT_EQ(texture.GetPixelBilinear(0.5f, 0.5f), Color::clear) << "not readable";
}

TEST(Texture2D, PngAndJpgRoundTripThroughLoadImage) {
  Texture2D source(4, 2);
  source.SetPixel(0, 0, Color(1, 0, 0, 0.5f));
  source.SetPixel(3, 1, Color::green);
  Texture2D png;
  ASSERT_TRUE(png.LoadImage(source.EncodeToPNG()));
  EXPECT_EQ(png.width(), 4);
  EXPECT_EQ(png.height(), 2);
  EXPECT_EQ(png.format(), engine::TextureFormat::RGBA32);
  // 0.5 * 255 = 127.5 is stored as 128, so the comparison is made in bytes; as a float the alpha
  // would come back as 128 / 255.
  EXPECT_EQ(engine::Color32(png.GetPixel(0, 0)), engine::Color32(255, 0, 0, 128)) << "row 0 is the bottom row";
  EXPECT_EQ(png.GetPixel(3, 1), Color::green);

  Texture2D solid(8, 8);
  solid.SetPixels(std::vector<Color>(64, Color(0.2f, 0.4f, 0.8f, 1)));
  Texture2D jpg;
  ASSERT_TRUE(jpg.LoadImage(solid.EncodeToJPG(95)));
  EXPECT_EQ(jpg.width(), 8);
  EXPECT_EQ(jpg.format(), engine::TextureFormat::RGB24);
  engine::Color32 pixel = jpg.GetPixel(4, 4);
  EXPECT_NEAR(pixel.b, 204, 6);
  EXPECT_NEAR(pixel.r, 51, 6);
}

TEST(Texture2D, AFailedDecodeLeavesTheTextureAsItWas) {
  Texture2D texture(2, 2);
  texture.SetPixel(1, 1, Color::yellow);
  const std::string png = texture.EncodeToPNG();
  const std::string cases[] = {"", "not an image", png.substr(0, png.size() / 2), "\xFF\xD8\xFF broken jpg",
                               "BM a bitmap header"};
  for (const std::string& bytes : cases) {
    EXPECT_FALSE(texture.LoadImage(bytes));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::yellow);
  }
}

// An encoded image with `bytes` written over it from `skip` bytes after the first `marker` on.
std::string Patched(std::string image, std::string_view marker, int skip, const std::string& bytes) {
  const size_t at = image.find(marker);
  EXPECT_NE(at, std::string::npos) << "no such segment";
  if (at == std::string::npos) return image;
  // The sum is done in a signed type because skip may be negative: -4 reaches the length field in
  // front of a PNG chunk's name. As many bytes go out as come in, so later offsets hold.
  return image.replace(static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + skip), bytes.size(), bytes);
}

TEST(Texture2D, MalformedAndOversizedImagesAreRefusedBeforeTheyAllocate) {
  Texture2D source(8, 8);
  source.SetPixels(std::vector<Color>(64, Color(0.2f, 0.4f, 0.8f, 1)));
  const std::string jpg = source.EncodeToJPG(90);
  const std::string png = source.EncodeToPNG();
  // The explicit length keeps the zero byte, at which a plain C string would end.
  const std::string side("\x10\x00", 2);  // 4096, big-endian
  const std::string wideSide = std::string(2, '\0') + side;
  struct Case {
    const char* label;
    std::string bytes;
  };
  // The skips follow the file formats. After the two-byte JPEG marker come a two-byte length and
  // one more byte, so 5 reaches the code lengths or the height and width. The added segment's
  // length 0x0213 is 531 = 2 + 1 + 16 + 512. In the PNG, 33 is the 8-byte signature plus the
  // 25-byte IHDR chunk.
  const Case cases[] = {
      // Sixteen code lengths of 32 symbols each: 512 symbols, more than a table holds.
      {"jpg huffman table of 512 symbols", Patched(jpg, "\xFF\xC4", 5, std::string(16, '\x20'))},
      {"jpg huffman table of 512 symbols after the scan",
       jpg.substr(0, jpg.size() - 2) + "\xFF\xC4\x02\x13" + std::string(1, '\0') + std::string(16, '\x20') +
           std::string(512, '\x01') + jpg.substr(jpg.size() - 2)},
      {"jpg scan naming huffman tables no segment defines", Patched(jpg, "\xFF\xDA", 6, "\x22")},
      {"jpg cut off before its end", jpg.substr(0, jpg.size() / 2)},
      {"jpg stating 4096 x 4096 pixels", Patched(jpg, "\xFF\xC0", 5, side + side)},
      {"png stating 4096 x 4096 pixels", Patched(png, "IHDR", 4, wideSide + wideSide)},
      {"png data chunk longer than the file", Patched(png, "IDAT", -4, "\x7F\xFF\xFF\xFF")},
      {"png with an empty data chunk first",
       png.substr(0, 33) + std::string(4, '\0') + "IDAT" + std::string(4, '\0') + png.substr(33)},
  };
  for (const Case& c : cases) {
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.label;
    EXPECT_EQ(texture.width(), 2) << c.label;
  }
  Texture2D texture;
  EXPECT_TRUE(texture.LoadImage(jpg) && texture.LoadImage(png)) << "the unpatched images still load";
}

std::string Wav(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
  auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  auto u32 = [&](uint32_t v) { return u16(static_cast<uint16_t>(v & 0xFFFF)) + u16(static_cast<uint16_t>(v >> 16)); };
  // Two 16-bit channels at 8000 Hz give 8000 * 2 * 16 / 8 = 32000 bytes a second and 4 bytes a
  // frame.
  std::string fmt = u16(encoding) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                    u16(static_cast<uint16_t>(channels * bits / 8)) + u16(bits);
  std::string body = "WAVE" + std::string("fmt ") + u32(static_cast<uint32_t>(fmt.size())) + fmt + "data" +
                     u32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClip, ReadsPcmFromWavAndRefusesTheRest) {
  std::string error;
  // Two stereo frames of 16-bit samples: full negative, half positive, zero, max.
  auto clip = engine::AudioClip::FromWav(Wav(1, 2, 8000, 16, std::string("\x00\x80\x00\x40\x00\x00\xff\x7f", 8)), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 2);
  std::vector<float> samples(4);
  ASSERT_TRUE(clip->GetData(samples, 0));
  EXPECT_FLOAT_EQ(samples[0], -1.0f);
  EXPECT_FLOAT_EQ(samples[1], 0.5f);
  // The largest 16-bit sample is 32767 / 32768, just short of 1, hence the tolerance.
  EXPECT_NEAR(samples[3], 1.0f, 1e-4);
  EXPECT_FALSE(clip->GetData(samples, 3));

  auto eight = engine::AudioClip::FromWav(Wav(1, 1, 22050, 8, std::string("\x80\xff", 2)), &error);
  ASSERT_TRUE(eight) << error;
  EXPECT_FLOAT_EQ(eight->length(), 2.0f / 22050);

  // The last entry is cut inside the format chunk: its contents start at byte 20 and need 16
  // bytes, but only 10 are left.
  const std::string bad[] = {"", "RIFF", Wav(2, 1, 8000, 16, "\x01\x02"), Wav(1, 0, 8000, 16, "\x01\x02"),
                             Wav(1, 1, 8000, 16, "").substr(0, 30)};
  for (const std::string& bytes : bad) EXPECT_FALSE(engine::AudioClip::FromWav(bytes, &error));
}

TEST(TextAsset, TextDropsAByteOrderMarkButBytesKeepIt) {
  // The mark takes 3 bytes and the word 5, which makes 8. A hex escape runs on over any hex digits
  // after it, so a text starting with a to f would need a separate literal.
  engine::TextAsset asset("\xEF\xBB\xBFhello");
  EXPECT_EQ(asset.text(), "hello");
  EXPECT_EQ(asset.bytes().size(), 8u);
}

}  // namespace
