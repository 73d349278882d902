/*
 * Builds the configuration dialog's output menu and carries out its items. ShowOutputMenu first
 * recounts the contest's totals from its stored log and may show the zero-points note. It then
 * finds the dialog's menu by object name, creating it only on the first call, refreshes each
 * item's enabled state and caption from the rule set's OutputSet, and pops it up at the print
 * button. A chosen action calls ProduceDialogOutput, which fills LogOutputServices with the
 * time-window dialog, the printer, the text-file viewer and the EDI header editor, and hands them
 * to ProduceLogOutput.
 */
#include "outputmenu.h"

#include <QMenu>
#include <QPrinter>

#include "bandsummary.h"
#include "buildprofile.h"
#include "contestconfigdialog.h"
#include "ediheaderdialog.h"
#include "messageboxes.h"
#include "outputdispatch.h"
#include "outputfileviewer.h"
#include "printersink.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "qvbitbtn.h"
#include "screentext.h"
#include "timerangedialogs.h"

namespace {

// The menu and its model, owned by the dialog.
class OutputMenu : public QMenu {
 public:
  // One action per entry in model order, separators included, so that index i of actions() matches
  // entry i; Apply relies on this.
  explicit OutputMenu(TEingContestStd& dialog) : QMenu(&dialog), dialog_(dialog) {
    setObjectName("druckwagpopup");
    // The object name set above is how ShowOutputMenu finds this menu again.
    for (const OutputMenuEntry& e : model_.Entries()) {
      if (e.Separator()) {
        addSeparator();
        continue;
      }
      QAction* action = addAction(FromCp1252(e.Caption));
      action->setObjectName(QString::fromStdString(e.Name));
      // The entry code is copied into the lambda so each action keeps its own code, while the
      // dialog's code is read only when the action fires.
      const int code = e.Code;
      connect(action, &QAction::triggered, this,
              [this, code] { ProduceDialogOutput(dialog_, MenuItemCode(code, dialog_.Code())); });
    }
  }

  void Apply(const OutputSet& set) {
    model_.Apply(set);
    const auto& entries = model_.Entries();
    const QList<QAction*> list = actions();
    // Updates by position and stops at the shorter of the two lists, so a model with more entries
    // than actions leaves the extra entries unapplied.
    for (int i = 0; i < list.size() && i < static_cast<int>(entries.size()); ++i) {
      const OutputMenuEntry& e = entries[static_cast<std::size_t>(i)];
      if (e.Separator()) continue;
      list[i]->setEnabled(e.Enabled);
      list[i]->setText(FromCp1252(e.Caption));
    }
  }

 private:
  TEingContestStd& dialog_;
  OutputMenuModel model_;
};

}  // namespace

BandSummary RecountedBandSummary(ContestConfigBinding& binding) {
  const RecountedTotals totals = RecountedContestTotals(binding.Contest(), binding.ContestExtra(), binding.Rules());
  return ComputeBandSummary(binding.Rules(), totals.Contest, totals.Extra);
}

void ShowOutputMenu(TEingContestStd& dialog) {
  ContestConfigBinding& binding = dialog.Binding();
  const BandSummary summary = RecountedBandSummary(binding);
  if (WarnsOfZeroPoints(dialog.Code(), summary.PointsTotalText, CurrentBuildProfile().ZeroPointsWarning))
    ShowTitledNote("Contest", "Punktberechnung fehlerhaft", kZeroPointsWarning);
  // The menu is parented to the dialog, so it is built once per dialog and destroyed with it.
  auto* menu = dialog.findChild<OutputMenu*>("druckwagpopup");
  if (!menu) menu = new OutputMenu(dialog);
  menu->Apply(binding.Rules().OutputSet);
  const QPoint at = dialog.btnDruck->mapToGlobal(QPoint(0, 0));
  PopupMenu(*menu, at);
}

void ProduceDialogOutput(TEingContestStd& dialog, int code) {
  ContestConfigBinding& binding = dialog.Binding();
  const std::int32_t contestId = binding.Contest().RecordId;
  LogOutputServices services;
  // The contest id is captured by value here, so the time dialog always asks about the contest
  // that was open when this output began.
  services.AskTimeWindows = [&dialog, contestId](char contestCode) {
    return AskOutputTimeWindows(contestCode, contestId, &dialog);
  };
  services.OpenPrinter = [](int pointSize) {
    auto sink = std::make_unique<PrinterSink>(ApplicationPrinter(), pointSize);
    PrinterOutput out;
    // When the printer sink cannot be made active, this returns a default PrinterOutput and the
    // sink is dropped.
    if (!sink->Active()) return out;
    out.Margin = sink->Margin();
    out.LineHeight = sink->LineHeight();
    out.Sink = std::move(sink);
    return out;
  };
  services.ShowTextFile = [](const std::string& fileName) { ShowTextFile(fileName); };
  services.EditEdiHeader = EditEdiHeader;
  // A copy of the rule set: the writers take it by value.
  const ContestRuleSet rules = binding.Rules();
  ProduceLogOutput(code, binding.Contest(), rules, binding.Settings().OwnCall, services);
}
