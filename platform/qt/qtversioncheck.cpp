#include "qtversioncheck.h"

#include <QtGlobal>
#include <cstdio>

namespace {

// "6.4.2" -> "6.4": the text up to the second dot.
std::string_view MajorMinor(std::string_view version) {
  const size_t first = version.find('.');
  if (first == std::string_view::npos) return version;
  return version.substr(0, version.find('.', first + 1));
}

}  // namespace

std::optional<std::string> QtVersionMismatch(std::string_view built, std::string_view running) {
  const std::string_view builtMinor = MajorMinor(built);
  const std::string_view runningMinor = MajorMinor(running);
  if (builtMinor == runningMinor) return std::nullopt;
  return "This program was built for Qt " + std::string(builtMinor) + " and runs on Qt " +
         std::string(runningMinor) + "; it must be rebuilt for this Qt.";
}

bool RunsOnBuiltQt() {
  const std::string built = std::to_string(QT_VERSION_MAJOR) + "." + std::to_string(QT_VERSION_MINOR);
  const std::optional<std::string> message = QtVersionMismatch(built, qVersion());
  if (!message) return true;
  std::fprintf(stderr, "%s\n", message->c_str());
  std::fflush(stderr);
  return false;
}
