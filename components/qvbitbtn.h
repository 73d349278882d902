// TqvBitBtn: the push button that draws itself: a glyph bitmap or PNG
// images, a caption that may span two lines ('|' breaks it), a raised frame
// under the mouse and a sunken one while pressed, an optional drop-down
// menu part, a rounded look and a deactivated look that still clicks. At rest
// it has a plain outline, and with the focus a dotted rectangle inside.
// One property, qvKind, sets caption, glyph, default/cancel role and modal
// result for the 62 stock kinds.
#pragma once

#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

class QMenu;
class QShortcut;

enum TqvBitBtnKind : std::uint8_t {
  bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore,
  bkAll, bkWeiter, bkZurueck, bkEdit, bkUebernahme, bkDruck, bkNeu, bkAendern, bkLoeschen, bkZusatz,
  bkSuche, bkStat, bkGHelp, bkGClose, bkGDruck, bkGNeu, bkGAendern, bkGLoeschen, bkGSuche, bkGEinlesen,
  bkOption, bkGOption, bkGHistory, bkGAuswahlblau, bkGZF, bkGExport, bkExport, bkGMoveLR, bkGCopyLR, bkGKopie,
  bkGAmpelgelb, bkGAmpelrot, bkGAmpelgruen, bkGListe, bkGTabelle, bkGStatistik, bkGMatrix, bkGStart,
  bkGDiagramm, bkGHTML, bkHTML, bkGKarte, bkGLabel, bkKSchliessen, bkKZurueck, bkKVorwaerts, bkKAbbruch,
  bkKReset, bkKFAV, bkKOption, bkKEditDown, bkKEditUp,
};
constexpr int kqvBitBtnKindCount = bkKEditUp + 1;

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonStyle : std::uint8_t { bsAutoDetect, bsWin31, bsNew };

// The kind's caption (Windows-1252; '&' marks the mnemonic, '|' a line break).
std::string KindCaption(TqvBitBtnKind kind);
// The kind's resource name: "QVBB" and the kind's name without "bk" in upper
// case; empty for bkCustom.
std::string KindResourceName(TqvBitBtnKind kind);
int KindModalResult(TqvBitBtnKind kind);
// The kind's glyph: two 16x16 images side by side, normal and disabled;
// drawn at first use and kept. A null image for bkCustom.
const QImage& GetKindGlyph(TqvBitBtnKind kind);
// A darker copy of an image: every colour sample a third of its value.
QImage MakeDimmedPng(const QImage& image);

class TqvBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TqvBitBtn(QWidget* parent = nullptr);

  // Events; whether OnClick is assigned changes what a press on a button
  // with a menu does.
  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  int ModalResult = 0;

  TqvBitBtnKind qvKind() const { return customGlyph_ ? bkCustom : kind_; }
  void SetqvKind(TqvBitBtnKind kind);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel);
  bool Default() const { return isDefault(); }
  void SetDefault(bool isDefaultButton) { setDefault(isDefaultButton); }

  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& glyph);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int count);
  int qvautoWidth() const { return autoWidth_; }
  void SetqvautoWidth(int value);
  bool qvDeaktiviert() const { return deaktiviert_; }
  void SetqvDeaktiviert(bool value) { deaktiviert_ = value; update(); }
  bool qvnichtTransparent() const { return nichtTransparent_; }
  void SetqvnichtTransparent(bool value) { nichtTransparent_ = value; update(); }
  bool qvFlatround() const { return flatround_; }
  void SetqvFlatround(bool value) { flatround_ = value; update(); }
  QMenu* qvMenue() const { return menu_; }
  void SetqvMenue(QMenu* menu) { menu_ = menu; update(); }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout) { layout_ = layout; update(); }
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing) { spacing_ = spacing; update(); }
  TButtonStyle Style() const { return style_; }
  void SetStyle(TButtonStyle style) { style_ = style; update(); }
  const QImage& ImageNormal() const { return imageNormal_; }
  void SetImageNormal(const QImage& image);
  const QImage& ImageDown() const { return imageDown_; }
  void SetImageDown(const QImage& image) { imageDown_ = image; update(); }
  const QImage& ImageOver() const { return imageOver_; }
  void SetImageOver(const QImage& image) { imageOver_ = image; update(); }

  // The button's click: help, close, the menu, or OnClick and the modal result.
  void Click();

  // What the last drawing chose, for tests and for qvautoWidth.
  struct DrawnState {
    bool frameRaised = false;
    bool frameSunken = false;
    bool frameFlat = false;   // the plain outline at rest
    bool focusMark = false;   // the dotted focus rectangle
    bool menuArrow = false;
    int glyphIndex = -1;       // the glyph image drawn, -1 for none or a PNG image
    const QImage* png = nullptr;  // the PNG image drawn, nullptr for none
    QStringList captionLines;  // the caption's lines as drawn (mnemonic '&' kept)
    bool bold = false;
  };
  const DrawnState& LastDrawn() const { return drawn_; }
  int PressState() const { return pressState_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The width the layout leaves out on the right for the menu part.
  int MenuPartWidth() const;
  QImage GlyphImage(int index) const;

  TqvBitBtnKind kind_ = bkCustom;
  QImage glyph_;
  int numGlyphs_ = 1;
  bool customGlyph_ = false;
  bool cancel_ = false;
  QShortcut* cancelShortcut_ = nullptr;
  int pressState_ = 0;  // 0 idle, 1 left button held, 2 disabled
  TButtonStyle style_ = bsAutoDetect;
  TButtonLayout layout_ = blGlyphLeft;
  int spacing_ = 4;
  int margin_ = -1;
  int autoWidth_ = 0;
  bool deaktiviert_ = false;
  bool nichtTransparent_ = false;
  bool flatround_ = false;
  QMenu* menu_ = nullptr;
  bool mouseInside_ = false;
  bool menuPartPressed_ = false;
  bool wasPressed_ = false;
  bool hover_ = false;
  int captionWidth_ = 0;
  QImage imageNormal_;
  QImage imageDown_;
  QImage imageOver_;
  QImage imageDimmed_;
  DrawnState drawn_;
};
