/*
 * Builds and runs the contest-list main window. BuildForm creates the widgets and wires clicks,
 * key presses and the browser's callbacks to member handlers. FormCreate then opens the database,
 * settings, prefix and contest files and filters the list to the build's contest code, and
 * FormDestroy closes them again when the window goes. FormResize places everything whenever the
 * window resizes or shows. The list handlers load the browser's current record into the contest
 * buffer, and OpensFor uses that buffer to choose the Wag windows, the standard contest dialog or
 * nothing; after a log run, both buffers are written back.
 */
#include "mainwindowform.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "buildprofile.h"
#include "colourscheme.h"
#include "contestlist.h"
#include "contestwindows.h"
#include "databaseerror.h"
#include "datafileconfigbinding.h"
#include "datafileopen.h"
#include "datatable.h"
#include "datatablebrowse.h"
#include "formfields.h"
#include "contestconfigdialog.h"
#include "globalsettings.h"
#include "helpcontext.h"
#include "helplauncher.h"
#include "initcontestruleset.h"
#include "keystr.h"
#include "language.h"
#include "messageboxes.h"
#include "opdate.h"
#include "programdirectory.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "rebuildnotice.h"
#include "recorddoor.h"
#include "screentext.h"
#include "shellerror.h"
#include "shellopen.h"
#include "startupfiles.h"
#include "textcontrast.h"
#include "tablepool.h"
#include "otherprogramswindow.h"
#include "progresswindow.h"

// The constructor sets this to the newest window. The destructor clears it only while it still
// points at that window, so an earlier window's destruction never clears a later one.
TContestBrow* ContestBrow = nullptr;

namespace {

constexpr int kMainHelpContext = 310110018;

// FormCreate shows this in lhinweisupdate; kUpdateHint2 goes to lhinweisupdate2.
const char kUpdateHint[] =
    "Bitte pr\xFC" "fen Sie vor jedem Contest, ob eine neuere Version des Programms vorliegt: auf den "
    "Internetseiten des Herstellers oder bei seiner Software-Hotline.";
const char kUpdateHint2[] =
    "Installieren Sie bitte neue Versionen immer in ein neues leeres Verzeichnis oder tauschen Sie nur die "
    "EXE-Dateien aus.";

// What a command opens for a contest code.
enum class Opens { Nothing, Wag, Standard };

// Code 0 and the codes 'M' and 'X' open nothing. 'W' opens the Wag windows only when the build
// profile has WagModule, else nothing. Every other code opens the standard contest dialog.
// Example: 'W' in a profile without WagModule makes New create nothing and CreateContest return
// false.
Opens OpensFor(char code) {
  if (code == 0 || code == 'M' || code == 'X') return Opens::Nothing;
  if (code == 'W') return CurrentBuildProfile().WagModule ? Opens::Wag : Opens::Nothing;
  return Opens::Standard;
}

// Reads the record held in ContestDoor's buffer, which is where the handlers below take the
// contest code and RecordId from after loading the current row.
ContestRecord BufferedContest() { return ContestDoor().Load(); }

// The low byte is red, the next green and the third blue, as in a Windows COLORREF. Example:
// 0x800000 gives red 0, green 0, blue 128, and 0x0000C0 gives red 192.
QColor WindowsColour(std::uint32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A child widget does not draw its palette's Window role without auto-fill, so both steps are
// needed for the colour to show.
void Paint(QWidget& widget, std::uint32_t colour) {
  widget.setAutoFillBackground(true);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, WindowsColour(colour));
  widget.setPalette(palette);
}

void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

// Returns false and leaves the label untouched when the file is missing or Qt cannot read it as an
// image. Otherwise the label takes the picture's own size, which FormResize then places by.
bool LoadPicture(QLabel& image, const std::string& file) {
  const QString name = FromCp1252(file);
  if (!QFile::exists(name)) return false;
  QPixmap picture(name);
  if (picture.isNull()) return false;
  image.setPixmap(picture);
  image.setScaledContents(false);
  image.resize(picture.size());
  return true;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, const std::string& caption) {
  QToolButton* button = MakeSpeedButton(parent, caption);
  button->setObjectName(name);
  return button;
}

int Right(const QWidget& w) { return w.x() + w.width(); }

// The texts drawn on the window itself keep their colour where it stands
// out from the window colour, else they turn black or white.
QColor ReadableOnWindow(std::uint32_t preferred) {
  return WindowsColour(ReadableTextColour(preferred, WindowColour));
}
int Bottom(const QWidget& w) { return w.y() + w.height(); }

}  // namespace

// BuildForm must run first, because FormCreate fills and shows the widgets it creates.
TContestBrow::TContestBrow(QWidget* parent) : QWidget(parent) {
  ContestBrow = this;
  BuildForm();
  FormCreate();
}

// FormDestroy does nothing unless FormCreate got past StartDatabase.
TContestBrow::~TContestBrow() {
  FormDestroy();
  if (ContestBrow == this) ContestBrow = nullptr;
}

