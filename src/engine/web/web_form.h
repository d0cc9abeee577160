#pragma once

#include <string>
#include <vector>

namespace engine {

// One part of a multipart/form-data body. An empty name gives a section without a field name.
struct MultipartSection {
  std::string name;
  std::string data;
  std::string file_name;     // empty: no file name
  std::string content_type;  // empty: no Content-Type line
};

// A request body with the Content-Type that announces it.
struct EncodedBody {
  std::string content_type;
  std::string bytes;
};

// Encodes the sections with a boundary that occurs in none of them.
EncodedBody EncodeMultipart(const std::vector<MultipartSection>& sections);

// The fields and binary data of a form to post. Text fields alone post as
// application/x-www-form-urlencoded; once binary data is added the form posts as multipart/form-data.
class WebForm {
 public:
  void AddField(const std::string& name, const std::string& value);
  void AddBinaryData(const std::string& name, const std::string& data, const std::string& file_name = "file.dat",
                     const std::string& mime_type = "application/octet-stream");

  bool empty() const { return sections_.empty(); }
  EncodedBody Encode() const;

 private:
  std::vector<MultipartSection> sections_;
  bool has_binary_data_ = false;
};

}  // namespace engine
