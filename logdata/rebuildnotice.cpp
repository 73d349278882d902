/*
 * Builds the message for each rebuild that lost records and shows it in an error box, one box for
 * each loss that TakeRebuildLosses hands over. PickLanguageText chooses between the German and the
 * English text. The message names the data file by its bare name and the log file by its full
 * path.
 */
#include "rebuildnotice.h"

#include "language.h"
#include "messageboxes.h"
#include "programdirectory.h"

std::string RebuildLossText(const RebuildLoss& loss) {
  const std::size_t slash = loss.Name.find_last_of("/\\");
  const std::string file = (slash == std::string::npos ? loss.Name : loss.Name.substr(slash + 1)) + ".DAT";
  // A name without a folder gets ProgramDirectory put in front of its log; a name with a folder is
  // used as it stands. For example, "LOGS/QSO" gives the file QSO.DAT and the log LOGS/QSO.MSG.
  const std::string log = (slash == std::string::npos ? ProgramDirectory : std::string()) + loss.Name + ".MSG";
  const std::string count = std::to_string(loss.Records);
  // Only exactly one record takes the singular wording, so zero lost records reads "0 records
  // were".
  const bool one = loss.Records == 1;
  return PickLanguageText("Die Datei " + file + " war besch\xE4" "digt und wurde neu aufgebaut. Dabei " +
                              (one ? "ging 1 Datensatz" : "gingen " + count + " Datens\xE4tze") +
                              " verloren. Was von " + (one ? "ihm" : "ihnen") + " erhalten ist, steht in der Datei " +
                              log + ".",
                          "The file " + file + " was damaged and has been rebuilt. " +
                              (one ? "1 record was" : count + " records were") + " lost. What is left of " +
                              (one ? "it" : "them") + " is in the file " + log + ".");
}

void ShowRebuildLosses() {
  for (const RebuildLoss& loss : TakeRebuildLosses()) ShowErrorNote(RebuildLossText(loss));
}
