/*
 * Compresses and decompresses byte arrays in memory through the streaming calls of libbz2 and
 * zlib. The four functions share one loop: hand over the next piece of input when the last is used
 * up, offer an empty output chunk, call the library, and append what it produced. The compressors
 * ask the library to finish once the last piece is handed over. The decompressors also charge an
 * output budget and treat input that runs out early as an error.
 */
#include <bzlib.h>
#include <zlib.h>

#include <array>
#include <string>

#include "client/archive_limits.h"
#include "client/client_errors.h"
#include "client/zip_tool.h"
#include "engine/core/console.h"

namespace Vesk {

namespace {

constexpr const char* kNothingToCompress = "一要压缩的数据为空！！";
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kGzipReadBuffer = 1024;

// zlib and libbz2 count in 32-bit units; larger inputs go in in pieces.
constexpr size_t kMaxPiece = 1u << 30;

// An input of 2.5 GiB goes in as pieces of 1 GiB, 1 GiB and 0.5 GiB.
unsigned Piece(size_t remaining) { return static_cast<unsigned>(std::min(remaining, kMaxPiece)); }

}  // namespace

ZipTool::OptionalBytes ZipTool::BZIP2Compress(const OptionalBytes& data, int compressLevel) {
  // Absent data is refused, but a present, empty array is valid input and gives a complete bzip2
  // stream with no content.
  if (!data) {
    engine::Debug::LogError(kNothingToCompress);
    return std::nullopt;
  }
  // Zeroing selects the library's own allocator and leaves avail_in at 0, so the first pass of the
  // loop loads input.
  bz_stream stream{};
  if (BZ2_bzCompressInit(&stream, compressLevel, 0, 0) != BZ_OK) {
    throw InvalidArgumentError("bzip2 compression level must be 1 to 9, not " + std::to_string(compressLevel));
  }
  base::Bytes out;
  std::array<char, kChunk> chunk;
  // Counts the bytes handed to the library, which may not have processed them all yet; avail_in
  // holds the rest.
  size_t consumed = 0;
  int result = BZ_RUN_OK;
  while (result != BZ_STREAM_END) {
    if (stream.avail_in == 0 && consumed < data->size()) {
      // libbz2 declares its input pointer non-const but only reads through it.
      stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(data->data() + consumed));
      stream.avail_in = Piece(data->size() - consumed);
      consumed += stream.avail_in;
    }
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    // Once BZ_FINISH has been passed, every later call must pass it too. That holds because
    // consumed no longer changes after reaching the size. Empty input finishes from the first
    // call.
    result = BZ2_bzCompress(&stream, consumed == data->size() ? BZ_FINISH : BZ_RUN);
    if (result < 0) {
      BZ2_bzCompressEnd(&stream);
      throw ArchiveError("bzip2 compression failed: " + std::to_string(result));
    }
    // avail_out is the unused part of the chunk: with 65000 of 65536 bytes left, 536 are appended.
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  }
  BZ2_bzCompressEnd(&stream);
  return out;
}

