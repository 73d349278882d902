// The stock kinds of TqvBitBtn: captions, resource names, modal results and
// the glyphs, which are drawn here in code at first use.
#include "qvbitbtn.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// The drawings a stock kind can take. Several kinds share one, so bkOK, bkYes and bkUebernahme all
// get the same Check glyph, and bkGHTML, bkHTML and bkGKarte the same Globe.
enum class Shape {
  None, Check, BlueCheck, DoubleCheck, Cross, CloseBox, Question, Retry, Ignore, ArrowRight, ArrowLeft,
  ArrowUp, ArrowDown, Pencil, Printer, NewPage, Delete, Gear, Magnifier, Bars, Import, Export, Clock,
  Lines, Table, Matrix, Globe, Label, MoveLR, CopyPages, Play, LightYellow, LightRed, LightGreen, Star, Letters,
};

// One row of kKinds: name is the enumerator's spelling, which KindResourceName reads from its
// third character on; caption is what KindCaption returns; shape picks the DrawShape branch that
// paints the glyph.
struct KindInfo {
  const char* name;
  const char* caption;
  Shape shape;
};

// In enumeration order.
constexpr std::array<KindInfo, kqvBitBtnKindCount> kKinds = {{
    {"bkCustom", "", Shape::None},
    {"bkOK", "OK", Shape::Check},
    {"bkCancel", "Abbrechen", Shape::Cross},
    {"bkHelp", "&Hilfe", Shape::Question},
    {"bkYes", "&Ja", Shape::Check},
    {"bkNo", "&Nein", Shape::Cross},
    {"bkClose", "&Schlie\xDF" "en", Shape::CloseBox},
    {"bkAbort", "Abbruch", Shape::Cross},
    {"bkRetry", "&Wiederholen", Shape::Retry},
    {"bkIgnore", "&Ignorieren", Shape::Ignore},
    {"bkAll", "&Alles", Shape::DoubleCheck},
    {"bkWeiter", "&Weiter", Shape::ArrowRight},
    {"bkZurueck", "&Zur\xFC" "ck", Shape::ArrowLeft},
    {"bkEdit", "&Eigenschaften", Shape::Pencil},
    {"bkUebernahme", "&\xDC" "bernehmen", Shape::Check},
    {"bkDruck", "&Drucken", Shape::Printer},
    {"bkNeu", "&Neu", Shape::NewPage},
    {"bkAendern", "&\xC4" "ndern", Shape::Pencil},
    {"bkLoeschen", "&L\xF6" "schen", Shape::Delete},
    {"bkZusatz", "&Zusatz-|funktionen", Shape::Gear},
    {"bkSuche", "&erweiterte|Suche", Shape::Magnifier},
    {"bkStat", "&Statistik", Shape::Bars},
    {"bkGHelp", "&Hilfe", Shape::Question},
    {"bkGClose", "&Schlie\xDF" "en", Shape::CloseBox},
    {"bkGDruck", "&Drucken", Shape::Printer},
    {"bkGNeu", "&Neu", Shape::NewPage},
    {"bkGAendern", "&\xC4" "ndern", Shape::Pencil},
    {"bkGLoeschen", "&L\xF6" "schen", Shape::Delete},
    {"bkGSuche", "&erweiterte Suche", Shape::Magnifier},
    {"bkGEinlesen", "&Einlesen", Shape::Import},
    {"bkOption", "&Optionen", Shape::Gear},
    {"bkGOption", "&Optionen", Shape::Gear},
    {"bkGHistory", "&History", Shape::Clock},
    {"bkGAuswahlblau", "&Auswahl", Shape::BlueCheck},
    {"bkGZF", "&ZF", Shape::Letters},
    {"bkGExport", "&Export", Shape::Export},
    {"bkExport", "&Export", Shape::Export},
    {"bkGMoveLR", "&Verschieben", Shape::MoveLR},
    {"bkGCopyLR", "&Kopieren", Shape::CopyPages},
    {"bkGKopie", "&Kopie", Shape::CopyPages},
    {"bkGAmpelgelb", "Warte", Shape::LightYellow},
    {"bkGAmpelrot", "Stop", Shape::LightRed},
    {"bkGAmpelgruen", "&QSO auflisten", Shape::LightGreen},
    {"bkGListe", "&Liste", Shape::Lines},
    {"bkGTabelle", "&Tabelle", Shape::Table},
    {"bkGStatistik", "&Statistik", Shape::Bars},
    {"bkGMatrix", "&Matrix", Shape::Matrix},
    {"bkGStart", "&Start", Shape::Play},
    {"bkGDiagramm", "&Diagramm", Shape::Bars},
    {"bkGHTML", "&HTML", Shape::Globe},
    {"bkHTML", "&HTML", Shape::Globe},
    {"bkGKarte", "&Karte", Shape::Globe},
    {"bkGLabel", "&QSL-Label", Shape::Label},
    {"bkKSchliessen", "", Shape::CloseBox},
    {"bkKZurueck", "", Shape::ArrowLeft},
    {"bkKVorwaerts", "", Shape::ArrowRight},
    {"bkKAbbruch", "", Shape::Cross},
    {"bkKReset", "", Shape::Retry},
    {"bkKFAV", "", Shape::Star},
    {"bkKOption", "", Shape::Gear},
    {"bkKEditDown", "", Shape::ArrowDown},
    {"bkKEditUp", "", Shape::ArrowUp},
}};

