/*
 * With the clock fixed, a short date input gains leading zeros, dots and the current year, and a
 * short time input gains a leading zero and a colon.
 */
#include "lineeditcompletion.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "clock.h"

TEST(LineEditCompletion, EntryFieldsAreCompletedInPlace) {
  SetFixedClock({2026, 12, 14, 9, 30, 0, 0});
  QLineEdit date;
  date.setText("53");
  CompleteDateInput(date);
  EXPECT_EQ(date.text(), "05.03.2026");
  QLineEdit time;
  time.setText("945");
  CompleteTimeInput(time);
  EXPECT_EQ(time.text(), "09:45");
  ClearFixedClock();
}