void TContestBrow::BuildForm() {
  setObjectName("ContestBrow");
  setWindowTitle("Contest - Modul");
  setMinimumSize(800, 600);
  resize(1024, 720);
  SetHelpContext(*this, kMainHelpContext);

  // The side strip on the left. FormResize stretches it to the full height, and its 120-pixel
  // width sets where the list panel and the bottom texts start.
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(0, 0, 120, 600);
  Paint(*Image2, 0x0000C0);
  MenueBeenden = new QLabel("    zum Hauptmen\u00FC", this);
  MenueBeenden->setObjectName("MenueBeenden");
  // A Tag that is a non-zero multiple of 100 marks a side-menu entry for the hover painting in
  // eventFilter; 800 qualifies.
  MenueBeenden->setProperty("Tag", 800);
  StyleSideMenuEntry(*MenueBeenden);
  MenueBeenden->setGeometry(0, 40, 120, 24);
  MenueBeenden->setCursor(Qt::PointingHandCursor);
  // Releases on this label reach MenueBeendenClick through eventFilter. Mouse tracking lets
  // MouseMove arrive without a pressed button.
  MenueBeenden->installEventFilter(this);
  MenueBeenden->setMouseTracking(true);

  lCopyright = new QLabel(this);
  lCopyright->setObjectName("lCopyright");
  lCopyright->setProperty("Tag", 98);
  lCopyright->setCursor(Qt::PointingHandCursor);
  lCopyright->setMouseTracking(true);
  lCopyright->installEventFilter(this);
  Image2->setMouseTracking(true);
  Image2->installEventFilter(this);

  lCall = new QLabel(this);
  lCall->setObjectName("lCall");
  lCall->setFont(QFont("Arial", 20, QFont::Bold));
  lUtils = new QLabel("KIV Office f\u00FCr", this);
  lUtils->setObjectName("lUtils");
  lUtils->setFont(QFont("Arial", 12, QFont::Bold));
  imgtitel = new QLabel(this);
  imgtitel->setObjectName("imgtitel");
  imglinks = new QLabel(this);
  imglinks->setObjectName("imglinks");
  imglinks->setGeometry(100, 135, 200, 200);
  lworked = new QLabel("\"Worked All Germany\"", this);
  lworked->setObjectName("lworked");
  lworked->setFont(QFont("Arial", 14, QFont::Bold));
  lworked->setAlignment(Qt::AlignCenter);
  lhinweisupdate = new QLabel(this);
  lhinweisupdate->setObjectName("lhinweisupdate");
  lhinweisupdate->setWordWrap(true);
  lhinweisupdate->hide();
  lhinweisupdate2 = new QLabel(this);
  lhinweisupdate2->setObjectName("lhinweisupdate2");
  lhinweisupdate2->setWordWrap(true);
  lhinweisupdate2->hide();
  btnweitere = new QPushButton(QString::fromUtf8("weitere AFU-Pogramme"), this);
  btnweitere->setObjectName("btnweitere");
  // A click takes no focus, so the keys stay with the control that had them,
  // and the window it opens hands them back there as it closes.
  btnweitere->setFocusPolicy(Qt::TabFocus);
  btnweitere->hide();

  // Tag 7 is no multiple of 100 and the frame is no QLabel, so the hover painting leaves it alone.
  panelContest = new QFrame(this);
  panelContest->setObjectName("panelContest");
  panelContest->setProperty("Tag", 7);
  panelContest->setFrameShape(QFrame::Box);
  auto* panelLayout = new QVBoxLayout(panelContest);
  panelLayout->setContentsMargins(1, 1, 1, 1);
  panelLayout->setSpacing(0);
  panelCaption = new QLabel(" Liste der Conteste", panelContest);
  Paint(*panelCaption, 0x800000);
  SetTextColour(*panelCaption, Qt::white);
  panelCaption->setFont(QFont("Arial", 10, QFont::Bold));
  panelLayout->addWidget(panelCaption);
  // Brow fills the space between the caption and the button row because it alone gets stretch
  // factor 1.
  Brow = new TqvBrow(panelContest);
  Brow->setObjectName("Brow");
  panelLayout->addWidget(Brow, 1);
  PanelUnten = new QFrame(panelContest);
  PanelUnten->setObjectName("PanelUnten");
  PanelUnten->setFixedHeight(30);
  panelLayout->addWidget(PanelUnten);

  btnNeuqz3 = SpeedButton(PanelUnten, "btnNeuqz3", "Neu");
  btnAendernQz3 = SpeedButton(PanelUnten, "btnAendernQz3", "Starten");
  btnLoeschenQz3 = SpeedButton(PanelUnten, "btnLoeschenQz3", "L\xF6schen");
  btnKonvertieren = SpeedButton(PanelUnten, "btnKonvertieren", "Konvertieren");
  btnKonvertieren->hide();
  btnKopieqz3 = SpeedButton(PanelUnten, "btnKopieqz3", "in Haupt-Log kopieren");
  btnStart = SpeedButton(PanelUnten, "btnStart", "Start [F10]");
  btnStart->hide();
  btnendeqz3 = SpeedButton(PanelUnten, "btnendeqz3", "Schlie\xDF" "en");
  btnHilfeQz3 = SpeedButton(PanelUnten, "btnHilfeQz3", "Hilfe");
  // The first four buttons sit left to right from x 4, with 6 pixels between them. A hidden one is
  // moved but does not push the next. Example: Neu at 4 and 40 wide puts Starten at 50.
  int left = 4;
  for (QToolButton* b : {btnNeuqz3, btnAendernQz3, btnLoeschenQz3, btnKonvertieren}) {
    b->adjustSize();
    b->move(left, 3);
    if (!b->isHidden()) left += b->width() + 6;
  }
  // These four are only sized here. PanelUntenResize right-aligns btnHilfeQz3, btnendeqz3 and
  // btnKopieqz3 each time PanelUnten resizes, and btnStart stays hidden where it was made.
  for (QToolButton* b : {btnKopieqz3, btnStart, btnendeqz3, btnHilfeQz3}) b->adjustSize();
  // The filter's Resize case calls PanelUntenResize, because the layout resizes this frame and
  // nothing else repositions its buttons.
  PanelUnten->installEventFilter(this);

  // A hidden row of bit-buttons that call the same handlers as the tool buttons. FormCreate keeps
  // it hidden, and PanelUntenResize keeps its width equal to the panel's.
  panelbuttonsQz4 = new QFrame(panelContest);
  panelbuttonsQz4->setObjectName("panelbuttonsQz4");
  auto* bar = new QHBoxLayout(panelbuttonsQz4);
  const std::pair<TqvBitBtnKind, std::function<void()>> twins[] = {
      {bkGHelp, [this] { btnHilfeQz3Click(); }},      {bkGNeu, [this] { btnNeuqz3Click(); }},
      {bkGClose, [this] { btnendeqz3Click(); }},      {bkGExport, [this] { btnKonvertierenClick(); }},
      {bkGLoeschen, [this] { btnLoeschenQz3Click(); }}, {bkGStart, [this] { btnAendernQz3Click(); }}};
  for (const auto& [kind, handler] : twins) {
    auto* button = new TqvBitBtn(panelbuttonsQz4);
    button->SetqvKind(kind);
    button->OnClick = handler;
    bar->addWidget(button);
  }
  panelbuttonsQz4->hide();

  connect(btnNeuqz3, &QToolButton::clicked, this, [this] { btnNeuqz3Click(); });
  connect(btnAendernQz3, &QToolButton::clicked, this, [this] { btnAendernQz3Click(); });
  connect(btnLoeschenQz3, &QToolButton::clicked, this, [this] { btnLoeschenQz3Click(); });
  connect(btnKonvertieren, &QToolButton::clicked, this, [this] { btnKonvertierenClick(); });
  connect(btnKopieqz3, &QToolButton::clicked, this, [this] { btnKopieqz3Click(); });
  connect(btnStart, &QToolButton::clicked, this, [this] { btnStartClick(); });
  connect(btnendeqz3, &QToolButton::clicked, this, [this] { btnendeqz3Click(); });
  connect(btnHilfeQz3, &QToolButton::clicked, this, [this] { btnHilfeQz3Click(); });
  connect(btnweitere, &QPushButton::clicked, this, [this] { btnweitereClick(); });
  // The browser calls these back while it draws rows, sets its header and footer, and fills and
  // applies its sort list. Enter and a double click both run the start path.
  Brow->OnBuildRow = [this](RowRec& row) { BrowBuildRow(row); };
  Brow->OnSetHeaderFooter = [this] { BrowSetHeaderFooter(); };
  Brow->OnBrowDoppelKlick = [this] { BrowBrowDoppelKlick(); };
  Brow->OnBrowEnter = [this] { BrowBrowDoppelKlick(); };
  Brow->OnInitSortList = [this] { BrowInitSortList(); };
  Brow->OnSortList2Key = [this](int index, std::string& low, std::string& high) {
    return BrowSortList2Key(index, low, high);
  };
  // Del deletes a contest as "L\xF6schen" does, with its QSO file and companion.
  Brow->OnBefore_Loesch = [this] {
    DeleteContest();
    return false;
  };
  // Key presses in the grid and the search field go through FormKeyDown first, so Return, F10 and
  // Escape act there instead of inside the controls.
  Brow->Grid->installEventFilter(this);
  Brow->SearchEdit->installEventFilter(this);
}

