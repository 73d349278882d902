/*
 * A push button that paints itself completely: background, a frame that follows hover, press and
 * disabled state, an optional menu-arrow part, an optional rounded look, a PNG image or a glyph
 * strip, and a caption that may span several lines. Setting a kind presets default and cancel
 * state, caption, modal result and glyph. Every click goes through Click, which handles the help
 * and close kinds, opens the attached menu, or calls OnClick and ends the enclosing dialog with
 * ModalResult. Mouse and enable events keep hover_, mouseInside_ and pressState_ current for
 * paintEvent, which records what it drew in drawn_.
 */
#include "qvbitbtn.h"

#include "helpcontext.h"
#include "buildprofile.h"
#include "qtmodal.h"
#include "screentext.h"

#include <QDialog>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <qdrawutil.h>

namespace {

constexpr int kMenuPartWithClick = 17;    // the menu part drawn beside the button
constexpr int kMenuPartWithoutClick = 12; // the layout's cut when the whole button opens the menu
constexpr int kMenuPressZone = 13;        // presses this near the right edge open the menu
// The menu arrow takes this colour while the frame is raised or sunken and is black otherwise;
// kRoundFill fills the rounded look.
const QColor kArrowFramed(0x31, 0x6A, 0xC5);
const QColor kRoundFill(0xFF, 0xDF, 0xAA);

// A '|' in a caption marks a line break only when drawing. For example, "Neu|anlegen" is drawn on
// two lines, while Caption still returns the '|'.
QString CaptionForDrawing(const QString& caption) {
  QString text = caption;
  text.replace(QLatin1Char('|'), QLatin1Char('\n'));
  return text;
}

// A glyph without its own transparency takes the colour of its bottom-left
// pixel as transparent, as the class library's bitmaps do.
QImage WithTransparency(const QImage& image) {
  if (image.isNull() || image.hasAlphaChannel()) return image;
  // Converts to ARGB32 so that pixels can be rewritten in place through scanLine.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  // Every pixel with exactly the bottom-left colour becomes fully transparent, including any such
  // pixels inside the picture.
  const QRgb transparent = out.pixel(0, out.height() - 1);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
  }
  return out;
}

}  // namespace

