/*
 * Reduces two Qt version strings to major.minor and compares them; at start-up the Qt in use is
 * checked against the one compiled in, and a mismatch is written to stderr.
 */
#include "qtversioncheck.h"

#include <QtGlobal>
#include <cstdio>

namespace {

// "6.4.2" -> "6.4": the text up to the second dot.
std::string_view MajorMinor(std::string_view version) {
  const size_t first = version.find('.');
  // With no dot the whole text counts, so "6" against "6.4.2" is a mismatch.
  if (first == std::string_view::npos) return version;
  // With no second dot, find yields npos and substr keeps the rest, so "6.4" stays "6.4".
  return version.substr(0, version.find('.', first + 1));
}

}  // namespace

std::optional<std::string> QtVersionMismatch(std::string_view built, std::string_view running) {
  const std::string_view builtMinor = MajorMinor(built);
  const std::string_view runningMinor = MajorMinor(running);
  // Patch levels play no part: "6.4.2" against "6.4.3" gives no message.
  if (builtMinor == runningMinor) return std::nullopt;
  const std::string b(builtMinor);
  const std::string r(runningMinor);
  return "This program was built for Qt " + b + " and runs on Qt " + r + ". Run it with the Qt " + b +
         " that scripts/setup.sh installs (Debian 12, Ubuntu 24.04), or port the input relay's copies of Qt's "
         "private event layouts (platform/qt/qtmodal.cpp) to Qt " + r + " and build it against that Qt.";
}

bool RunsOnBuiltQt() {
  const std::string built = std::to_string(QT_VERSION_MAJOR) + "." + std::to_string(QT_VERSION_MINOR);
  const std::optional<std::string> message = QtVersionMismatch(built, qVersion());
  if (!message) return true;
  std::fprintf(stderr, "%s\n", message->c_str());
  // Flushed so that the line is written at once.
  std::fflush(stderr);
  return false;
}
