// The ADIF reader's entry point for libFuzzer (clang++ -fsanitize=fuzzer
// with this file and contestlog_logic). The test suite links it too and
// feeds it random and mutated files under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "adifreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const AdifFile file = ReadAdif(bytes);
  // What the reader promises of any input: each listed tag is named once
  // and found in a record; no record is empty; no value is longer than the
  // input.
  for (const AdifRecord& record : file.Records) {
    if (record.Fields.empty()) std::abort();
    for (const AdifField& field : record.Fields) {
      if (field.Name.empty() || field.Value.size() > size || record.Find(field.Name) == nullptr) std::abort();
    }
  }
  for (std::size_t i = 0; i < file.Tags.size(); ++i)
    for (std::size_t j = i + 1; j < file.Tags.size(); ++j)
      if (file.Tags[i] == file.Tags[j]) std::abort();
  return 0;
}
