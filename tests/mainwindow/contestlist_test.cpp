#include "contestlist.h"

#include <gtest/gtest.h>

#include "language.h"
#include "opdate.h"

namespace {

TEST(ContestListText, RowsAndHeadersByIndex) {
  ContestRecord contest;
  contest.ContestName = "MVP-Contest 2013";
  contest.DateFrom = DateFromDMY(5, 2, 2013);
  contest.DateTo = 0;
  const std::string blanks13(13, ' ');
  EXPECT_EQ(BuildContestListRow(contest, 1), " MVP-Contest 2013 ;05.02.2013   ;" + blanks13);
  EXPECT_EQ(BuildContestListRow(contest, 2), " 05.02.2013   ;MVP-Contest 2013 ;" + blanks13);
  contest.ContestName = std::string(25, 'N');
  EXPECT_EQ(BuildContestListRow(contest, 1).substr(0, 28), " " + std::string(25, 'N') + " ;");

  struct Case {
    std::uint8_t language;
    int keyNr;
    std::string start;
    std::string footer;
  };
  const Case cases[] = {
      {1, 1, "  Name                     ;Datum (von)  ;Datum (bis)  ", "Name"},
      {1, 2, " Datum (von)  ; Name                     ;Datum (bis)  ", "Datum"},
      {0, 2, " Date (from)  ; Name                     ; Date (to)   ", "Date"},
  };
  for (const Case& c : cases) {
    LanguageFlag = c.language;
    const ContestListHeader header = SetContestListHeader(c.keyNr);
    EXPECT_EQ(header.Header.substr(0, c.start.size()), c.start);
    EXPECT_EQ(header.Header.size(), 255u);
    EXPECT_EQ(header.Footer, c.footer);
  }
  LanguageFlag = 1;
}

}  // namespace
