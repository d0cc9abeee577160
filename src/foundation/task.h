#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Halcyra {

// The unit of work of the scheduler, the timers and most completion callbacks.
using Task = std::function<void()>;

// A caught failure's full description: its type and message, or "unknown failure" for a throw of
// something that is not a std::exception.
std::string DescribeFailure(std::exception_ptr failure);

}  // namespace Halcyra
