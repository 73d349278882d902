/*
 * Checks the table of per-build profiles and the lookups that depend on the running build.
 * BuildProfileOf gives one fixed profile per build. CurrentBuildProfile must be that same object
 * for whatever build SetCurrentBuild last chose. ContestDisplayName looks up a contest code within
 * a build and returns an optional name, so one code can carry different years, or no name at all,
 * in different builds. ContestSideBitmap depends on the code alone. The running build is global
 * state, so tests that change it put it back.
 */
#include "buildprofile.h"

#include <gtest/gtest.h>

TEST(BuildProfile, EachProgramHasItsTitleHelpFileCodeCaptionAndTitleBitmap) {
  struct Case {
    KivBuild build;
    const char* name;
    const char* title;
    const char* help;
    char code;
    const char* caption;
    const char* bitmap;
  };
  const Case cases[] = {
      {KivBuild::Kivwag, "kivwag", "KIV WAG", "kivwag.hlp", 'W',
       "Velmar KIV WAG Version 2013-1.5 \"WORKED ALL GERMANY\" Contest", "titel_kivwag.bmp"},
      {KivBuild::Kivagcw, "kivagcw", "KIV AGCW", "kivcont.hlp", '8',
       "Velmar KIV AGCW Version 2013-3.0 VHF/UHF-Contest", "titel_kivagcw.bmp"},
      {KivBuild::Kivoqrp, "kivoqrp", "KIV O-QRP", "kivcont.hlp", 'b',
       "Velmar KIV O-QRP Version 2013-1.0 Original-QRP-Contest", "titel_kivoqrp.bmp"},
      {KivBuild::Kivbb, "kivbb", "KIV BB", "kivcont.hlp", 'C',
       "Velmar KIV BB Version 2012-1.0  Brandenburg-Berlin-Contest", "titel_kivBB.bmp"},
      {KivBuild::Kivmvp, "kivmvp", "KIV MVP", "kivmvp.hlp", 'V',
       "Velmar KIV MVP Version 2013-1.0  MVP-Contest", "titel_kivmvp.bmp"},
      {KivBuild::Kivparty, "kivparty", "KIV Party", "kivcont.hlp", 'P',
       "Velmar KIV Party Version 2013-1.0  Februar-QSO-Party 2013", "titel_kivparty.bmp"},
      {KivBuild::Kivnac, "kivnac", "KIV NAC", "kivcont.hlp", 'N',
       "Velmar KIV NAC Version 2009-2.0  Nordic Activity Contest", "titel_kivnac.bmp"},
  };
  // Ties the table to kAllBuilds, so a build added there without a row here fails at once instead
  // of going untested.
  ASSERT_EQ(std::size(cases), std::size(kAllBuilds));
  for (const Case& c : cases) {
    const BuildProfile& profile = BuildProfileOf(c.build);
    EXPECT_EQ(profile.Build, c.build) << c.name;
    EXPECT_EQ(profile.ProgramName, c.name);
    // BuildName must agree with the profile's ProgramName for each build.
    EXPECT_EQ(BuildName(c.build), c.name);
    EXPECT_EQ(profile.ApplicationTitle, c.title) << c.name;
    EXPECT_EQ(profile.HelpFile, c.help) << c.name;
    EXPECT_EQ(profile.ContestCode, c.code) << c.name;
    EXPECT_EQ(profile.Caption, c.caption) << c.name;
    EXPECT_EQ(profile.TitleBitmap, c.bitmap) << c.name;
    EXPECT_FALSE(profile.CopyrightLine.empty()) << c.name;
  }
}

TEST(BuildProfile, CurrentProfileFollowsTheRunningBuild) {
  // The build in force before the loop is saved and set again afterwards. A failing EXPECT does
  // not stop the loop, so the restore always runs.
  const KivBuild before = CurrentBuild();
  for (KivBuild build : kAllBuilds) {
    SetCurrentBuild(build);
    // Compares addresses, so the current profile must be the very table entry and not a copy with
    // equal fields.
    EXPECT_EQ(&CurrentBuildProfile(), &BuildProfileOf(build));
  }
  SetCurrentBuild(before);
}

TEST(BuildProfile, OnlyKivnacAndKivoqrpCarryTheirOwnRuleDataVariant) {
  for (KivBuild build : kAllBuilds) {
    // Every build other than kivnac and kivoqrp must report the Standard variant.
    const RuleDataVariant expected = build == KivBuild::Kivnac    ? RuleDataVariant::Kivnac
                                     : build == KivBuild::Kivoqrp ? RuleDataVariant::Kivoqrp
                                                                  : RuleDataVariant::Standard;
    EXPECT_EQ(BuildProfileOf(build).RuleData, expected) << BuildName(build);
  }
}

TEST(ContestDisplayName, NamesAndSideBitmapsByCodeWithTheBuildsOwnYears) {
  struct Case {
    KivBuild build;
    char code;
    std::optional<std::string> name;
  };
  // Code 'P' gives a different year in kivparty, kivbb and kivnac, and 'q' has a name in kivwag
  // but none in kivnac. So the name depends on both build and code, and std::nullopt marks a code
  // the build does not name.
  const Case cases[] = {
      {KivBuild::Kivmvp, 'V', "Mecklenburg-Vorpommern - Contest"},
      {KivBuild::Kivwag, 'B', "Baden - W\xFCrttemberg Aktivit\xE4t"},
      {KivBuild::Kivparty, 'P', "Februar-QSO-Party 2013"},
      {KivBuild::Kivbb, 'P', "Februar-QSO-Party 2011"},
      {KivBuild::Kivbb, '5', "Funkertag-QSO-Party 2012"},
      {KivBuild::Kivmvp, '5', "Funkertag-QSO-Party 2012"},
      {KivBuild::Kivwag, '5', "Funkertag-QSO-Party 2013"},
      {KivBuild::Kivnac, 'P', "Februar-QSO-Party 2009"},
      {KivBuild::Kivnac, 'q', std::nullopt},
      {KivBuild::Kivwag, 'q', "Handtastenparty"},
      {KivBuild::Kivwag, 'W', std::nullopt},
      {KivBuild::Kivwag, 'M', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ContestDisplayName(c.build, c.code), c.name) << BuildName(c.build) << c.code;

  // Side bitmaps take no build argument. 'i' and 'W' have none.
  EXPECT_EQ(ContestSideBitmap('V'), "mvp.bmp");
  EXPECT_EQ(ContestSideBitmap('h'), "rheinlandpfalz.bmp");
  EXPECT_EQ(ContestSideBitmap('i'), std::nullopt);
  EXPECT_EQ(ContestSideBitmap('W'), std::nullopt);
}