TqvBitBtn::TqvBitBtn(QWidget* parent) : QPushButton(parent) {
  resize(width(), 35);
  // Tracking delivers mouse moves with no button held, which the hover state needs.
  setMouseTracking(true);
  // Routes each click of the base button through Click.
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

std::string TqvBitBtn::Caption() const { return ToCp1252(text()); }

void TqvBitBtn::SetCaption(const std::string& caption) {
  setText(FromCp1252(caption));
  update();
}

void TqvBitBtn::SetCancel(bool cancel) {
  cancel_ = cancel;
  // The shortcut is created once, on the first true call; later calls only enable or disable it.
  // As a window shortcut, it fires whichever widget of the window has focus.
  if (cancel && cancelShortcut_ == nullptr) {
    // Esc anywhere in the window clicks the cancel button.
    cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(cancelShortcut_, &QShortcut::activated, this, [this] {
      // Esc does nothing while the cancel button is hidden or disabled.
      if (isVisible() && isEnabled()) Click();
    });
  }
  if (cancelShortcut_ != nullptr) cancelShortcut_->setEnabled(cancel);
}

void TqvBitBtn::SetqvKind(TqvBitBtnKind kind) {
  if (kind == qvKind()) return;
  // Kinds above bkGLabel are ignored unless the build profile allows extended kinds; the kind then
  // stays unchanged.
  if (!CurrentBuildProfile().BitBtnExtendedKinds && kind > bkGLabel) return;
  kind_ = kind;
  // bkCustom keeps the current caption, glyph and result. Any other kind overwrites them, makes OK
  // and Yes the default, and makes Cancel and No cancel. It also resets customGlyph_, so Click
  // treats help and close specially.
  if (kind != bkCustom) {
    SetDefault(kind == bkOK || kind == bkYes);
    SetCancel(kind == bkCancel || kind == bkNo);
    SetCaption(KindCaption(kind));
    ModalResult = KindModalResult(kind);
    glyph_ = GetKindGlyph(kind);
    numGlyphs_ = 2;
    customGlyph_ = false;
  }
  update();
}

void TqvBitBtn::SetGlyph(const QImage& glyph) {
  glyph_ = WithTransparency(glyph);
  // Reads the glyph as a strip of square images. A 64x16 strip gives 4 images; 80x16 would give 5
  // and falls back to 1. A width that is not a multiple of the height leaves the count unchanged.
  if (!glyph_.isNull() && glyph_.height() > 0 && glyph_.width() % glyph_.height() == 0) {
    const int count = glyph_.width() / glyph_.height();
    numGlyphs_ = count < 5 ? count : 1;
  }
  customGlyph_ = true;
  update();
}

void TqvBitBtn::SetNumGlyphs(int count) {
  // Clamps to 1..4: 0 becomes 1 and 7 becomes 4.
  numGlyphs_ = std::clamp(count, 1, 4);
  update();
}

void TqvBitBtn::SetMargin(int margin) {
  // -1 centres the content in paintEvent; any value below -1 is ignored.
  if (margin < -1) return;
  margin_ = margin;
  update();
}

void TqvBitBtn::SetImageNormal(const QImage& image) {
  imageNormal_ = image;
  imageDimmed_ = MakeDimmedPng(image);
  update();
}

// A positive value sets the width to value plus the caption width. A value of 0 or below is only
// stored.
void TqvBitBtn::SetqvautoWidth(int value) {
  autoWidth_ = value;
  if (value > 0) {
    // Uses the width measured by the last paint when there is one. Otherwise it measures with the
    // window's font, after removing '&' mnemonic markers: "&Speichern" is measured as "Speichern".
    if (captionWidth_ > 1) {
      resize(value + captionWidth_, height());
    } else {
      const QWidget* form = window();
      QString caption = text();
      caption.remove(QLatin1Char('&'));
      resize(value + form->fontMetrics().horizontalAdvance(caption), height());
    }
  }
  update();
}

int TqvBitBtn::MenuPartWidth() const {
  if (menu_ == nullptr) return 0;
  // The menu part is 17 px when the button also has OnClick, 12 px when the whole button opens the
  // menu, and 0 without a menu.
  return OnClick ? kMenuPartWithClick : kMenuPartWithoutClick;
}

void TqvBitBtn::Click() {
  // Only a pressed state (1) returns to rest; the disabled state (2) is kept.
  if (pressState_ == 1) pressState_ = 0;
  // With its own glyph, a help button shows the help context found for it, or falls through to a
  // normal click when none is found. A close button closes its top-level window unless it is that
  // window itself.
  if (kind_ == bkHelp && !customGlyph_) {
    if (const int context = InheritedHelpContext(*this); context != 0) {
      ShowHelpContext(context);
      return;
    }
  } else if (kind_ == bkClose && !customGlyph_ && window() != this) {
    window()->close();
    return;
  }
  // The menu opens below the button's left edge and the click ends there, without OnClick or
  // ModalResult. The flag is reset so that the next click is a normal one.
  if (menu_ != nullptr && (menuPartPressed_ || !OnClick)) {
    menuPartPressed_ = false;
    PopupMenu(*menu_, mapToGlobal(QPoint(0, height())));
    return;
  }
  if (OnClick) OnClick();
  // After OnClick runs, a non-zero ModalResult ends the enclosing dialog with that result; any
  // other kind of window is left alone.
  if (ModalResult != 0)
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(ModalResult);
}

void TqvBitBtn::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (pressState_ == 0) pressState_ = 1;
    if (menu_ != nullptr) {
      // With OnClick, only presses within 13 px of the right edge open the menu; for a width of
      // 100 that means x >= 87. The menu opens on the press, and the base handler is skipped, so
      // the button does not go down.
      menuPartPressed_ = !OnClick || event->position().x() >= width() - kMenuPressZone;
      if (menuPartPressed_) {
        Click();
        return;
      }
    }
  }
  QPushButton::mousePressEvent(event);
}

void TqvBitBtn::mouseReleaseEvent(QMouseEvent* event) {
  if (pressState_ == 1) pressState_ = 0;
  QPushButton::mouseReleaseEvent(event);
}

void TqvBitBtn::mouseMoveEvent(QMouseEvent* event) {
  // Hover is set only while the pointer moves inside with no button held; leaveEvent clears it.
  if (rect().contains(event->position().toPoint()) && event->buttons() == Qt::NoButton) {
    hover_ = true;
    update();
  }
  QPushButton::mouseMoveEvent(event);
}

void TqvBitBtn::enterEvent(QEnterEvent* event) {
  mouseInside_ = true;
  // A disabled button skips the enter and leave callbacks and leaves the hover flag as it is, but
  // still tracks whether the pointer is inside.
  if (isEnabled()) {
    if (OnMouseEnter) OnMouseEnter();
    hover_ = true;
  }
  update();
  QPushButton::enterEvent(event);
}

void TqvBitBtn::leaveEvent(QEvent* event) {
  mouseInside_ = false;
  if (isEnabled()) {
    if (OnMouseLeave) OnMouseLeave();
    hover_ = false;
  }
  update();
  QPushButton::leaveEvent(event);
}

