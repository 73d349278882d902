// The later revision of routines that kivoqrp carries.
#pragma once

// Installs kivoqrp's revised routines in place of the standard ones; the
// kivoqrp program calls it once before its main window opens.
void InstallKivoqrpRevision();
