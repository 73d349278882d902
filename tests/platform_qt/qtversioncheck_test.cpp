/*
 * Checks that QtVersionMismatch compares only the major and minor parts of the built and running
 * Qt versions, giving no message when they agree and otherwise a message naming both as
 * major.minor.
 */
#include "qtversioncheck.h"

#include <gtest/gtest.h>

TEST(QtVersionCheck, OnlyMajorAndMinorMustAgree) {
  struct Case {
    const char* built;
    const char* running;
    std::optional<std::string> expected;
  };
  // A missing patch part on either side is no mismatch, and 6.4 against 6.40 shows the parts are
  // compared as whole numbers, not as text prefixes; a differing major alone also counts.
  const Case cases[] = {
      {"6.4", "6.4.2", std::nullopt},
      {"6.4.2", "6.4.3", std::nullopt},
      {"6.4", "6.5.0",
       "This program was built for Qt 6.4 and runs on Qt 6.5. Run it with the Qt 6.4 that scripts/setup.sh "
       "installs (Debian 12, Ubuntu 24.04), or port the input relay's copies of Qt's private event layouts "
       "(platform/qt/qtmodal.cpp) to Qt 6.5 and build it against that Qt."},
      {"6.4", "6.40.1",
       "This program was built for Qt 6.4 and runs on Qt 6.40. Run it with the Qt 6.4 that scripts/setup.sh "
       "installs (Debian 12, Ubuntu 24.04), or port the input relay's copies of Qt's private event layouts "
       "(platform/qt/qtmodal.cpp) to Qt 6.40 and build it against that Qt."},
      {"6.4", "7.4.0",
       "This program was built for Qt 6.4 and runs on Qt 7.4. Run it with the Qt 6.4 that scripts/setup.sh "
       "installs (Debian 12, Ubuntu 24.04), or port the input relay's copies of Qt's private event layouts "
       "(platform/qt/qtmodal.cpp) to Qt 7.4 and build it against that Qt."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtVersionMismatch(c.built, c.running), c.expected) << c.built << " on " << c.running;
  }
}
