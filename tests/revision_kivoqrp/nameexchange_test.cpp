// The name exchange in the log window: the caption, the name typed into the
// exchange feeding the record's NameQth, and the name field feeding the
// exchange without an echo.
#include <QTest>
#include <gtest/gtest.h>

#include "../contestlog/logwindowfixture.h"
#include "qvedit.h"

namespace {

class NameExchangeTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    rules.ReceivedKinds = {ExchangeKind::Name, ExchangeKind::Dok, ExchangeKind::None};
    rules.SentKinds = {ExchangeKind::Name, ExchangeKind::Dok, ExchangeKind::None};
    rules.ExchangeCaptions = {"", "DOK", ""};
    contest.ContestCode = 'a';
  }
};

TEST_F(NameExchangeTest, TheTypedNameKeepsTheQthAndTheNameFieldFeedsTheExchange) {
  auto w = Open();
  EXPECT_EQ(Shown(*w->lRST2Name), "&1 : Name");
  Type(*w->eCall, "DL1ABC");
  w->Entry.Qth = "Bonn";  // the QTH remembered while its field is closed

  // Typed into the exchange: the name part of NameQth, cut so that name and
  // DOK fit the exchange text.
  w->eRSTr3->setText("G01");
  w->eRSTr2->setFocus();
  QTest::keyClicks(w->eRSTr2, "Maximilianus-Al");
  EXPECT_EQ(Entry().NameQth, "MAXIMILIANUS-;Bonn");
  EXPECT_EQ(w->Entry.Name, "MAXIMILIANUS-");

  // Typed into the opened name field: the exchange follows, NameQth stays.
  w->eName->setText("Otto");
  EXPECT_EQ(w->eRSTr2->text().toUpper().toStdString(), "OTTO");
  EXPECT_FALSE(w->NameEchoGuard);
  EXPECT_EQ(Entry().NameQth, "MAXIMILIANUS-;Bonn");
  w->eName->setText("");
  EXPECT_EQ(w->eRSTr2->text().toUpper().toStdString(), "OTTO") << "an empty name field leaves the exchange";
}

}  // namespace