// The steps run in a fixed order. Widgets are hidden first so only what the profile supplies
// shows, then come the database, profile tables, settings and prefix files, then the contest files
// and the list. Each early return leaves the rest of the window unfilled.
void TContestBrow::FormCreate() {
  const BuildProfile& profile = CurrentBuildProfile();
  // 1.-2.
  InstallHelpLauncher();
  lworked->hide();
  imgtitel->hide();
  imglinks->hide();
  // 3.-5.
  ContestCode = profile.ContestCode;
  setWindowTitle(FromCp1252(profile.Caption));
  if (LoadPicture(*imgtitel, std::string(profile.TitleBitmap))) imgtitel->show();
  if (const auto name = ContestDisplayName(profile.Build, ContestCode)) {
    lworked->setText(FromCp1252("\"" + *name + "\""));
    lworked->setFont(QFont("Arial", 12, QFont::Bold));
    lworked->adjustSize();
    lworked->show();
  }
  if (const auto bitmap = ContestSideBitmap(ContestCode))
    if (LoadPicture(*imglinks, *bitmap)) imglinks->show();
  // Turned on after LoadPicture has sized the label to the picture, so any later resize stretches
  // the picture instead of cropping it.
  imglinks->setScaledContents(true);
  // For code 'W' the name and the side picture show even where no name or bitmap was found.
  if (ContestCode == 'W') {
    lworked->adjustSize();
    lworked->show();
    imglinks->show();
  }
  // 6.-8.
  Paint(*this, WindowColour);
  // Set, with its trailing slash, before StartDatabase and before any help file opens, since
  // OpenHelpFile appends file names to it directly. Example: a working directory D gives
  // D/kivcont.chm.
  ProgramDirectory = std::filesystem::current_path().string() + "/";
  // On a failed start started_ stays false, so FormDestroy closes nothing.
  if (!StartDatabase()) return;
  // From here on FormDestroy runs its closing steps, even if a later step returns early.
  started_ = true;
  // 9.-10.
  OwnCall.clear();
  lCall->clear();
  lUtils->setText(FromCp1252(PickLanguageText("f\xFCr", "FOR")));
  move(0, 0);
  // 11.-17.
  OpenStationSetup();
  // Without the profile table the program halts through HaltOnUnopenedTable and the rest of the
  // setup is skipped.
  if (!OpenProfileAtStart()) {
    HaltOnUnopenedTable();
    return;
  }
  LoadGlobalSettings();
  OpenLayoutAtStart();
  OpenPrefixFiles();
  // 18.-21.
  MenueBeenden->setText(FromCp1252(PickLanguageText("    Beenden", "    Finish")));
  btnKopieqz3->hide();
  ShowCallLabel();
  Paint(*this, WindowColour);
  // 22.-24.
  OpenContestFile();
  OpenContestExtraFile();
  RefreshRuleSet();
  // Held for the window's lifetime because the browser keeps the address passed to it by
  // ContestListFilter.
  contestTable_ = std::make_unique<DataTableBrowse>(ContestTable);
  ContestListFilter(*Brow, *contestTable_, ContestCode);
  // The companion file is opened at start as well, so that a rebuild of
  // either contest file is told before anything is stored.
  if (ContestExtraTable) UsedRecords(ContestExtraTable);
  ShowRebuildLosses();
  // 25.-27.
  for (QWidget* w : {static_cast<QWidget*>(Brow->TopBar), static_cast<QWidget*>(Brow->BottomBar),
                     static_cast<QWidget*>(PanelUnten), static_cast<QWidget*>(panelContest)})
    Paint(*w, PanelColour);
  ApplyColourScheme(*this, Image2, lCopyright);
  Brow->NoDrag = true;
  Brow->SearchEdit->setFocus();
  panelbuttonsQz4->hide();
  lCopyright->setText(FromCp1252(profile.CopyrightLine));
  lCopyright->adjustSize();
  lhinweisupdate->setText(FromCp1252(kUpdateHint));
  lhinweisupdate2->setText(FromCp1252(kUpdateHint2));
  lhinweisupdate2->adjustSize();
  btnweitere->adjustSize();
  btnweitere->show();
  lhinweisupdate->show();
  lhinweisupdate2->show();
  // 28. The first contest of all is created at once, after the window shows.
  if (ContestTable && UsedRecords(ContestTable) == 0 && ShellStatus == 0) {
    show();
    QMetaObject::invokeMethod(this, [this] { btnNeuqz3Click(); }, Qt::QueuedConnection);
  }
}

