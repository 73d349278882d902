/*
 * Keeps one translator for Qt's own German texts in static state: it is loaded on first use, then
 * installed or removed on request, and the flag records whether it is installed.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool UseQtGerman(bool german) {
  static QTranslator* translator = nullptr;
  static bool installed = false;
  // Repeating the current setting changes nothing; two calls with true load and install it once.
  if (german == installed) return installed;
  if (!german) {
    QCoreApplication::removeTranslator(translator);
    installed = false;
    return false;
  }
  if (!translator) {
    translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      // A failed load frees the translator, so the next request for German tries the load again.
      delete translator;
      translator = nullptr;
      return false;
    }
  }
  installed = QCoreApplication::installTranslator(translator);
  return installed;
}
