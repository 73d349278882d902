#include "kivoqrprevision.h"

// No routine is revised yet.
void InstallKivoqrpRevision() {}