// started_ is cleared first, so a second call, or one after a failed start, does nothing.
void TContestBrow::FormDestroy() {
  if (!started_) return;
  started_ = false;
  LanguageFlag = 1;
  // The companion file closes before the contest file; the profile and the file manager go last,
  // after the settings are saved.
  CloseContestExtraFile();
  CloseContestFile();
  ClosePrefixFilesAtEnd();
  CloseSetup2File();
  SaveGlobalSettings(false);
  CloseProfileAtEnd();
  StopFileManager();
}

// Rebuilds Rules for the window's ContestCode, not for the loaded contest's code. The start path
// calls it after each load.
void TContestBrow::RefreshRuleSet() { InitContestRuleSet(Rules, ContestCode); }

// The progress window is made on the first callback only, so a start that reports no progress
// shows none.
void TContestBrow::OpenPrefixFiles() {
  std::unique_ptr<TFortschrittAusgabe> progress;
  const PrefixFilesAtStart start = OpenPrefixFilesAtStart([&](int done, int total) {
    if (!progress) {
      progress = std::make_unique<TFortschrittAusgabe>(this);
      progress->setWindowTitle(FromCp1252("Pr\xE4" "fixdatei"));
      progress->Label1->setText(FromCp1252("Die Pr\xE4" "fixdatei wird aus der L\xE4nderliste erstellt:"));
      progress->Label2->setText(QString::fromStdString(CountryListPath()));
      progress->Label3->hide();
      progress->Label4->hide();
      progress->show();
    }
    // A range of 0 to 0 would turn the bar into a busy indicator, so the top is at least 1.
    // Example: total 0 gives 0 to 1 with the bar at 0.
    progress->ProgressBar1->setRange(0, std::max(total, 1));
    progress->ProgressBar1->setValue(done);
    // The prefix build blocks the event loop, so events are processed here to let the progress
    // window repaint.
    QCoreApplication::processEvents();
  });
  // The progress window is closed and freed before any note is shown.
  if (progress) progress->close();
  progress.reset();
  if (const std::string note = PrefixStartNote(start); !note.empty()) ShowNote(note);
}

