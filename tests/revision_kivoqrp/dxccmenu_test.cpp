// The per-contest DXCC menu option around the entry's prefix look-up.
#include <gtest/gtest.h>

#include <string>

#include "entrymultipliers.h"
#include "prefixfixture.h"

namespace {

using prefixfixture::DxccTest;

struct CountingChooser : DxccChooser {
  bool Choose(const std::string&, std::int32_t, const std::string&, const std::string&, const std::string&,
              const std::string&) override {
    ++asked;
    FindRecord(PrefixTable, 2, "VP8G  VP8   ");
    return ShellStatus == 0;
  }
  int asked = 0;
};

TEST_F(DxccTest, MenuOptionAloneDecidesWhetherTheChoiceIsOffered) {
  AddHandWritten();
  CountingChooser chooser;
  SetDxccChooser(&chooser);
  for (const bool before : {true, false}) {
    for (const bool option : {false, true}) {
      OfferDxccChoice = before;
      chooser.asked = 0;
      PrefixFileDxccSource source(option);
      std::uint8_t made = 0;
      PrefixRecord entity;
      source.Find("VP8ABC", 0, made, entity);
      EXPECT_EQ(chooser.asked, option ? 1 : 0) << before << option;
      EXPECT_EQ(made, option ? 1 : 0) << before << option;
      EXPECT_EQ(OfferDxccChoice, before) << before << option;
    }
  }
  // Without the option the switch as it stands decides.
  OfferDxccChoice = false;
  chooser.asked = 0;
  std::uint8_t made = 0;
  PrefixRecord entity;
  PrefixFileDxccSource plain;
  plain.Find("VP8ABC", 0, made, entity);
  EXPECT_EQ(chooser.asked, 0);
  SetDxccChooser(nullptr);
}

}  // namespace