// The shared palette of the glyphs. Each colour serves several shapes (kGreen the checks, the
// retry arrow, a bar, the import arrow, the play triangle and a lamp), so changing one recolours
// all of them.
const QColor kGreen(0x20, 0x90, 0x30);
const QColor kRed(0xC8, 0x20, 0x20);
const QColor kBlue(0x20, 0x50, 0xC0);
const QColor kDark(0x40, 0x40, 0x40);

// A shaft from `from` to `to` with a filled head at `to`. d is the unit direction (the max with
// 1.0 keeps a zero-length arrow from dividing by zero) and n its normal; the head reaches 2.5 past
// the tip and sits 3.5 back, 4 to each side. ArrowRight, (2,8) to (11,8): d = (1,0), n = (0,1),
// head at (13.5,8), (7.5,12) and (7.5,4).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
  const QPointF n(-d.y(), d.x());
  // The head is filled without an outline; the brush stays set to the colour afterwards, which the
  // caller's later drawing inherits.
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({to + d * 2.5, to - d * 3.5 + n * 4, to - d * 3.5 - n * 4}));
}

// A white sheet with its top-right corner cut off 3 units each way, outlined 1 wide in kDark; the
// pen and the white brush remain set for whatever is drawn next.
void Page(QPainter& p, QRectF r) {
  p.setPen(QPen(kDark, 1));
  p.setBrush(Qt::white);
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.drawPath(path);
}

// A lamp: an 11-unit disc in the colour, outlined in kDark, with a small highlight up and to the
// left in the colour lightened to 160 percent and no outline.
void Light(QPainter& p, const QColor& colour) {
  p.setPen(QPen(kDark, 1));
  p.setBrush(colour);
  p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  p.setBrush(colour.lighter(160));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(5, 4.5, 3.5, 3));
}

