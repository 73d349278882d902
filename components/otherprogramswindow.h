// The windows that present the maker's other amateur-radio programs: fixed
// texts with link buttons that open the programs' web pages or a mail to the
// maker. While the first window is the active one, a second window with one
// more program opens on top of it a second later, and again a second after
// each time it is closed, until the first window closes.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>
#include <vector>

class QPushButton;

class Twagprogramme : public QDialog {
  Q_OBJECT

 public:
  explicit Twagprogramme(QWidget* parent = nullptr);

  // The link buttons with their addresses, in the window's order.
  std::vector<QPushButton*> LinkButtons() const { return links_; }
  QTimer Timer;

  // Starts the timer: the window has become the active one.
  void FormActivate();
  // Stops the timer and shows the second window modally.
  void TimerTimer();

 protected:
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::vector<QPushButton*> links_;
};

class Twagprogramme2 : public QDialog {
  Q_OBJECT

 public:
  explicit Twagprogramme2(QWidget* parent = nullptr);
  std::vector<QPushButton*> LinkButtons() const { return links_; }

 private:
  std::vector<QPushButton*> links_;
};

// The address a link button opens (its web page or "mailto:" + address).
std::string LinkAddress(const QPushButton& button);
