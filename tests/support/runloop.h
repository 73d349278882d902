// Waits as the program's own event loop does: the loop sleeps whenever it has
// nothing to do, which is when the key relay takes the program to be idle
// (QTest::qWaitFor only polls and never waits).
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop until `done` holds or `milliseconds` have passed;
// whether `done` holds at the end.
inline bool RunLoopUntil(const std::function<bool()>& done, int milliseconds) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  look.start(5);
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}
