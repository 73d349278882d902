/*
 * Builds the "ADIF-Import" dialog, which maps the tags of an ADIF file onto the log's fields. The
 * dialog reads the chosen file into file_ and hands its tags to map_. Dragging a tag from the left
 * list onto a right-list row goes through AdifFieldList's drop handling and the OnDropOnRow
 * callback to ListeRechtsLBDragDrop, then to MapField. ShowLists rebuilds both lists from map_
 * after every change and enables "Start" only while some field is mapped. The caller reads the
 * mapping and the records after the dialog closes.
 */
#include "adifimportdialog.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "messageboxes.h"
#include "screentext.h"
#include "uiservice.h"

namespace {

// Sizes the label to its text before placing it, so callers give only a position; the text is
// converted from code page 1252.
QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y) {
  auto* label = new QLabel(FromCp1252(text), parent);
  label->adjustSize();
  label->move(x, y);
  return label;
}

// Reads the whole file in binary mode, with no newline translation; a file that cannot be opened
// yields an empty string.
std::string ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Accepting the proposed action on enter and move is what lets Qt deliver the drop at all; a drag
// from any source is accepted.
void AdifFieldList::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void AdifFieldList::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void AdifFieldList::dropEvent(QDropEvent* event) {
  DropAt(event->position().toPoint());
  // The left list keeps its items itself: the map removes a mapped tag.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
}

// A drop below the last item finds no item and is ignored, as is any drop while no callback is
// set.
void AdifFieldList::DropAt(QPoint point) {
  const QListWidgetItem* item = itemAt(point);
  if (item && OnDropOnRow) OnDropOnRow(row(item));
}

// map_ is built from the exchange captions before any widget exists, so the closing ShowLists can
// fill the right list straight away.
TFormadifimport::TFormadifimport(const std::array<std::string, 3>& exchangeCaptions, QWidget* parent)
    : QDialog(parent), map_(exchangeCaptions) {
  setWindowTitle("ADIF-Import");
  QFont font("Arial");
  font.setPixelSize(12);
  setFont(font);
  resize(520, 470);

  Label2 = MakeLabel(this, "Mit dieser Funktion k\xF6nnen ADIF-Dateien anderer Logb\xFC" "cher eingelesen werden.", 8, 8);
  btndatei = new QPushButton(FromCp1252("ADIF-Datei ausw\xE4hlen"), this);
  btndatei->setGeometry(8, 32, 160, 26);
  ldatei = new QLabel(this);
  ldatei->setGeometry(176, 36, 336, 18);

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(8, 66, 504, 350);
  TabSheet1 = new QWidget;
  PageControl1->addTab(TabSheet1, "Feldzuordnung");
  Label1 = MakeLabel(TabSheet1,
                     "Ziehen Sie mit der Maus die gew\xFCnschten Eintr\xE4ge aus der linken in die rechte Liste.", 8,
                     8);
  Label1->setWordWrap(true);
  Label1->setGeometry(8, 8, 484, 32);
  MakeLabel(TabSheet1, "Felder der ADIF-Datei", 8, 44);
  MakeLabel(TabSheet1, "Felder im Log", 250, 44);
  ListeLinks = new QListWidget(TabSheet1);
  ListeLinks->setGeometry(8, 62, 234, 220);
  ListeLinks->setDragEnabled(true);
  ListeLinks->setDragDropMode(QAbstractItemView::DragOnly);
  ListeRechtsLB = new AdifFieldList(TabSheet1);
  ListeRechtsLB->setGeometry(250, 62, 234, 220);
  ListeRechtsLB->setAcceptDrops(true);
  // Item views receive drag events on their viewport, so that widget must accept drops as well.
  ListeRechtsLB->viewport()->setAcceptDrops(true);
  ListeRechtsLB->setDragDropMode(QAbstractItemView::DropOnly);
  // Connects the right list's drops to this dialog's handler, which maps the tag onto the field of
  // the dropped row.
  ListeRechtsLB->OnDropOnRow = [this](int row) { ListeRechtsLBDragDrop(row); };
  checkkeincheck = new QCheckBox(FromCp1252("keine Mode/Band-\xDC" "berpr\xFC" "fung"), TabSheet1);
  checkkeincheck->setGeometry(8, 290, 300, 20);

  btnimportstart = new QPushButton("Start", this);
  btnimportstart->setGeometry(328, 430, 88, 28);
  btnimportstart->setEnabled(false);
  BitBtn1 = new QPushButton("Abbruch", this);
  BitBtn1->setGeometry(424, 430, 88, 28);
  connect(btndatei, &QPushButton::clicked, this, [this] { btndateiClick(); });
  // "Start" and "Abbruch" only close the dialog; the caller does the import through FieldMap and
  // Records.
  connect(btnimportstart, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  ShowLists();
}

void TFormadifimport::btndateiClick() {
  FileDialogRequest request;
  request.title = "ADIF-Datei ausw\xE4hlen";
  // The filter is a description and its patterns, separated by '|', in the form the user-interface
  // service takes.
  request.filter = "ADIF-Datei (*.adi, *.adif)|*.ADI;*.ADIF";
  request.defaultExtension = "adi";
  const std::optional<std::string> chosen = Ui().ChooseOpenFile(request);
  // A cancelled choice leaves the previous file, mapping and lists unchanged.
  if (!chosen) return;
  ldatei->setText(FromCp1252(*chosen));
  // This is the error_code overload, so a path that cannot be examined does not throw and is
  // treated as missing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(*chosen, error)) {
    // Drops the previous file's records and tags, so no old mapping can be started against a
    // missing file.
    file_ = {};
    map_.SetFileTags({});
    ShowLists();
    ShowTitledNote("ADIF-Import", "", "Datei existiert nicht");
    return;
  }
  file_ = ReadAdif(ReadBytes(*chosen));
  map_.SetFileTags(file_.Tags);
  ShowLists();
}

bool TFormadifimport::MapField(const std::string& field, const std::string& tag) {
  // The lists are rebuilt only when map_ accepted the pair.
  if (!map_.Map(field, tag)) return false;
  ShowLists();
  return true;
}

void TFormadifimport::ListeRechtsLBDragDrop(int row) {
  // The tag is taken from the left list's current item; a row outside the field list, or no
  // current item, changes nothing.
  const QListWidgetItem* tag = ListeLinks->currentItem();
  if (!tag || row < 0 || row >= static_cast<int>(map_.Fields().size())) return;
  MapField(map_.Fields()[static_cast<std::size_t>(row)].Name, ToCp1252(tag->text()));
}

bool TFormadifimport::NoModeBandCheck() const { return checkkeincheck->isChecked(); }

// Both lists are filled again from map_, so a mapped tag that map_ removes from its tags also
// disappears from the left list.
void TFormadifimport::ShowLists() {
  ListeLinks->clear();
  for (const std::string& tag : map_.FileTags()) ListeLinks->addItem(FromCp1252(tag));
  ListeRechtsLB->clear();
  for (const AdifLogField& field : map_.Fields()) ListeRechtsLB->addItem(FromCp1252(AdifFieldMap::ItemText(field)));
  btnimportstart->setEnabled(map_.AnyMapped());
}