void TContestBrow::ShowCallLabel() {
  // Without an own call, the SwlNumber text is shown instead.
  lCall->setText(FromCp1252(OwnCall.empty() ? SwlNumber : OwnCall));
  lCall->adjustSize();
  // The caption before the call shows with it at once; a hidden window is
  // laid out when it shows.
  if (isVisible()) FormResize();
}

void TContestBrow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TContestBrow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TContestBrow::FormShow() { FormResize(); }

// Recomputes every position from the window and screen size. It runs on each resize and show and
// from ShowCallLabel, and it ends with PanelUntenResize because the panel's width changes with the
// window.
void TContestBrow::FormResize() {
  const int w = width();
  const int h = height();
  // Without a screen, the window's own width decides between the narrow and the wide layout.
  const int screenWidth = screen() ? screen()->geometry().width() : w;
  Image2->setGeometry(0, 0, Image2->width(), h);
  // 1.-2.
  lCall->move(w - lCall->width() - 30, lCall->y());
  lUtils->move(lCall->x() - lUtils->width() - 20, lUtils->y());
  int left = Image2->width();
  int top = 40;
  panelContest->setGeometry(left, top, w - left - 30, h - top - 30);
  imgtitel->adjustSize();
  lworked->adjustSize();
  // The screen's width is compared, not the window's, so a small window on a wide screen keeps the
  // wide layout.
  if (screenWidth <= 900) {
    // 3. Narrow screens.
    imglinks->move(imglinks->x(), 52);
    left = Right(*imglinks) + 10;
    imgtitel->move(left, 0);
    // Under the title picture, and under the own call where no picture is.
    lworked->move(left + (w - left - 30 - lworked->width()) / 2,
                  std::max({Bottom(*imgtitel), Bottom(*lCall), Bottom(*lUtils)}));
    top = Bottom(*lworked) + 30;
    panelContest->setGeometry(left, top, w - left - 30, h - top - 40);
  } else {
    // 4. Wider screens.
    imglinks->move(100, 135);
    // Example: with the 200-pixel side picture at x 100 and a window 1024 wide, the panel starts
    // at 350 and is 1024 - 350 - 90 = 584 wide. The name text is centred over it and ends at the
    // picture's top.
    left = Right(*imglinks) + 50;
    const int width = w - left - 90;
    lworked->move(left + (width - lworked->width()) / 2, imglinks->y() - lworked->height());
    top = Bottom(*lworked) + 20;
    panelContest->setGeometry(left, top, width, h - top - 40);
    imgtitel->move(left, imgtitel->y());
  }
  SetTextColour(*lworked, ReadableOnWindow(ColourYellow));
  // 5. The texts at the bottom start right of the side picture.
  const int bottomLeft = Right(*Image2) + 10;
  SetTextColour(*lhinweisupdate2, ReadableOnWindow(ColourYellow));
  // The button keeps an x already right of bottomLeft and is pushed right only when it would
  // overlap the side strip. Its bottom sits 5 pixels above the window's.
  btnweitere->move(btnweitere->x() < bottomLeft ? bottomLeft : btnweitere->x(), h - btnweitere->height() - 5);
  // The update hint takes as many lines as its width needs, below the panel.
  const int hintWidth = std::max(100, w - Right(*btnweitere) - 40);
  lhinweisupdate->setWordWrap(true);
  const int hintHeight = std::max(btnweitere->height(), lhinweisupdate->heightForWidth(hintWidth));
  lhinweisupdate->setGeometry(Right(*btnweitere) + 10, h - hintHeight - 2, hintWidth, hintHeight);
  // The copyright line wraps into the room left of the contest panel.
  const int copyrightRoom = std::max(100, panelContest->x() - bottomLeft - 10);
  // Wrapping is switched on only once the line is wider than its room, and the fixed width and
  // height stay set for later resizes.
  if (lCopyright->sizeHint().width() > copyrightRoom) {
    lCopyright->setWordWrap(true);
    lCopyright->setFixedWidth(copyrightRoom);
    lCopyright->setFixedHeight(lCopyright->heightForWidth(copyrightRoom));
  }
  lCopyright->move(lCopyright->x() < bottomLeft ? bottomLeft : lCopyright->x(),
                   btnweitere->y() - lCopyright->height() - 10);
  lhinweisupdate2->move(Right(*lCopyright) + 30, lhinweisupdate->y() - lhinweisupdate2->height() - 10);
  if (Right(*lhinweisupdate2) >= panelContest->x()) {
    // Wrapped into the room left of the contest panel, above the copyright.
    const int room = std::max(100, panelContest->x() - bottomLeft - 10);
    lhinweisupdate2->setFixedWidth(room);
    lhinweisupdate2->setFixedHeight(lhinweisupdate2->heightForWidth(room));
    lhinweisupdate2->move(bottomLeft, lCopyright->y() - lhinweisupdate2->height() - 4);
  }
  // 6.-8.
  const bool emptyCall = lCall->text().isEmpty();
  if (emptyCall) lCall->setText("DL0XXX");
  lCall->adjustSize();
  const int middle = imgtitel->y() + imgtitel->height() / 2;
  lUtils->move(lUtils->x(), middle - lUtils->height() / 2);
  lCall->move(Right(*imgtitel) + (w - Right(*imgtitel) - lCall->width()) / 2, middle - lCall->height() / 2);
  lUtils->move(lCall->x() - lUtils->width() - 20, lUtils->y());
  // When title, caption and call do not fit the screen width, they are packed leftwards so the
  // call ends 50 pixels before the screen's right edge.
  if (Right(*imgtitel) + lUtils->width() + lCall->width() + 50 > screenWidth) {
    imgtitel->move(screenWidth - 50 - lCall->width() - 10 - lUtils->width() - 10 - imgtitel->width(), imgtitel->y());
    lUtils->move(Right(*imgtitel) + 10, lUtils->y());
    lCall->move(Right(*lUtils) + 10, lCall->y());
  }
  // On wide screens the caption and call always follow the title picture, which overrides the
  // centring above.
  if (screenWidth > 900) {
    lUtils->move(Right(*imgtitel) + 30, lUtils->y());
    lCall->move(Right(*lUtils) + 20, lCall->y());
  }
  // The call and its caption stay whole inside the window, also beside a
  // title picture lower than the call's font.
  for (QLabel* label : {lUtils, lCall})
    label->move(std::clamp(label->x(), 0, std::max(0, w - label->width())), std::max(0, label->y()));
  if (emptyCall) lCall->clear();
  SetTextColour(*lCall, ReadableOnWindow(ColourWhite));
  // The caption shows only beside a real call or SWL number.
  lUtils->setVisible(!lCall->text().isEmpty());
  // 9.
  lCopyright->show();
  PanelUntenResize();
}

