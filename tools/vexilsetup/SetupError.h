#pragma once
// The one exception type of the setup program's core: a message for the user that says
// what was refused or what failed. Whatever throws it has written nothing, or has undone
// what it wrote.

#include <stdexcept>

namespace vexil {

class SetupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vexil
