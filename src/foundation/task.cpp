/*
 * Rethrows a stored exception to sort it by type; the pointer must not be null, as
 * std::rethrow_exception requires.
 */
#include "foundation/task.h"

#include "foundation/logger.h"

namespace Halcyra {

std::string DescribeFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return DescribeFailure(error);
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace Halcyra