// btnHilfeQz3 ends 4 pixels from the right edge, and btnendeqz3 and btnKopieqz3 follow leftwards 6
// pixels apart. Example: in a panel 600 wide, a button 50 wide lands at 546.
void TContestBrow::PanelUntenResize() {
  const int w = PanelUnten->width();
  btnHilfeQz3->move(w - btnHilfeQz3->width() - 4, 3);
  btnendeqz3->move(btnHilfeQz3->x() - btnendeqz3->width() - 6, 3);
  btnKopieqz3->move(btnendeqz3->x() - btnKopieqz3->width() - 6, 3);
  panelbuttonsQz4->resize(w, panelbuttonsQz4->height());
}

// Returns true only for key presses in the grid or search field that FormKeyDown handled. Every
// other event goes on to the base filter and its target.
bool TContestBrow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == Brow->Grid || watched == Brow->SearchEdit)
        return FormKeyDown(static_cast<QKeyEvent*>(event)->key());
      break;
    case QEvent::MouseButtonRelease:
      if (watched == MenueBeenden) MenueBeendenClick();
      if (watched == lCopyright) lCopyrightClick();
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (watched == lCopyright) {
        QFont font = lCopyright->font();
        font.setUnderline(true);
        lCopyright->setFont(font);
      } else if (watched == Image2) {
        QFont font = lCopyright->font();
        font.setUnderline(false);
        lCopyright->setFont(font);
      }
      // The hover look of the side-menu labels.
      if (auto* label = qobject_cast<QLabel*>(watched); label && label->property("Tag").toInt() != 98) {
        for (QLabel* other : findChildren<QLabel*>()) {
          const int tag = other->property("Tag").toInt();
          if (other != label && tag % 100 == 0 && tag != 0) other->setAutoFillBackground(false);
        }
        const int tag = label->property("Tag").toInt();
        if (tag % 100 == 0 && tag != 0) Paint(*label, 0x0000FF);
      }
      break;
    case QEvent::Resize:
      if (watched == PanelUnten) PanelUntenResize();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TContestBrow::keyPressEvent(QKeyEvent* event) {
  // Keys that FormKeyDown does not take go to the normal QWidget handling.
  if (!FormKeyDown(event->key())) QWidget::keyPressEvent(event);
}

