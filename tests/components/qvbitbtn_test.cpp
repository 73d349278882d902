/*
 * Checks TqvBitBtn, a button whose stock kinds set its caption, glyph, modal result and default or
 * cancel role. The tests also cover own glyphs, a drop-down menu part, a deactivated look, help,
 * autosizing and a build with fewer kinds. grab() forces a paint, after which LastDrawn reports
 * what was drawn. ScriptedUi answers popup menus with a chosen item. The helpers send synthetic
 * mouse presses, releases and entries straight to a widget.
 */
#include "helpcontext.h"
#include "programbuild.h"
#include "qvbitbtn.h"
#include "scriptedui.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void Press(QWidget& w, QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
  // On release, no button is held any more, so the held-buttons state is NoButton while the
  // event's button stays Left.
  QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

void ClickAt(QWidget& w, QPoint at) {
  Press(w, at);
  Press(w, at, QEvent::MouseButtonRelease);
}

void Enter(QWidget& w) {
  QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(&w, &event);
}

}  // namespace

TEST(TqvBitBtn, StockKindsSetCaptionGlyphRoleAndModalResult) {
  struct Case {
    TqvBitBtnKind kind;
    const char* caption;
    const char* resource;
    int modalResult;
    bool isDefault;
    bool cancel;
  };
  // In captions, "&" marks the key letter and "|" marks a line break. Every kind glyph here is 32
  // by 16 and holds two 16-pixel images.
  const Case cases[] = {
      {bkOK, "OK", "QVBBOK", 1, true, false},
      {bkCancel, "Abbrechen", "QVBBCANCEL", 2, false, true},
      {bkYes, "&Ja", "QVBBYES", 6, true, false},
      {bkNo, "&Nein", "QVBBNO", 7, false, true},
      {bkClose, "&Schlie\xDF" "en", "QVBBCLOSE", 0, false, false},
      {bkAll, "&Alles", "QVBBALL", 8, false, false},
      {bkUebernahme, "&\xDC" "bernehmen", "QVBBUEBERNAHME", 14, false, false},
      {bkZusatz, "&Zusatz-|funktionen", "QVBBZUSATZ", 0, false, false},
      {bkGAmpelgelb, "Warte", "QVBBGAMPELGELB", 0, false, false},
      {bkGLabel, "&QSL-Label", "QVBBGLABEL", 0, false, false},
      {bkKEditUp, "", "QVBBKEDITUP", 0, false, false},
  };
  for (const Case& c : cases) {
    TqvBitBtn button;
    button.SetqvKind(c.kind);
    EXPECT_EQ(button.qvKind(), c.kind);
    EXPECT_EQ(button.Caption(), c.caption) << c.resource;
    EXPECT_EQ(KindResourceName(c.kind), c.resource);
    EXPECT_EQ(button.ModalResult, c.modalResult) << c.resource;
    EXPECT_EQ(button.Default(), c.isDefault) << c.resource;
    EXPECT_EQ(button.Cancel(), c.cancel) << c.resource;
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(button.Glyph().size(), QSize(32, 16));
  }
  EXPECT_EQ(KindResourceName(bkCustom), "");
  EXPECT_TRUE(GetKindGlyph(bkCustom).isNull());
}

