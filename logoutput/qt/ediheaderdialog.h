// The EDI header dialog "VHF/UHF-Contest" (Tuhfteilnehmer): the station
// data an EDI file needs that the log does not hold. A thin window over
// EdiHeaderData: it shows the data, runs modally through the UI seam and
// gives back what was entered, however it was closed.
#pragma once

#include <QDialog>

#include "ediheader.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class Tuhfteilnehmer : public QDialog {
 public:
  Tuhfteilnehmer(const std::vector<std::string>& sections, QWidget* parent = nullptr);
  void Show(const EdiHeaderData& data);
  EdiHeaderData Read() const;

  QLineEdit *pcall, *ploc, *padr1, *padr2, *pclub1, *pclub2, *remail, *rname, *radr1, *radr2, *rpoco, *rcity,
      *rcoun, *mope1, *mope2, *rpower, *rtrx, *rant;
  QComboBox *psect, *pband;
  QPlainTextEdit* rremarks;
};

// Prefilled from `data`, edited modally with the caption; `data` takes what
// the dialog holds when it closes.
void EditEdiHeader(EdiHeaderData& data, const std::string& caption, char contestCode, bool replaceSectionsOf8);
