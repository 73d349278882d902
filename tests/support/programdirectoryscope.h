// Points ProgramDirectory at a test's folder while the object lives and puts
// back the value it had before, so no later test finds a removed folder there.
#pragma once

#include <string>
#include <utility>

#include "programdirectory.h"

class ProgramDirectoryScope {
 public:
  explicit ProgramDirectoryScope(std::string directory) : previous_(std::move(ProgramDirectory)) {
    ProgramDirectory = std::move(directory);
  }
  ~ProgramDirectoryScope() { ProgramDirectory = std::move(previous_); }
  ProgramDirectoryScope(const ProgramDirectoryScope&) = delete;
  ProgramDirectoryScope& operator=(const ProgramDirectoryScope&) = delete;

 private:
  std::string previous_;
};