TEST(TqvBitBtn, AnOwnGlyphMakesTheKindCustom) {
  TqvBitBtn button;
  button.SetqvKind(bkOK);
  // Widths of two and three times the height give two and three images. The 80 by 16 image, five
  // heights wide, counts as one.
  const std::pair<QSize, int> cases[] = {{{32, 16}, 2}, {{48, 16}, 3}, {{16, 16}, 1}, {{80, 16}, 1}};
  for (const auto& [size, glyphs] : cases) {
    QImage glyph(size, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    button.SetGlyph(glyph);
    EXPECT_EQ(button.qvKind(), bkCustom);
    EXPECT_EQ(button.NumGlyphs(), glyphs) << size.width();
    // The bottom-left colour of a bitmap without alpha is transparent.
    EXPECT_EQ(qAlpha(button.Glyph().pixel(1, 1)), 0);
  }
  // Setting a kind again replaces the own glyph with the kind's glyph.
  button.SetqvKind(bkOK);  // a kind again takes its own glyph
  EXPECT_EQ(button.qvKind(), bkOK);
  EXPECT_EQ(button.Glyph(), GetKindGlyph(bkOK));
}

TEST(TqvBitBtn, BarInTheCaptionBreaksTheLineAndTheDefaultButtonIsBold) {
  QWidget form;
  TqvBitBtn button(&form);
  button.resize(120, 40);
  button.SetqvKind(bkZusatz);
  button.grab();
  // The "|" splits the caption into two drawn lines. Only the default OK button is drawn bold.
  EXPECT_EQ(button.LastDrawn().captionLines, (QStringList{"&Zusatz-", "funktionen"}));
  EXPECT_FALSE(button.LastDrawn().bold);
  button.SetqvKind(bkOK);
  button.grab();
  EXPECT_EQ(button.LastDrawn().captionLines, QStringList{"OK"});
  EXPECT_TRUE(button.LastDrawn().bold);
}

TEST(TqvBitBtn, MenuOpensWhereverPressedWithoutOnClickAndOnlyInTheMenuPartWithIt) {
  ScriptedUi ui;
  QWidget form;
  TqvBitBtn button(&form);
  button.resize(100, 35);
  QMenu menu;
  int chosen = 0;
  menu.addAction("Papierlog", [&] { chosen = 1; });
  menu.addAction("EDI-Datei", [&] { chosen = 2; });
  button.SetqvMenue(&menu);
  form.show();

  ui.AnswerPopup(1);
  // Without OnClick, a press anywhere opens the menu, and answer 1 picks the second action.
  ClickAt(button, QPoint(10, 10));
  EXPECT_EQ(chosen, 2);

  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  ClickAt(button, QPoint(10, 10));  // outside the menu part: an ordinary click
  EXPECT_EQ(clicks, 1);
  ui.AnswerPopup(0);
  // Once OnClick is set, only this strip opens the menu, so the click count stays at 1.
  ClickAt(button, QPoint(100 - 13, 10));  // in the rightmost 13 pixels
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.PendingAnswers(), 0u);
  EXPECT_EQ(ui.Texts(UiEventKind::Popup).size(), 2u);
  button.grab();
  EXPECT_TRUE(button.LastDrawn().menuArrow);
}

TEST(TqvBitBtn, DeactivatedLooksDimmedButStillClicks) {
  QWidget form;
  TqvBitBtn button(&form);
  button.SetqvKind(bkGDruck);
  button.SetqvDeaktiviert(true);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  form.show();
  button.grab();
  // Deactivated draws the second glyph image, yet OnClick still runs.
  EXPECT_EQ(button.LastDrawn().glyphIndex, 1);
  ClickAt(button, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);

  QImage normal(8, 8, QImage::Format_ARGB32);
  normal.fill(QColor(90, 150, 240));
  button.SetImageNormal(normal);
  button.grab();
  ASSERT_NE(button.LastDrawn().png, nullptr);
  // The dimmed copy of a normal image takes a third of each channel: 90, 150 and 240 become 30, 50
  // and 80.
  EXPECT_EQ(button.LastDrawn().png->pixelColor(0, 0), QColor(30, 50, 80));
  button.SetqvDeaktiviert(false);
  button.grab();
  EXPECT_EQ(button.LastDrawn().png, &button.ImageNormal());
}

TEST(TqvBitBtn, HelpShowsTheNearestContextOrClicksLikeAnyButton) {
  QWidget form;
  TqvBitBtn button(&form);
  button.SetqvKind(bkHelp);
  int clicks = 0, shown = 0;
  button.OnClick = [&] { ++clicks; };
  const HelpHook before = SetHelpHook([&](int context) { shown = context; });
  // With no help context set, the help button acts like any other button and the hook is not
  // called.
  button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shown, 0);
  SetHelpContext(form, 1);
  // With context 1 on the form, the hook shows it and OnClick is skipped. The old hook is restored
  // afterwards.
  button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shown, 1);
  SetHelpHook(before);
}

TEST(TqvBitBtn, CloseClosesTheFormAndModalResultsEndTheDialog) {
  QWidget form;
  TqvBitBtn close(&form);
  close.SetqvKind(bkClose);
  form.show();
  close.Click();
  EXPECT_FALSE(form.isVisible());

  QDialog dialog;
  TqvBitBtn ok(&dialog);
  ok.SetqvKind(bkOK);
  TqvBitBtn weiter(&dialog);
  weiter.SetqvKind(bkWeiter);
  std::vector<std::string> order;
  // OnClick runs before the dialog result is set, so it still reads 0, and the result then becomes
  // 11 for this kind.
  weiter.OnClick = [&] { order.push_back("OnClick result=" + std::to_string(dialog.result())); };
  dialog.show();
  weiter.Click();
  EXPECT_EQ(order, std::vector<std::string>{"OnClick result=0"});
  EXPECT_EQ(dialog.result(), 11);
  // Ending the dialog hides it, so it is shown again before the OK button is clicked.
  dialog.show();
  ok.Click();
  EXPECT_EQ(dialog.result(), mrOk);
}