void DrawShape(QPainter& p, Shape shape) {
  p.setRenderHint(QPainter::Antialiasing);
  const QPen thick(kDark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (shape) {
    case Shape::None: break;
    case Shape::Check:
    case Shape::BlueCheck:
      // Check and BlueCheck share the polyline and differ only in colour.
      p.setPen(QPen(shape == Shape::Check ? kGreen : kBlue, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
      break;
    case Shape::DoubleCheck:
      p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(1.5, 7.5), QPointF(4, 10.5), QPointF(9, 3.5)}));
      p.drawPolyline(QPolygonF({QPointF(6.5, 10.5), QPointF(9, 13.5), QPointF(14.5, 5.5)}));
      break;
    case Shape::Cross:
      p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case Shape::CloseBox:
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xE8, 0xE8, 0xE8));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(11, 5), QPointF(5, 11));
      break;
    // A white bold '?' centred on a filled blue disc; only the pixel size and weight of the
    // painter's font are changed, so the family is whatever the painter starts with.
    case Shape::Question: {
      p.setPen(QPen(kBlue, 1));
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont font = p.font();
      font.setPixelSize(11);
      font.setBold(true);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Shape::Retry:
      p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Angles are in sixteenths of a degree: starting at the top and running 270 degrees
      // counterclockwise leaves the top-right quarter open, where the arrowhead drawn next sits.
      p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(7, 0.5), QPointF(11, 3), QPointF(7, 5.5)}));
      break;
    case Shape::Ignore:
      p.setPen(QPen(kDark, 1.8));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
      break;
    case Shape::ArrowRight: Arrow(p, QPointF(2, 8), QPointF(11, 8), kBlue); break;
    case Shape::ArrowLeft: Arrow(p, QPointF(14, 8), QPointF(5, 8), kBlue); break;
    case Shape::ArrowUp: Arrow(p, QPointF(8, 14), QPointF(8, 5), kBlue); break;
    case Shape::ArrowDown: Arrow(p, QPointF(8, 2), QPointF(8, 11), kBlue); break;
    case Shape::Pencil:
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xF0, 0xC0, 0x30));
      p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(3, 10), QPointF(11, 2), QPointF(14, 5), QPointF(6, 13)}));
      p.setBrush(kDark);
      p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(2.6, 11.6), QPointF(4.4, 13.4)}));
      break;
    case Shape::Printer:
      Page(p, QRectF(4.5, 1.5, 7, 6));
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xB0, 0xB0, 0xB0));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
    case Shape::NewPage:
      Page(p, QRectF(3.5, 1.5, 9, 13));
      p.setPen(QPen(QColor(0xE0, 0xA0, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(11, 9), QPointF(15, 13));
      p.drawLine(QPointF(15, 9), QPointF(11, 13));
      p.drawLine(QPointF(13, 8.5), QPointF(13, 13.5));
      break;
    case Shape::Delete:
      Page(p, QRectF(2.5, 1.5, 9, 13));
      p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(7, 7), QPointF(14, 14));
      p.drawLine(QPointF(14, 7), QPointF(7, 14));
      break;
    case Shape::Gear: {
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0x90, 0x90, 0x90));
      QPolygonF teeth;
      // 16 points, 22.5 degrees apart around (8,8), alternating radius 7 and 5, make 8 teeth; the
      // white disc drawn after them is the hole.
      for (int i = 0; i < 16; ++i) {
        const double angle = i * 3.14159265 / 8;
        const double radius = (i % 2 == 0) ? 7.0 : 5.0;
        teeth << QPointF(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
      }
      p.drawPolygon(teeth);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
      break;
    }
    case Shape::Magnifier:
      p.setPen(QPen(kDark, 1.6));
      p.setBrush(QColor(0xD0, 0xE8, 0xFF));
      p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
      p.setPen(QPen(kDark, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
      break;
    case Shape::Bars:
      p.setPen(QPen(kDark, 1));
      p.setBrush(kRed);
      p.drawRect(QRectF(1.5, 8.5, 3, 6));
      p.setBrush(kGreen);
      p.drawRect(QRectF(6.5, 3.5, 3, 11));
      p.setBrush(kBlue);
      p.drawRect(QRectF(11.5, 6.5, 3, 8));
      break;
    case Shape::Import:
    case Shape::Export:
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xC8, 0xC8, 0xC8));
      p.drawRect(QRectF(1.5, 10.5, 13, 4));
      // Import and Export share the tray and differ in the arrow: Import's points down into it in
      // green, Export's up out of it in blue.
      if (shape == Shape::Import)
        Arrow(p, QPointF(8, 1), QPointF(8, 7), kGreen);
      else
        Arrow(p, QPointF(8, 9), QPointF(8, 3), kBlue);
      break;
    case Shape::Clock:
      p.setPen(QPen(kDark, 1.2));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(kDark, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 8), QPointF(8, 4));
      p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
      break;
    case Shape::Lines:
      Page(p, QRectF(2.5, 1.5, 11, 13));
      p.setPen(QPen(kDark, 1));
      // Four text lines at y 5.5, 7.5, 9.5 and 11.5 on the sheet.
      for (int y = 5; y <= 12; y += 2) p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
      break;
    case Shape::Table:
    case Shape::Matrix:
      p.setPen(QPen(kDark, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      // Two inner lines each way cut the box into thirds: vertical lines at 1.5 + 13/3 ≈ 5.83 and
      // 1.5 + 26/3 ≈ 10.17, horizontal ones likewise over the height 11.
      for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(1.5 + i * 13.0 / 3, 2.5), QPointF(1.5 + i * 13.0 / 3, 13.5));
        p.drawLine(QPointF(1.5, 2.5 + i * 11.0 / 3), QPointF(14.5, 2.5 + i * 11.0 / 3));
      }
      if (shape == Shape::Matrix) {
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        // Matrix adds a blue dot in each diagonal cell, from the top-left cell to the bottom-right
        // one.
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(3.7 + i * 13.0 / 3, 4.3 + i * 11.0 / 3), 1.4, 1.4);
      }
      break;
    case Shape::Globe:
      p.setPen(QPen(kBlue, 1.2));
      p.setBrush(QColor(0xC8, 0xE0, 0xFF));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(5, 1.5, 6, 13));
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      break;
    case Shape::Label:
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xFF, 0xF0, 0xA0));
      p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(11, 4.5), QPointF(14.5, 8), QPointF(11, 11.5),
                               QPointF(1.5, 11.5)}));
      p.drawEllipse(QPointF(11, 8), 1.2, 1.2);
      break;
    case Shape::MoveLR:
      Arrow(p, QPointF(1, 5), QPointF(10, 5), kBlue);
      Arrow(p, QPointF(15, 11), QPointF(6, 11), kBlue);
      break;
    case Shape::CopyPages:
      Page(p, QRectF(1.5, 1.5, 8, 10));
      Page(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case Shape::Play:
      p.setPen(QPen(kDark, 1));
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)}));
      break;
    case Shape::LightYellow: Light(p, QColor(0xF0, 0xC8, 0x00)); break;
    case Shape::LightRed: Light(p, kRed); break;
    case Shape::LightGreen: Light(p, kGreen); break;
    case Shape::Star: {
      p.setPen(QPen(kDark, 1));
      p.setBrush(QColor(0xF0, 0xC8, 0x00));
      QPolygonF star;
      // 10 points, 36 degrees apart, alternating radius 7 and 3 and starting straight up at -90
      // degrees, make a five-pointed star; the centre at y 8.5 sets it half a unit low.
      for (int i = 0; i < 10; ++i) {
        const double angle = -3.14159265 / 2 + i * 3.14159265 / 5;
        const double radius = (i % 2 == 0) ? 7.0 : 3.0;
        star << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
      }
      p.drawPolygon(star);
      break;
    }
    // The letters "ZF" in blue, bold at 10 pixels, centred in the square.
    case Shape::Letters: {
      QFont font = p.font();
      font.setPixelSize(10);
      font.setBold(true);
      p.setFont(font);
      p.setPen(kBlue);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("ZF"));
      break;
    }
  }
}

