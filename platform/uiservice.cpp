/*
 * Keeps the single installed UiService in a file-level pointer; Ui() throws until SetUiService
 * installs one.
 */
#include "uiservice.h"

#include <stdexcept>

namespace {
UiService* g_service = nullptr;
}  // namespace

UiService& Ui() {
  if (g_service == nullptr) throw std::logic_error("no user-interface service installed");
  return *g_service;
}

UiService* SetUiService(UiService* service) {
  UiService* before = g_service;
  g_service = service;
  return before;
}
