/*
 * Registers the web form type with the Lua binding registry during static initialization, so
 * nothing has to call into this code. Each bound method is a small lambda that forwards its
 * arguments to the form.
 */
#include <memory>
#include <string>

#include "engine/web/web_form.h"
#include "luabind/class_registry.h"

namespace {

// Scripts build the fields and files of a form to post as "engine.WebForm".
const bool registered = [] {
  // AddBinaryData is registered with two, three and four script arguments, so a script can leave
  // out the MIME type, or both it and the file name.
  luabind::ClassRegistry::Instance()
      .Class<engine::WebForm>("engine.WebForm")
      .Constructor<>()
      .Method("AddField", [](engine::WebForm& form, const std::string& fieldName,
                             const std::string& value) { form.AddField(fieldName, value); })
      .Method("AddBinaryData", [](engine::WebForm& form, const std::string& fieldName,
                                  const std::string& contents) { form.AddBinaryData(fieldName, contents); })
      .Method("AddBinaryData",
              [](engine::WebForm& form, const std::string& fieldName, const std::string& contents,
                 const std::string& fileName) { form.AddBinaryData(fieldName, contents, fileName); })
      .Method("AddBinaryData",
              [](engine::WebForm& form, const std::string& fieldName, const std::string& contents,
                 const std::string& fileName, const std::string& mimeType) {
                form.AddBinaryData(fieldName, contents, fileName, mimeType);
              });
  return true;
}();

}  // namespace