// Return, Enter and F10 run the start path. Escape asks before closing and counts as handled even
// when the answer is no.
bool TContestBrow::FormKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F10) {
    btnAendernQz3Click();
    return true;
  }
  if (key == Qt::Key_Escape) {
    if (AskYesNoText("Programm beenden?")) close();
    return true;
  }
  return false;
}

// Opens the browser on the name key with both bounds equal to the one-character contest code, so
// only that code's contests are listed. The table is then put on its last record by that key, and
// the browser goes to that record's key, which starts the list at its end.
void ContestListFilter(TqvBrow& browser, BrowseTable& contests, char contestCode) {
  const std::string code(1, contestCode);
  browser.Open(&contests, kContestNameKey, 0, 0, code, code);
  LastRecord(ContestTable, kContestNameKey);
  browser.GotoKey(BuildKey(ContestTable, kContestNameKey), 0);
}

void TContestBrow::BrowBuildRow(RowRec& row) {
  const auto contest = Brow->RowRecordAs<ContestRecord>();
  // Makes sure a first column exists before the whole row text is written into it.
  row.Text.resize(std::max<std::size_t>(row.Text.size(), 1));
  row.Text[0] = BuildContestListRow(contest, Brow->GetKeyNr());
}

void TContestBrow::BrowSetHeaderFooter() {
  const ContestListHeader texts = SetContestListHeader(Brow->GetKeyNr());
  Brow->SetHeaderFooterText(texts.Header, texts.Footer, {}, {});
}

void TContestBrow::BrowInitSortList() {
  Brow->ClearSortList();
  for (const std::string& entry : InitContestListSorts()) Brow->AddSortListEntry(entry);
}

// Passes ContestCode along so every sort order keeps to the same contest code's range.
int TContestBrow::BrowSortList2Key(int index, std::string& lowKey, std::string& highKey) {
  return ContestListKeyRange(index, ContestCode, lowKey, highKey);
}

// Mode and afterLog pass straight to EditStdContest. The binding is committed whether or not the
// dialog stored anything.
bool TContestBrow::EditContest(std::uint8_t mode, bool afterLog) {
  DataFileConfigBinding binding(Rules, ContestCode, CurrentBuildProfile().RuleData);
  const bool stored = EditStdContest(binding, mode, afterLog, ContestCode);
  // The list and the log go on from the records as the dialog left them.
  binding.Commit();
  return stored;
}

// Goes to the key of ContestTable's current record in the browser's current sort order, with ref
// picking the record. Does nothing while the table is not open.
void TContestBrow::PositionOnBuffer(std::int32_t ref) {
  if (!ContestTable) return;
  Brow->GotoKey(BuildKey(ContestTable, Brow->GetKeyNr()), ref);
}

// Runs a second dialog in mode 1 with afterLog set. It is chosen by the buffered contest's code
// rather than the window's ContestCode.
void TContestBrow::AfterLogDialog() {
  switch (OpensFor(BufferedContest().ContestCode)) {
    case Opens::Wag:
      InstalledContestWindows().EditWagContest(1, true);
      break;
    case Opens::Standard:
      EditContest(1, true);
      break;
    case Opens::Nothing:
      break;
  }
}

void TContestBrow::btnNeuqz3Click() {
  // Nothing happens while the door is closed. The buffer's start date is set to today before the
  // dialog, so a new contest begins with it.
  if (!ContestDoor().IsOpen()) return;
  ContestDoor().Change([](ContestRecord& contest) { contest.DateFrom = CurrentDate(); });
  ShowTitledNote("Contest", PickLanguageText("Versionspr\xFC" "fung", "Version"),
                 PickLanguageText("Bitte pr\xFC" "fen Sie vor dem Contest auf den Internetseiten des Herstellers, ob "
                                  "Sie die neueste Version des Programms verwenden.",
                                  "Before the contest, please check on the maker's web pages whether you use the "
                                  "newest version of the program."));
  // After a stored contest the log starts at once and the call label is refreshed. Every build
  // except KivBuild::Kivnac then follows with the after-log dialog.
  if (!CreateContest()) return;
  btnStartClick();
  ShowCallLabel();
  if (CurrentBuild() != KivBuild::Kivnac) AfterLogDialog();
}

bool TContestBrow::CreateContest() {
  bool ok = false;
  switch (OpensFor(ContestCode)) {
    case Opens::Wag:
      ok = InstalledContestWindows().EditWagContest(0, false);
      break;
    case Opens::Standard:
      ok = EditContest(0, false);
      break;
    case Opens::Nothing:
      break;
  }
  // A stored contest is highlighted by its own record; otherwise the list
  // stays where it was.
  std::int32_t ref = Brow->GetCurrentRef();
  if (ok) {
    const std::int32_t id = BufferedContest().RecordId;
    FindRecord(ContestTable, kContestIdKey, LongToKeyStr(id));
    if (ShellStatus == 0) ref = CurrentRef(ContestTable);
  }
  PositionOnBuffer(ref);
  ShowRebuildLosses();
  return ok;
}