// The disabled twin: grey, lighter, with the same shape.
QImage Greyed(const QImage& image) {
  // Converting to non-premultiplied ARGB32 first lets qGray read true colours rather than values
  // scaled down by alpha. Each pixel becomes grey 128 + gray/2, so black turns 128 and white 255;
  // kRed (200,32,32) has gray 89 and turns 172. Alpha is kept, so the shape's outline stays the
  // same.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int grey = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return out;
}

}  // namespace

// Indexes kKinds by the enumerator's value, which is why the table must stay in enumeration order;
// the caption's Windows-1252 bytes are copied unchanged.
std::string KindCaption(TqvBitBtnKind kind) { return kKinds[kind].caption; }

std::string KindResourceName(TqvBitBtnKind kind) {
  if (kind == bkCustom) return {};
  // Adding 2 skips the "bk" prefix: bkGClose gives "QVBB" + "GClose", then only bytes a to z are
  // raised, giving "QVBBGCLOSE".
  std::string name = std::string("QVBB") + (kKinds[kind].name + 2);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

// Only the twelve kinds listed carry a modal result; every other kind, bkCustom and bkClose among
// them, yields 0.
int KindModalResult(TqvBitBtnKind kind) {
  switch (kind) {
    case bkOK: return 1;
    case bkCancel: return 2;
    case bkAbort: return 3;
    case bkRetry: return 4;
    case bkIgnore: return 5;
    case bkYes: return 6;
    case bkNo: return 7;
    case bkAll: return 8;
    case bkWeiter: return 11;
    case bkZurueck: return 12;
    case bkEdit: return 13;
    case bkUebernahme: return 14;
    default: return 0;
  }
}

const QImage& GetKindGlyph(TqvBitBtnKind kind) {
  // One slot per kind, filled the first time that kind is asked for and returned by reference
  // afterwards, so the reference stays valid; the static array is created on the first call.
  // bkCustom's slot stays null.
  static std::array<QImage, kqvBitBtnKindCount> cache;
  QImage& glyph = cache[kind];
  if (glyph.isNull() && kind != bkCustom) {
    // The shape is painted alone first so that Greyed gets exactly the same 16x16 picture; the
    // inner block ends that painter before the image is read.
    QImage normal(16, 16, QImage::Format_ARGB32_Premultiplied);
    normal.fill(Qt::transparent);
    {
      QPainter painter(&normal);
      DrawShape(painter, kKinds[kind].shape);
    }
    // The strip is 32x16: the normal image at x 0 and its greyed twin at x 16.
    glyph = QImage(32, 16, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.drawImage(0, 0, normal);
    painter.drawImage(16, 0, Greyed(normal));
  }
  return glyph;
}

// Red, green and blue are each divided by three with integer division and alpha is kept:
// (255,120,30) becomes (85,40,10). A null image gives a null result.
QImage MakeDimmedPng(const QImage& image) {
  if (image.isNull()) return {};
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      line[x] = qRgba(qRed(line[x]) / 3, qGreen(line[x]) / 3, qBlue(line[x]) / 3, qAlpha(line[x]));
  }
  return out;
}
