/*
 * Defines the text-holding behaviour's engine type and describes its dictionary as a field named
 * "strData".
 */
#include "luabridge/data_holder.h"

namespace BrumelFramework {

namespace {

void DescribeDataHolder(engine::TypeBuilder<DataHolder>& type) {
  type.Field("strData", &DataHolder::strData);
}

}  // namespace

ENGINE_DEFINE_TYPE(DataHolder, "BrumelFramework.DataHolder", &DescribeDataHolder)

}  // namespace BrumelFramework
