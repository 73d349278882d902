/*
 * Builds the EDI header dialog and moves EdiHeaderData in and out of it. The constructor lays out
 * four bold groups of plain edits, with editable lists for section and band. Show fills the
 * widgets from the data and Read collects them back, converting between Windows-1252 and QString
 * each way. EditEdiHeader runs these in that order and copies the result back whether or not the
 * dialog was accepted.
 */
#include "ediheaderdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qtmodal.h"
#include "screentext.h"

namespace {

// The title font is made bold here; Edit sets each edit's bold explicitly to false, so the edits
// stay plain inside the bold box.
QGroupBox* Group(const char* title, QFormLayout*& form) {
  auto* box = new QGroupBox(FromCp1252(title));
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  // The form comes back through the reference, so the caller adds its rows to the newest group.
  form = new QFormLayout(box);
  return box;
}

QLineEdit* Edit(QFormLayout* form, const char* label, QWidget* owner) {
  auto* edit = new QLineEdit(owner);
  QFont plain = edit->font();
  plain.setBold(false);
  edit->setFont(plain);
  form->addRow(FromCp1252(label), edit);
  return edit;
}

// An editable list shows a text of its items as its current item, so that
// the opened list highlights it and Return keeps it; any other text stays as
// typed, with no item current.
void SetText(QComboBox* box, const std::string& text) {
  const QString shown = FromCp1252(text);
  const int item = box->findText(shown);
  // findText gives -1 for a text not in the list; setCurrentIndex(-1) then clears the current item
  // before the typed text is set.
  box->setCurrentIndex(item);
  if (item < 0) box->setEditText(shown);
}

}  // namespace

Tuhfteilnehmer::Tuhfteilnehmer(const std::vector<std::string>& sections, QWidget* parent) : QDialog(parent) {
  setWindowTitle("VHF/UHF-Contest");
  resize(549, 517);
  QFont font("Arial");
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  // One form pointer is reused: each Group call points it at the new group's layout, so the Edit
  // calls after it land in that group.
  QFormLayout* form = nullptr;
  QGroupBox* station = Group("Teilnehmer", form);
  pcall = Edit(form, "Call", this);
  ploc = Edit(form, "Locator", this);
  padr1 = Edit(form, "Adresszeile 1", this);
  padr2 = Edit(form, "Adresszeile 2", this);
  psect = new QComboBox(this);
  psect->setEditable(true);
  for (const std::string& s : sections) psect->addItem(FromCp1252(s));
  form->addRow("Wertungs- gruppe:", psect);
  pband = new QComboBox(this);
  pband->setEditable(true);
  for (const std::string& b : EdiBandItems()) pband->addItem(FromCp1252(b));
  form->addRow("Band", pband);
  pclub1 = Edit(form, "Club", this);
  pclub2 = Edit(form, "DOK", this);
  remail = Edit(form, "EMail", this);
  columns->addWidget(station);

  QGroupBox* responsible = Group("zust\xE4ndiger Funkamateur", form);
  rname = Edit(form, "Name", this);
  radr1 = Edit(form, "Adresszeile 1", this);
  radr2 = Edit(form, "Adresszeile 2", this);
  rpoco = Edit(form, "PLZ", this);
  rcity = Edit(form, "Stadt", this);
  rcoun = Edit(form, "Land", this);
  columns->addWidget(responsible);

  QGroupBox* multi = Group("Mehrmann", form);
  mope1 = Edit(form, "Teilnehmer (Rufzeichen mit ; trennen)", this);
  // This line has no label; together with mope1 it holds Operators1 and Operators2.
  mope2 = Edit(form, "", this);
  layout->addWidget(multi);

  QGroupBox* gear = Group("Station", form);
  rpower = Edit(form, "Power", this);
  rtrx = Edit(form, "TRX", this);
  rant = Edit(form, "Ant.", this);
  rremarks = new QPlainTextEdit(this);
  form->addRow(FromCp1252("Bemerkungen, Ausr\xFCstung"), rremarks);
  layout->addWidget(gear);

  layout->addWidget(new QCheckBox(FromCp1252("Adresse als eigene Standardadresse speichern"), this));
  auto* ok = new QPushButton("OK", this);
  // OK only accepts. EditEdiHeader reads the fields however ShowModal ended.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok);
}

void Tuhfteilnehmer::Show(const EdiHeaderData& d) {
  // Pairs each line edit with its field so that one loop fills them all; the two lists and the
  // remarks are handled below.
  const std::pair<QLineEdit*, const std::string*> edits[] = {
      {pcall, &d.Call},       {ploc, &d.Locator},       {padr1, &d.Address1},
      {padr2, &d.Address2},   {pclub1, &d.Club},        {pclub2, &d.ClubDok},
      {remail, &d.Email},     {rname, &d.ResponsibleName}, {radr1, &d.ResponsibleAddress1},
      {radr2, &d.ResponsibleAddress2}, {rpoco, &d.PostCode}, {rcity, &d.City},
      {rcoun, &d.Country},    {mope1, &d.Operators1},   {mope2, &d.Operators2},
      {rpower, &d.Power},     {rtrx, &d.Transceiver},   {rant, &d.Antenna}};
  for (const auto& [edit, text] : edits) edit->setText(FromCp1252(*text));
  SetText(psect, d.Section);
  SetText(pband, d.Band);
  std::string remarks;
  // Each remark line is followed by a newline, and the last one is dropped so that Read's split
  // returns the same lines. Example: {"a","b"} becomes "a\nb".
  for (const std::string& line : d.Remarks) remarks += line + "\n";
  if (!remarks.empty()) remarks.pop_back();
  rremarks->setPlainText(FromCp1252(remarks));
}

EdiHeaderData Tuhfteilnehmer::Read() const {
  auto text = [](const QLineEdit* e) { return ToCp1252(e->text()); };
  EdiHeaderData d;
  d.Call = text(pcall);
  d.Locator = text(ploc);
  d.Address1 = text(padr1);
  d.Address2 = text(padr2);
  // On an editable list, currentText is the edit text, so a value typed outside the list is kept.
  d.Section = ToCp1252(psect->currentText());
  d.Band = ToCp1252(pband->currentText());
  d.Club = text(pclub1);
  d.ClubDok = text(pclub2);
  d.Email = text(remail);
  d.ResponsibleName = text(rname);
  d.ResponsibleAddress1 = text(radr1);
  d.ResponsibleAddress2 = text(radr2);
  d.PostCode = text(rpoco);
  d.City = text(rcity);
  d.Country = text(rcoun);
  d.Operators1 = text(mope1);
  d.Operators2 = text(mope2);
  d.Power = text(rpower);
  d.Transceiver = text(rtrx);
  d.Antenna = text(rant);
  const QString remarks = rremarks->toPlainText();
  // An empty memo gives no remark lines rather than one empty line, matching Show, which writes
  // nothing for no remarks.
  if (!remarks.isEmpty())
    for (const QString& line : remarks.split('\n')) d.Remarks.push_back(ToCp1252(line));
  return d;
}

void EditEdiHeader(EdiHeaderData& data, const std::string& caption, char contestCode, bool replaceSectionsOf8) {
  // The section items depend on the contest code and the flag; the dialog lives on the stack and
  // has no parent.
  Tuhfteilnehmer dialog(EdiSectionItems(contestCode, replaceSectionsOf8));
  dialog.setWindowTitle(FromCp1252(caption));
  dialog.Show(data);
  ShowModal(dialog);
  data = dialog.Read();
}
