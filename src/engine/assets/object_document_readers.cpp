#include "engine/assets/object_document_readers.h"

namespace engine {

ObjectDocumentReaders& ObjectDocumentReaders::Instance() {
  static ObjectDocumentReaders readers;
  return readers;
}

}  // namespace engine