ZipTool::OptionalBytes ZipTool::BZIP2DeCompress(const OptionalBytes& buffer) {
  if (!buffer) {
    engine::Debug::LogError("要解压的数据为空！！");
    return std::nullopt;
  }
  bz_stream stream{};
  if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw ArchiveError("bzip2 decompression failed to start");
  OutputBudget budget(buffer->size());
  base::Bytes out;
  std::array<char, kChunk> chunk;
  size_t consumed = 0;
  int result = BZ_OK;
  try {
    // The loop stops at the end of the first stream, so bytes that follow it are not looked at.
    while (result != BZ_STREAM_END) {
      if (stream.avail_in == 0) {
        // The library wants more input and there is none. Empty input ends up here on the first
        // pass.
        if (consumed == buffer->size()) throw ArchiveError("bzip2 data ends before the end of its stream");
        stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(buffer->data() + consumed));
        stream.avail_in = Piece(buffer->size() - consumed);
        consumed += stream.avail_in;
      }
      stream.next_out = chunk.data();
      stream.avail_out = chunk.size();
      result = BZ2_bzDecompress(&stream);
      if (result != BZ_OK && result != BZ_STREAM_END) {
        throw ArchiveError("bzip2 data is damaged (" + std::to_string(result) + ")");
      }
      size_t produced = chunk.size() - stream.avail_out;
      // Charged for each chunk before it is appended, so a small input that expands enormously is
      // stopped while out is still bounded.
      budget.Add(produced);
      out.insert(out.end(), chunk.data(), chunk.data() + produced);
    }
  } catch (...) {
    // Also reached when the budget or an allocation throws; the library's state has to be released
    // before the exception goes on.
    BZ2_bzDecompressEnd(&stream);
    throw;
  }
  BZ2_bzDecompressEnd(&stream);
  return out;
}

ZipTool::OptionalBytes ZipTool::GZIPCompress(const OptionalBytes& data) {
  if (!data) {
    engine::Debug::LogError(kNothingToCompress);
    return std::nullopt;
  }
  z_stream stream{};
  // 15 is the largest window, 32 KiB, and adding 16 makes zlib write a gzip header and trailer
  // instead of its own. 8 is zlib's default memory level.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ArchiveError("gzip compression failed to start");
  }
  base::Bytes out;
  std::array<Bytef, kChunk> chunk;
  size_t consumed = 0;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    if (stream.avail_in == 0 && consumed < data->size()) {
      stream.next_in = const_cast<Bytef*>(data->data() + consumed);
      stream.avail_in = Piece(data->size() - consumed);
      consumed += stream.avail_in;
    }
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    // As with bzip2, finishing starts when the last piece has been handed over and is then asked
    // for on every call until Z_STREAM_END.
    result = deflate(&stream, consumed == data->size() ? Z_FINISH : Z_NO_FLUSH);
    // Other codes do not end the loop: after Z_OK or Z_BUF_ERROR the next pass offers an empty
    // chunk again.
    if (result == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      throw ArchiveError("gzip compression failed");
    }
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  }
  deflateEnd(&stream);
  return out;
}

ZipTool::OptionalBytes ZipTool::GZIPDecompress(const OptionalBytes& data) {
  if (!data) {
    engine::Debug::LogError("要压缩的数据为空！！");
    return std::nullopt;
  }
  z_stream stream{};
  // Adding 16 accepts the gzip format only; data in zlib's own format or bare deflate data is
  // reported as damaged.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) throw ArchiveError("gzip decompression failed to start");
  OutputBudget budget(data->size());
  base::Bytes out;
  // The output chunk is 1024 bytes here, so the budget is checked after at most that much new
  // output.
  std::array<Bytef, kGzipReadBuffer> chunk;
  size_t consumed = 0;
  int result = Z_OK;
  try {
    while (result != Z_STREAM_END) {
      if (stream.avail_in == 0) {
        if (consumed == data->size()) throw ArchiveError("gzip data ends before the end of its stream");
        stream.next_in = const_cast<Bytef*>(data->data() + consumed);
        stream.avail_in = Piece(data->size() - consumed);
        consumed += stream.avail_in;
      }
      stream.next_out = chunk.data();
      stream.avail_out = chunk.size();
      result = inflate(&stream, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END) {
        // zlib leaves msg null for some failures, and then the numeric code is shown.
        throw ArchiveError(std::string("gzip data is damaged: ") + (stream.msg ? stream.msg : std::to_string(result)));
      }
      size_t produced = chunk.size() - stream.avail_out;
      budget.Add(produced);
      out.insert(out.end(), chunk.data(), chunk.data() + produced);
    }
  } catch (...) {
    // inflateEnd must run on this path as well as on the normal one, or zlib's window and state
    // would leak.
    inflateEnd(&stream);
    throw;
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace Vesk
