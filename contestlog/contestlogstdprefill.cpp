// The prefill of the received exchange from the callbook, the call data file
// and the contest's member list, and the member lists the window keeps.
// The decisions are prefill.h's and memberlist.h's; this file reads the
// stores and applies the result to the entry and the labels.
#include <QLabel>

#include "buildprofile.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "messageboxes.h"
#include "prefill.h"
#include "programdirectory.h"
#include "recorddoor.h"
#include "screentext.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

constexpr int kCallKey = 1;
constexpr int kCallKeyWidth = 10;

// The callbook and call data records of a call, found by their key 1.
class WindowStores : public PrefillStores {
 public:
  explicit WindowStores(TContestLogStd& window) : window_(window) {}

  std::string Callbook(const std::string& baseCall, int field) override {
    std::string text;
    if (Found(CallbookTable, baseCall)) ReadCallbookField(field, text);
    return text;
  }
  std::string CallData(const std::string& baseCall, int field) override {
    std::string text;
    if (Found(CallDataTable, baseCall)) ReadCallDataField(field, text);
    return text;
  }
  const MemberListFile& Members(const std::string& fileName) override { return window_.LoadedMemberList(fileName); }

 private:
  static bool Found(DataTable* table, const std::string& baseCall) {
    if (!table || baseCall.empty()) return false;
    FindRecord(table, kCallKey, PadString(baseCall, kCallKeyWidth));
    return ShellStatus == 0;
  }

  TContestLogStd& window_;
};

}  // namespace

void TContestLogStd::PrefillExchange() {
  EntryToRecord();
  if (!QsoBuffer) return;
  const BuildProfile& build = CurrentBuildProfile();
  PrefillFacts facts;
  facts.Rules = &RuleSet;
  facts.ContestCode = code_;
  facts.OwnLocator = OwnLocator;
  facts.BeamHeading = build.PrefillBeamHeading && !build.OlderLogWindow;
  facts.OnlyQcwa = build.OlderLogWindow;
  WindowStores stores(*this);
  auto refresh = [this](ContestQsoRecord& record) {
    StoreEntry(record);
    RefreshEntryMultiplier();
    record = entry_;
  };
  ContestQsoRecord record = entry_;
  const std::optional<BeamDisplay> beam = ::PrefillExchange(record, facts, stores, refresh);
  StoreEntry(record);
  if (beam) {
    lbeam->setText(FromCp1252(beam->Text));
    if (beam->Visible) {
      lbeam->setVisible(*beam->Visible);
      lebeam->setVisible(*beam->Visible);
    }
  }
  // The prefilled values reach the exchange fields.
  ShowingExchange = true;
  ShowQsoRecordInEntry();
}

const MemberListFile& TContestLogStd::LoadedMemberList(const std::string& fileName) {
  if (!MemberList) MemberList = std::make_unique<MemberListFile>(MemberListFile::Load(ProgramDirectory + fileName));
  return *MemberList;
}

void TContestLogStd::AddToMemberList(const std::string& baseCall, const std::string& memberNumber) {
  const std::optional<std::string> file = MemberListFileOf(code_, CurrentBuildProfile().OlderLogWindow);
  if (!file) return;
  LoadedMemberList(*file);
  MemberList->Add(baseCall, memberNumber);
}

bool TContestLogStd::IsDswMember(const std::string& number) {
  if (!dswMembers_) dswMembers_ = std::make_unique<MemberFile>(ProgramDirectory + "dsw.csv");
  return dswMembers_->IsMemberNumber(number);
}

void TContestLogStd::WriteBackMemberList() {
  if (!MemberList) return;
  const std::string file = "qcwa.csv";
  if (code_ == 'k' && !MemberList->WriteBack(ProgramDirectory + file))
    ShowErrorNote("Die Datei " + file + " konnte nicht erstellt werden.");
  MemberList.reset();
}
