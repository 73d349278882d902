/*
 * Passes text to the UI service either as an address or as an existing local document.
 * TWebSS::OpenLink first turns slashed zeros back into '0' and adds a missing "mailto:", then
 * hands the text to OpenWithShell. The single WebSS object is defined here.
 */
#include "shellopen.h"

#include "cp1252.h"
#include "uiservice.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

TWebSS WebSS;

namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool StartsWith(const std::string& upperText, const char* prefix) { return upperText.rfind(prefix, 0) == 0; }

}  // namespace

bool OpenWithShell(const std::string& text) {
  const std::string upper = Upper(text);
  if (StartsWith(upper, "HTTP://") || StartsWith(upper, "HTTPS://") || StartsWith(upper, "FTP://") ||
      StartsWith(upper, "MAILTO:"))
    return Ui().OpenAddress(text);
  if (StartsWith(upper, "WWW.")) return Ui().OpenAddress("http://" + text);
  if (text.empty()) return false;
  std::error_code error;
  // The file system works on UTF-8 while the UI service takes CP1252, so the name is converted on
  // the way in and on the way out. The error_code overloads turn failures into false instead of
  // exceptions.
  const std::filesystem::path path(Cp1252ToUtf8(text));
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return false;
  return Ui().OpenDocument(Utf8ToCp1252(absolute.string()));
}

bool TWebSS::OpenLink(const std::string& text) {
  std::string address = text;
  std::replace(address.begin(), address.end(), '\xD8', '0');
  if (address.find('@') != std::string::npos && Upper(address).find("MAILTO") == std::string::npos)
    address = "mailto:" + address;
  return OpenWithShell(address);
}

bool OpenMakerPage() { return WebSS.OpenLink(kMakerPage); }
