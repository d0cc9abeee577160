#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Vesk {

class DownloadProgressWriter;

// Downloads one file into persistent storage with a HEAD for its length and a ranged GET, one read per
// frame on the scheduler. The bytes collect in "DownloadCache/<file name>[-<md5>].temp" under the
// persistent-data folder, which survives the process, so a later call resumes where an earlier one
// stopped. The finished file is checked against the expected MD5 and then replaces the destination.
class FileDownloader {
 public:
  // Progress of one download; only the downloader writes it.
  class ProcessDetails {
   public:
    // The length the server reported for the whole file; 0 while unknown.
    int64_t contentLength() const { return contentLength_; }
    // Bytes in the temporary file so far, a resumed part included.
    int64_t downloadedLength() const { return downloadedLength_; }
    // Bytes per second, sampled at most every 0.2 s of real time.
    int64_t speed() const { return speed_; }
    // downloadedLength / contentLength; 0 while the length is unknown.
    float progress() const;

   private:
    friend class FileDownloader;
    friend class DownloadProgressWriter;
    int64_t contentLength_ = 0;
    int64_t downloadedLength_ = 0;
    int64_t speed_ = 0;
  };

  struct Request {
    std::string url;
    std::string localPath;
    // Expected MD5: 32 hexadecimal digits in either case, or empty for no check.
    std::string md5;
    std::shared_ptr<ProcessDetails> proccessData;
    // The outcome: empty on success, otherwise the error text.
    std::function<void(const std::string&)> onComplete;
    bool useBreakpoint = true;
    // The read buffer, and so the most bytes taken per frame.
    int64_t readStep = 262144;
  };

  // Starts the download. The length query and the first read happen inside the call, so onComplete
  // may run before it returns; the transfer then goes on one read per frame. The length query,
  // waiting for the answer and each read block the frame, bounded by the web time-outs.
  static void DownloadFile(std::shared_ptr<Request> request);

  // Where the bytes of a request collect until it is finished.
  static std::filesystem::path TemporaryPath(const Request& request);
};

}  // namespace Vesk