void TContestBrow::btnAendernQz3Click() {
  // Only a ready browser whose LastFilledRow is 0 counts as an empty list; a browser that is not
  // ready falls through to LoadCurrentRecord.
  if (Brow->IsReady() && Brow->Engine()->LastFilledRow() == 0) {
    ShowNote(PickLanguageText("Die Liste enth\xE4lt keinen Contest, der gestartet werden kann. Mit \"Neu\" legen "
                              "Sie einen an.",
                              "The list holds no contest to start. \"Neu\" creates one."));
    return;
  }
  // The companion record and the rule set are brought in line with the loaded contest before its
  // dialog opens.
  if (!Brow->LoadCurrentRecord()) return;
  EnsureContestExtraRecord();
  RefreshRuleSet();
  bool ok = false;
  switch (OpensFor(BufferedContest().ContestCode)) {
    case Opens::Wag:
      ok = InstalledContestWindows().EditWagContest(1, false);
      break;
    case Opens::Standard:
      ok = EditContest(1, false);
      break;
    case Opens::Nothing:
      break;
  }
  // The list is placed again whether or not the dialog stored. Only a stored dialog goes on to the
  // log and the after-log dialog.
  PositionOnBuffer(Brow->GetCurrentRef());
  ShowCallLabel();
  if (!ok) return;
  btnStartClick();
  AfterLogDialog();
}

void TContestBrow::BrowBrowDoppelKlick() {
  if (!Brow->LoadCurrentRecord()) return;
  EnsureContestExtraRecord();
  btnAendernQz3Click();
}

// The current row is loaded first, so the log runs for the selected contest and not for whatever
// the buffer held.
void TContestBrow::btnStartClick() {
  if (!Brow->LoadCurrentRecord()) return;
  EnsureContestExtraRecord();
  const ContestRecord contest = BufferedContest();
  switch (OpensFor(contest.ContestCode)) {
    case Opens::Wag:
      InstalledContestWindows().RunWagLog(this, contest.RecordId, static_cast<char>(contest.WagCategory));
      break;
    case Opens::Standard:
      InstalledContestWindows().RunStdContestLog(this, contest.RecordId, Rules);
      break;
    // Nothing run means nothing written back.
    case Opens::Nothing:
      return;
  }
  // The log window has updated both buffers (totals, column widths).
  ModifyRecord(ContestTable);
  ModifyRecord(ContestExtraTable);
  ShowRebuildLosses();
}

void TContestBrow::btnLoeschenQz3Click() { DeleteContest(); }

void TContestBrow::DeleteContest() {
  if (!Brow->LoadCurrentRecord()) return;
  EnsureContestExtraRecord();
  // The contest named in the question is the one deleted, and the list is
  // placed by its key, whatever runs while the question is open.
  const ContestRecord contest = BufferedContest();
  const ZKRKeyStr key = BuildKey(ContestTable, Brow->GetKeyNr());
  if (!AskYesNo("Contest", "Sicherheitsabfrage", "Eintrag " + contest.ContestName + " l\xF6schen?", false)) return;
  const DeleteOutcome outcome = DeleteContestData(contest.RecordId);
  // A failed delete is reported, and the list is still placed by the saved key with ref 0.
  if (outcome != DeleteOutcome::Deleted) ShowErrorNote(DeleteFailureText(outcome));
  Brow->GotoKey(key, 0);
  ShowRebuildLosses();
}

void TContestBrow::btnKonvertierenClick() {
  if (!Brow->LoadCurrentRecord()) return;
  EnsureContestExtraRecord();
  // Taken before the question; the conversion runs on this id.
  const std::int32_t contestId = BufferedContest().RecordId;
  if (!AskYesNoText(PickLanguageText(
          "QUELD99-Contest in KIV Office-Contest konvertieren? (Diese Funktion ist bei QUELD SAT (QUELD2000) nicht "
          "notwendig und darf auch nicht bei Kontesten angewendet werden, die bereits mit KIV Office erstellt "
          "wurden!",
          "Convert QUELD99-Contest to KIV Office-Contest?")))
    return;
  const ConvertOutcome outcome = ConvertContestLog(contestId);
  if (outcome == ConvertOutcome::Converted)
    ShowOutputNote("Contest", PickLanguageText("Konvertierung erfolgreich!", "Conversion ok !"));
  else
    ShowErrorNote(ConvertFailureText(outcome));
  ShowRebuildLosses();
}

void TContestBrow::btnHilfeQz3Click() { ShowHelpContext(1); }

void TContestBrow::btnendeqz3Click() { close(); }

void TContestBrow::MenueBeendenClick() { close(); }

void TContestBrow::btnweitereClick() {
  // The window lives on the stack, so ShowModal must return before the handler ends and the window
  // is destroyed.
  Twagprogramme window(this);
  ShowModal(window);
}

void TContestBrow::lCopyrightClick() { OpenMakerPage(); }
