/*
 * Encodes form fields and file data into a request body together with the Content-Type describing
 * it. WebForm gathers both kinds as sections in the order added and picks the encoding only in
 * Encode: URL encoding while no binary data was added, otherwise the multipart encoder.
 */
#include "engine/web/web_form.h"

#include <cctype>
#include <random>

namespace engine {

namespace {

std::string RandomBoundary() {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  thread_local std::mt19937 generator{std::random_device{}()};
  // The bounds are inclusive and sizeof counts the terminating zero, so the highest index is 61,
  // the final 'z'.
  std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string boundary = "----HalcyraFormBoundary";
  for (int i = 0; i < 24; ++i) boundary += kAlphabet[pick(generator)];
  return boundary;
}

bool OccursIn(const std::vector<MultipartSection>& sections, const std::string& boundary) {
  for (const auto& section : sections) {
    if (section.data.find(boundary) != std::string::npos) return true;
  }
  return false;
}

std::string UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Read as unsigned char because std::isalnum is undefined for most negative values and the shift
  // below must give 0 to 15. "a b&c" becomes "a+b%26c".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

// Quotes and line breaks in a name would end the header line or the quoted value early.
std::string QuotedValue(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += "%22";
    else if (c == '\r') quoted += "%0D";
    else if (c == '\n') quoted += "%0A";
    else quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

EncodedBody EncodeMultipart(const std::vector<MultipartSection>& sections) {
  // A boundary found in the data would end a section early, so new ones are drawn until none
  // matches.
  std::string boundary = RandomBoundary();
  while (OccursIn(sections, boundary)) boundary = RandomBoundary();
  EncodedBody body{"multipart/form-data; boundary=" + boundary, {}};
  for (const auto& section : sections) {
    body.bytes += "--" + boundary + "\r\nContent-Disposition: form-data";
    if (!section.name.empty()) body.bytes += "; name=" + QuotedValue(section.name);
    if (!section.file_name.empty()) body.bytes += "; filename=" + QuotedValue(section.file_name);
    body.bytes += "\r\n";
    if (!section.content_type.empty()) body.bytes += "Content-Type: " + section.content_type + "\r\n";
    // The empty line ends the section's headers; the line break after the data belongs to the next
    // delimiter.
    body.bytes += "\r\n" + section.data + "\r\n";
  }
  body.bytes += "--" + boundary + "--\r\n";
  return body;
}

void WebForm::AddField(const std::string& name, const std::string& value) {
  // The content type matters only if the form goes out as multipart; URL encoding leaves it out.
  sections_.push_back({name, value, "", "text/plain; charset=utf-8"});
}

void WebForm::AddBinaryData(const std::string& name, const std::string& data, const std::string& file_name,
                            const std::string& mime_type) {
  sections_.push_back({name, data, file_name, mime_type});
  // Set even when the data is empty, and it also moves the text fields to multipart.
  has_binary_data_ = true;
}

EncodedBody WebForm::Encode() const {
  if (has_binary_data_) return EncodeMultipart(sections_);
  EncodedBody body{"application/x-www-form-urlencoded", {}};
  for (const auto& field : sections_) {
    if (!body.bytes.empty()) body.bytes += '&';
    body.bytes += UrlEncode(field.name) + "=" + UrlEncode(field.data);
  }
  return body;
}

}  // namespace engine
