#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "foundation/serializable_dictionary.h"

namespace BrumelFramework {

// Text data authored with the scene or template it sits on.
class DataHolder : public engine::Behaviour {
  ENGINE_OBJECT(DataHolder, engine::Behaviour)

 public:
  class StringDic : public Halcyra::SerializableDictionary<std::string, std::string> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("BrumelFramework.DataHolder.StringDic");
      return info;
    }
  };

  // The value stored under the key; null when the key is absent.
  const std::string* GetStr(const std::string& key) const { return strData.TryGet(key); }

  // Saved field.
  StringDic strData;
};

}  // namespace BrumelFramework
