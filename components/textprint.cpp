/*
 * Prints a document on the program's shared printer once a printer is chosen, naming the job with
 * the given title.
 */
#include "textprint.h"

#include "qtuiservice.h"
#include "screentext.h"
#include "uiservice.h"

#include <QPrinter>
#include <QTextDocument>

bool PrintTextDocument(QTextDocument& document, const std::string& jobTitle) {
  if (!Ui().ChoosePrinter()) return false;
  QPrinter& printer = ApplicationPrinter();
  printer.setDocName(FromCp1252(jobTitle));
  document.print(&printer);
  return true;
}