void TqvBitBtn::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    // Disabling recomputes the dimmed image and marks pressState_ 2; enabling returns it to 0.
    if (!isEnabled()) {
      imageDimmed_ = MakeDimmedPng(imageNormal_);
      pressState_ = 2;
    } else {
      pressState_ = 0;
    }
    update();
  } else if (event->type() == QEvent::FontChange) {
    update();
  }
  QPushButton::changeEvent(event);
}

// Cuts the strip into numGlyphs_ equal pieces. With a 64-wide strip of 4, index 2 starts at x 32,
// and an index out of range gives piece 0.
QImage TqvBitBtn::GlyphImage(int index) const {
  if (glyph_.isNull()) return {};
  const int count = std::max(1, numGlyphs_);
  const int w = glyph_.width() / count;
  if (index >= count) index = 0;
  return glyph_.copy(index * w, 0, w, glyph_.height());
}

void TqvBitBtn::paintEvent(QPaintEvent*) {
  // Disabled takes precedence over down, and down over deactivated.
  enum { Up, Disabled, Down, Deactivated } state = Up;
  if (!isEnabled())
    state = Disabled;
  else if (isDown())
    state = Down;
  else if (deaktiviert_)
    state = Deactivated;

  // drawn_ starts empty on each paint and collects what this paint draws.
  drawn_ = DrawnState{};
  QPainter p(this);
  const QRect client = rect();

  // 1. Background.
  QColor background = palette().color(QPalette::Button);
  // Unless nichtTransparent_ is set, the background takes the parent's colour so the button blends
  // in.
  if (!nichtTransparent_ && parentWidget() != nullptr)
    background = parentWidget()->palette().color(parentWidget()->backgroundRole());
  p.fillRect(client, background);

  // 2. Frame and menu arrow.
  const bool menuWithClick = menu_ != nullptr && static_cast<bool>(OnClick);
  // A press sets wasPressed_, which keeps the frame raised afterwards; it is cleared only by a
  // paint that draws neither a raised nor a sunken frame.
  const bool raised = state != Down && state != Disabled && (mouseInside_ || wasPressed_);
  const bool sunken = state == Down;
  if (sunken) wasPressed_ = true;
  // At rest a plain outline, so that the button does not pass for a label.
  const bool flat = !raised && !sunken && !flatround_;
  auto frame = [&](const QRect& r) {
    if (raised) qDrawShadePanel(&p, r, palette(), false, 1);
    if (sunken) qDrawShadePanel(&p, r, palette(), true, 1);
    if (flat) qDrawPlainRect(&p, r, palette().color(QPalette::Mid), 1);
  };
  // With both a menu and OnClick, the main part and the 17 px menu part each get their own frame.
  if (menuWithClick) {
    frame(client.adjusted(0, 0, -kMenuPartWithClick, 0));
    frame(QRect(client.right() - kMenuPartWithClick + 1, client.top(), kMenuPartWithClick, client.height()));
  } else {
    frame(client);
  }
  if (!sunken && !raised) wasPressed_ = false;
  drawn_.frameRaised = raised;
  drawn_.frameSunken = sunken;
  drawn_.frameFlat = flat;
  if (menu_ != nullptr) {
    drawn_.menuArrow = true;
    p.setPen(raised || sunken ? kArrowFramed : QColor(Qt::black));
    const int right = client.right() + 1;
    // Draws five lines, each one 2 px shorter than the last, forming a downward triangle. It is
    // centred vertically beside a clickable button and placed near the top otherwise.
    for (int k = 0; k < 5; ++k) {
      if (menuWithClick) {
        const int y = client.center().y() - 2 + k;
        p.drawLine(right - 12 + k, y, right - 3 - k - 1, y);
      } else {
        const int y = client.top() + 6 + k;
        p.drawLine(right - 14 + k, y, right - 5 - k - 1, y);
      }
    }
  }

  // 3. Rounded look.
  QColor captionColour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  if (flatround_) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::lightGray));
    p.setBrush(kRoundFill);
    p.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 5, 5);
    p.restore();
    // The rounded look draws a disabled caption in light grey instead of the palette colour.
    if (!isEnabled()) captionColour = QColor(0xC0, 0xC0, 0xC0);
  }

  // 4. Content rectangle.
  QRect content = client;
  const bool focusedLook = hasFocus() || isDefault();
  // A focused or default button keeps a 1 px inset, and the menu part is cut off the content.
  if (focusedLook) content.adjust(1, 1, -1, -1);
  if (menu_ != nullptr) content.adjust(0, 0, -MenuPartWidth(), 0);
  const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);

  // 5. The image: a PNG image when the chosen one is set, else the glyph.
  const QImage* png = nullptr;
  // The down image wins while sunken, the over image while hovered and enabled, and the dimmed
  // image (or the normal one if there is none) when disabled or deactivated. Without PNG support
  // in the build profile, the glyph is used.
  if (sunken && !imageDown_.isNull())
    png = &imageDown_;
  else if (hover_ && isEnabled() && !imageOver_.isNull())
    png = &imageOver_;
  else if (state == Disabled || state == Deactivated)
    png = imageDimmed_.isNull() ? &imageNormal_ : &imageDimmed_;
  else
    png = &imageNormal_;
  if (png->isNull() || !CurrentBuildProfile().BitBtnPngImages) png = nullptr;
  QImage image;
  if (png != nullptr) {
    image = *png;
    drawn_.png = png;
  } else if (!glyph_.isNull()) {
    // Up and deactivated start at 0, disabled at 1 and down at 2. A pointer inside then forces 2
    // and deaktiviert_ forces 1. A kind's two-image glyph hovered therefore asks for 2 and falls
    // back to 0.
    int index = state == Up ? 0 : state == Disabled ? 1 : state == Down ? 2 : 0;
    if (mouseInside_)
      index = 2;
    else if (deaktiviert_)
      index = 1;
    if (index >= numGlyphs_) index = 0;
    image = GlyphImage(index);
    // A one-image glyph makes its disabled look itself.
    if (numGlyphs_ == 1 && state == Disabled) image = MakeDimmedPng(image).convertToFormat(QImage::Format_ARGB32);
    drawn_.glyphIndex = index;
  }

  // 6. Layout of glyph and caption.
  QFont font = this->font();
  // The default button's caption is drawn bold.
  font.setBold(isDefault());
  p.setFont(font);
  drawn_.bold = isDefault();
  const QString caption = CaptionForDrawing(text());
  drawn_.captionLines = caption.isEmpty() ? QStringList() : caption.split(QLatin1Char('\n'));
  const QSize glyphSize = image.isNull() ? QSize(0, 0) : image.size();
  const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignCenter;
  // Side-by-side layouts leave the glyph's width out of the wrapping width, which is at least 1.
  // The 1000 px height lets the caption wrap freely while it is measured.
  const int textRoom = std::max(1, horizontal ? content.width() - glyphSize.width() - 4 : content.width() - 4);
  const QSize textSize = caption.isEmpty() ? QSize(0, 0)
                                           : p.fontMetrics().boundingRect(QRect(0, 0, textRoom, 1000), flags, caption).size();
  const int spacing = (glyphSize.isEmpty() || textSize.isEmpty()) ? 0 : spacing_;
  QPoint glyphPos;
  QRect textRect;
  if (horizontal) {
    const int total = glyphSize.width() + spacing + textSize.width();
    // With margin -1 the block is centred. For content 100 wide with glyph 16, spacing 4 and text
    // 40, the total is 60 and the block starts 20 px in.
    const int start = margin_ == -1 ? content.left() + (content.width() - total) / 2 : content.left() + margin_;
    const int gx = layout_ == blGlyphLeft ? start : start + textSize.width() + spacing;
    const int tx = layout_ == blGlyphLeft ? start + glyphSize.width() + spacing : start;
    glyphPos = QPoint(gx, content.top() + (content.height() - glyphSize.height()) / 2);
    textRect = QRect(tx, content.top() + (content.height() - textSize.height()) / 2, textSize.width(), textSize.height());
  } else {
    const int total = glyphSize.height() + spacing + textSize.height();
    const int start = margin_ == -1 ? content.top() + (content.height() - total) / 2 : content.top() + margin_;
    const int gy = layout_ == blGlyphTop ? start : start + textSize.height() + spacing;
    const int ty = layout_ == blGlyphTop ? start + glyphSize.height() + spacing : start;
    glyphPos = QPoint(content.left() + (content.width() - glyphSize.width()) / 2, gy);
    textRect = QRect(content.left() + (content.width() - textSize.width()) / 2, ty, textSize.width(), textSize.height());
  }
  if (!image.isNull()) p.drawImage(glyphPos + shift, image);
  if (!caption.isEmpty()) {
    p.setPen(captionColour);
    p.drawText(textRect.translated(shift), flags, caption);
  }
  // Kept for SetqvautoWidth, which reads it when resizing.
  captionWidth_ = textSize.width();

  // 7. Focus rectangle.
  // Drawn here, not by the style: some styles show it only after a key
  // moved the focus.
  if (focusedLook && hasFocus()) {
    // A dotted frame in the caption colour, inset 3 px and kept clear of a separate menu part,
    // drawn only when the button has focus, not merely when it is the default.
    p.setPen(QPen(captionColour, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(client.adjusted(3, 3, -4 - (menuWithClick ? kMenuPartWithClick : 0), -4));
    drawn_.focusMark = true;
  }
}
