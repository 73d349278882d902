// The exception that a component raises when it cannot be built or opened;
// its text (Windows-1252) is shown to the user.
#pragma once

#include <stdexcept>
#include <string>

class EConstructorInvalid : public std::runtime_error {
 public:
  explicit EConstructorInvalid(const std::string& text) : std::runtime_error(text) {}
};
