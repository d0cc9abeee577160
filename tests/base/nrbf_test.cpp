/*
 * Checks a reader and a writer for a small part of the .NET binary serialization format: one array
 * of objects whose class is described by a ClassSpec. One test sends objects through the writer
 * and back. Others use the Stream builder, which appends records in call order without checking
 * them, so that a test can lay out valid streams in unusual ways or break a single rule. Broken or
 * shortened data has to end in a FormatError.
 */
#include "base/nrbf.h"

#include <gtest/gtest.h>

#include <functional>

namespace base::nrbf {
namespace {

// This order fixes the indexes in ClassObject::members: 0 is the name, 1 the size and 2 the md5,
// whatever order a stream lists them in.
const ClassSpec kSpec{"Halcyra.BundleFileInfo+Data",
                      {{"bundleName", MemberKind::String}, {"size", MemberKind::Int32}, {"md5", MemberKind::String}}};

// Builds streams record by record, the way other writers lay them out.
struct Stream {
  ByteWriter out;

  // Record type 0 carries the root id, a header id of -1 and format version 1.0. The root id has
  // to be that of the array record, which these tests number 1.
  Stream& Header(int32_t root = 1) {
    out.WriteU8(0);
    out.WriteI32(root);
    out.WriteI32(-1);
    out.WriteI32(1);
    out.WriteI32(0);
    return *this;
  }
  // The default id 2 matches the library id that ClassWithTypes writes at its end. A class record
  // needs this record before it.
  Stream& Library(int32_t id = 2) {
    out.WriteU8(12);
    out.WriteI32(id);
    out.WriteLengthPrefixedString("Some.Other.Library, Version=9.9.9.9");
    return *this;
  }
  // After this record the reader expects elements that fill `length` slots; one null-run record
  // can fill several.
  Stream& ArraySingleObject(int32_t id, int32_t length) {
    out.WriteU8(16);
    out.WriteI32(id);
    out.WriteI32(length);
    return *this;
  }
  // Writes the class layout only; the caller must append the member values next, in the same
  // `order`. Member type 0 means a primitive and needs an extra byte, here 8 for a 32-bit integer,
  // while type 1 means a string and has no extra byte. The extra bytes form a block of their own
  // after the type bytes.
  Stream& ClassWithTypes(int32_t id, std::vector<std::string> order, std::string name = kSpec.typeName) {
    out.WriteU8(5);
    out.WriteI32(id);
    out.WriteLengthPrefixedString(name);
    out.WriteI32(static_cast<int32_t>(order.size()));
    for (const auto& member : order) out.WriteLengthPrefixedString(member);
    for (const auto& member : order) out.WriteU8(member == "size" ? 0 : 1);
    for (const auto& member : order) {
      if (member == "size") out.WriteU8(8);
    }
    out.WriteI32(2);
    return *this;
  }
  // Reuses the layout of the earlier class record whose id is `metadata`, so names and types are
  // not repeated and the values follow directly.
  Stream& ClassWithId(int32_t id, int32_t metadata) {
    out.WriteU8(1);
    out.WriteI32(id);
    out.WriteI32(metadata);
    return *this;
  }
  Stream& String(int32_t id, std::string_view text) {
    out.WriteU8(6);
    out.WriteI32(id);
    out.WriteLengthPrefixedString(text);
    return *this;
  }
  // The target may stand later in the stream, so the reader can resolve a reference only once it
  // has seen the other records.
  Stream& Reference(int32_t id) {
    out.WriteU8(9);
    out.WriteI32(id);
    return *this;
  }
  // An integer member is stored as a bare value with no record type in front, which is why this
  // also serves for counts and ids.
  Stream& Int(int32_t value) {
    out.WriteI32(value);
    return *this;
  }
  Stream& Byte(uint8_t value) {
    out.WriteU8(value);
    return *this;
  }
  Stream& End() { return Byte(11); }
};

std::vector<std::optional<ClassObject>> Read(const Stream& stream) { return ReadClassArray(stream.out.bytes(), kSpec); }

// std::get throws when the member is null or an integer, so a value of the wrong kind fails the
// test.
std::string Text(const MemberValue& value) { return std::get<std::string>(value); }

TEST(NrbfTest, WrittenArrayReadsBackWithForwardReferences) {
  // The md5 values cover plain text, null and 300 characters. Lengths take 7 bits per byte, so 300
  // needs a two-byte prefix, 0xAC 0x02.
  std::vector<ClassObject> objects{{{std::string("ui/login"), 120, std::string("0123")}},
                                   {{std::string("lua"), -5, std::monostate{}}},
                                   {{std::string("\xc3\xa9t\xc3\xa9"), 0, std::string(300, 'x')}}};
  Bytes bytes = WriteClassArray(kSpec, "Lib", objects);
  auto read = ReadClassArray(bytes, kSpec);
  ASSERT_EQ(read.size(), 3u);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(read[i]->members, objects[i].members);
  EXPECT_TRUE(ReadClassArray(WriteClassArray(kSpec, "Lib", {}), kSpec).empty());
}

TEST(NrbfTest, ReadsInlineObjectsNullRunsSharedStringsAndAnyMemberOrder) {
  Stream stream;
  stream.Header(1).Library().ArraySingleObject(1, 6);
  stream.ClassWithTypes(3, {"md5", "size", "bundleName"}).String(4, "h1").Int(7).String(5, "a");
  stream.Byte(10);                     // one null
  stream.Byte(13).Byte(2);             // a run of two
  stream.ClassWithId(6, 3).Reference(4).Int(8).Reference(9);  // shares "h1", names a later string
  // This null run has a four-byte count and fills the last slot. The slots add up as one object,
  // one null, two nulls, one object and one null, which makes 6.
  stream.Byte(14).Int(1);
  // String 9 comes after the array elements, although the second object already refers to it.
  stream.String(9, "b").End();
  auto read = Read(stream);
  ASSERT_EQ(read.size(), 6u);
  // "a" was the last member in the stream, yet it is found at index 0, its place in the spec.
  EXPECT_EQ(Text(read[0]->members[0]), "a");
  EXPECT_EQ(std::get<int32_t>(read[0]->members[1]), 7);
  EXPECT_EQ(Text(read[0]->members[2]), "h1");
  EXPECT_FALSE(read[1] || read[2] || read[3] || read[5]);
  EXPECT_EQ(Text(read[4]->members[0]), "b");
  EXPECT_EQ(Text(read[4]->members[2]), "h1");
}

TEST(NrbfTest, RejectsAnythingOutsideTheSubset) {
  const std::vector<std::string> order{"bundleName", "size", "md5"};
  // Stops short of the end record, so that a case can append something before it, after it, or
  // leave it out.
  auto valid = [&](Stream& s) -> Stream& {
    return s.Header().Library().ArraySingleObject(1, 1).ClassWithTypes(3, order).String(4, "a").Int(1).String(5, "m");
  };
  const std::vector<std::pair<const char*, std::function<void(Stream&)>>> cases{
      {"other class", [](Stream& s) {
         s.Header().Library().ArraySingleObject(1, 1).ClassWithTypes(3, {"bundleName", "size", "md5"}, "System.Evil");
       }},
      {"extra member", [](Stream& s) {
         s.Header().Library().ArraySingleObject(1, 1).ClassWithTypes(3, {"bundleName", "size", "md5", "x"});
       }},
      {"member twice", [](Stream& s) {
         s.Header().Library().ArraySingleObject(1, 1).ClassWithTypes(3, {"bundleName", "size", "size"});
       }},
      {"string member as integer", [](Stream& s) {
         // Written by hand because ClassWithTypes marks bundleName as a string. The type bytes 0,
         // 0, 1 declare both bundleName and size as integers, which contradicts the spec.
         s.Header().Library().ArraySingleObject(1, 1).Byte(5).Int(3);
         for (std::string_view text : {"Halcyra.BundleFileInfo+Data"}) s.out.WriteLengthPrefixedString(text);
         s.Int(3);
         for (std::string_view text : {"bundleName", "size", "md5"}) s.out.WriteLengthPrefixedString(text);
         s.Byte(0).Byte(0).Byte(1).Byte(8).Byte(8).Int(2).Int(1).Int(1).Byte(10).End();
       }},
      {"class record without types", [](Stream& s) { s.Header().Library().ArraySingleObject(1, 1).Byte(3); }},
      {"system class record", [](Stream& s) { s.Header().Library().ArraySingleObject(1, 1).Byte(4); }},
      {"primitive array root", [](Stream& s) { s.Header().Library().Byte(15).Int(1).Int(0).Byte(8).End(); }},
      {"string element", [](Stream& s) { s.Header().ArraySingleObject(1, 1).String(3, "x").End(); }},
      {"root is a string", [](Stream& s) { s.Header().String(1, "x").End(); }},
      {"missing reference", [](Stream& s) { s.Header().ArraySingleObject(1, 1).Reference(7).End(); }},
      {"reference to a string", [](Stream& s) { s.Header().ArraySingleObject(1, 1).Reference(3).String(3, "x").End(); }},
      {"member refers to a class", [&](Stream& s) {
         // bundleName refers to id 3, the very object being read, where a string is required.
         s.Header().Library().ArraySingleObject(1, 1).ClassWithTypes(3, order).Reference(3).Int(1).Byte(10).End();
       }},
      {"undefined library", [&](Stream& s) {
         // The class record names library 2, but no library record came before it.
         s.Header().ArraySingleObject(1, 1).ClassWithTypes(3, order).String(4, "a").Int(1).Byte(10).End();
       }},
      {"unknown metadata", [](Stream& s) { s.Header().ArraySingleObject(1, 1).ClassWithId(3, 8); }},
      {"duplicate object id", [&](Stream& s) { valid(s).String(4, "again").End(); }},
      {"array longer than the data", [](Stream& s) { s.Header().ArraySingleObject(1, 1000).Byte(10).End(); }},
      {"null run past the end", [](Stream& s) { s.Header().ArraySingleObject(1, 2).Byte(13).Byte(3).End(); }},
      {"null run of zero", [](Stream& s) { s.Header().ArraySingleObject(1, 2).Byte(14).Int(0).Byte(10).Byte(10).End(); }},
      {"string longer than the data", [](Stream& s) { s.Header().String(5, "").out.WriteBytes(std::vector<uint8_t>{0xff, 0x7f}); }},
      {"two-dimensional array", [](Stream& s) { s.Header().Byte(7).Int(1).Byte(2).Int(2); }},
      {"wrong version", [](Stream& s) { s.Byte(0).Int(1).Int(-1).Int(2).Int(0).End(); }},
      {"bytes after the end", [&](Stream& s) { valid(s).End().Byte(0); }},
      {"no message end", [&](Stream& s) { valid(s); }},
      {"empty", [](Stream&) {}},
  };
  for (const auto& [name, build] : cases) {
    Stream stream;
    build(stream);
    EXPECT_THROW(Read(stream), FormatError) << name;
  }
  // The base stream is accepted once it is closed, so the duplicate id, the trailing byte and the
  // lacking end record are what make their cases fail.
  Stream good;
  valid(good).End();
  EXPECT_EQ(Read(good).size(), 1u);
}

TEST(NrbfTest, EveryTruncationOfAValidStreamIsAnError) {
  Bytes bytes = WriteClassArray(kSpec, "Lib", {{{std::string("a"), 1, std::string("m")}},
                                               {{std::string("b"), 2, std::string("n")}}});
  // Stops one byte short of the full length, so the last cut removes just the closing record.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(ReadClassArray(std::span(bytes).first(length), kSpec), FormatError) << length;
  }
}

}  // namespace
}  // namespace base::nrbf