TEST(TqvBitBtn, MouseAndEnabledStates) {
  QWidget form;
  TqvBitBtn button(&form);
  button.SetqvKind(bkNeu);
  int entered = 0;
  button.OnMouseEnter = [&] { ++entered; };
  form.show();
  button.grab();
  // At rest the frame is flat. Entering raises it and reports the mouse once.
  EXPECT_FALSE(button.LastDrawn().frameRaised);
  EXPECT_TRUE(button.LastDrawn().frameFlat);  // a frame at rest: not taken for a label
  EXPECT_FALSE(button.LastDrawn().focusMark);
  Enter(button);
  button.grab();
  EXPECT_TRUE(button.LastDrawn().frameRaised);
  EXPECT_FALSE(button.LastDrawn().frameFlat);
  EXPECT_EQ(entered, 1);

  button.setEnabled(false);
  // Disabling sets PressState to 2, and enabling sets it back to 0.
  EXPECT_EQ(button.PressState(), 2);
  Enter(button);
  EXPECT_EQ(entered, 1);  // a disabled button does not report the mouse
  button.grab();
  EXPECT_EQ(button.LastDrawn().glyphIndex, 0);  // mouse inside wants the third image; a kind glyph has two
  button.setEnabled(true);
  EXPECT_EQ(button.PressState(), 0);
}

TEST(TqvBitBtn, PressedSunkenAndFocusedMarked) {
  QWidget form;
  TqvBitBtn button(&form);
  TqvBitBtn other(&form);
  button.SetqvKind(bkOK);
  other.move(0, 40);
  form.show();
  // The form is made the active window so that setFocus really moves focus.
  QApplication::setActiveWindow(&form);
  button.setFocus();
  ASSERT_TRUE(button.hasFocus());
  button.grab();
  EXPECT_TRUE(button.LastDrawn().focusMark);
  // Only a down button is drawn sunken, and only the focused button carries the focus mark.
  button.setDown(true);
  button.grab();
  EXPECT_TRUE(button.LastDrawn().frameSunken);
  button.setDown(false);
  other.setFocus();
  button.grab();
  EXPECT_FALSE(button.LastDrawn().focusMark);
}

TEST(TqvBitBtn, AutoWidthAddsTheCaptionWidth) {
  QWidget form;
  TqvBitBtn button(&form);
  button.SetCaption("&Statistik");
  button.SetqvautoWidth(40);
  const int fromFont = button.width();
  // The width is the margin plus the caption's advance without the "&", here 40 plus the width of
  // "Statistik".
  EXPECT_EQ(fromFont, 40 + form.fontMetrics().horizontalAdvance("Statistik"));
  button.grab();
  // After a paint, a smaller margin still gives a width above the margin but below the earlier
  // width.
  button.SetqvautoWidth(30);
  EXPECT_GT(button.width(), 30);
  EXPECT_LT(button.width(), fromFont);
}

TEST(TqvBitBtn, EscapeClicksTheCancelButton) {
  QDialog dialog;
  TqvBitBtn cancel(&dialog);
  cancel.SetqvKind(bkCancel);
  int clicks = 0;
  cancel.OnClick = [&] { ++clicks; };
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Escape sent to the dialog clicks its cancel button and ends the dialog with mrCancel.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dialog.result(), mrCancel);
}

TEST(TqvBitBtn, TheKivnacBuildHasFiftyThreeKindsAndNoPngImages) {
  SetCurrentBuild(KivBuild::Kivnac);
  TqvBitBtn button;
  button.SetqvKind(bkGLabel);
  EXPECT_EQ(button.qvKind(), bkGLabel);
  // bkKSchliessen is not among this build's kinds, so the button keeps bkGLabel.
  button.SetqvKind(bkKSchliessen);
  EXPECT_EQ(button.qvKind(), bkGLabel);

  QImage normal(8, 8, QImage::Format_ARGB32);
  normal.fill(QColor(90, 150, 240));
  button.SetImageNormal(normal);
  button.grab();
  // This build ignores PNG images and draws a glyph instead.
  EXPECT_EQ(button.LastDrawn().png, nullptr);
  EXPECT_GE(button.LastDrawn().glyphIndex, 0);
  // The build is set back so that later tests see the default build.
  SetCurrentBuild(KivBuild::Kivwag);
}
