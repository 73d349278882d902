// Record browser paging over tables of growing length: the cost of a page
// operation should not grow with the table.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "kbrowser.h"
#include "memorytable.h"

namespace {

// The key is the record text itself, so the table orders rows by the call; the int argument is
// ignored.
std::string Key(const std::string& record, int) { return record; }

// Filled tables are cached by size, so the benchmarks and arguments share one fill per size. Size
// 1000 holds DL1000000 to DL1000999; their equal width makes text order match numeric order.
MemoryTable& TableOf(int entries) {
  static std::map<int, std::unique_ptr<MemoryTable>> tables;
  auto& table = tables[entries];
  if (!table) {
    table = std::make_unique<MemoryTable>(1, Key);
    for (int i = 0; i < entries; ++i) table->Add("DL" + std::to_string(1000000 + i));
  }
  return *table;
}

// Accepts every row and adds two fixed columns to the record text, so the timings measure the
// browser's paging rather than filtering or row building.
class Owner : public TKBrowserOwner {
 public:
  int FilterRow(RowRec&, bool& accept) override {
    accept = true;
    return 0;
  }
  int BuildRow(RowRec& row, std::span<const std::uint8_t> record) override {
    row.Text[0] = RecordText(record) + ";x;y";
    return 0;
  }
  int BeforeRefreshRows() override { return 0; }
  void RefreshRowsFailed() override {}
};

void BM_PageDown(benchmark::State& state) {
  MemoryTable& table = TableOf(static_cast<int>(state.range(0)));
  Owner owner;
  TKBrowser browser(table, 1, 100, 1, "", "");
  browser.PageRows = 20;
  browser.FirstPage(owner);
  for (auto _ : state) {
    int count = 0;
    browser.ScrollDown(owner, 20, 1, true, count);
    // A count of 0 means the scroll moved no rows, at the end of the table; going back to the
    // first page keeps each iteration paging.
    if (count == 0) browser.FirstPage(owner);
  }
}
BENCHMARK(BM_PageDown)->Arg(1000)->Arg(100000);

void BM_FirstAndLastPage(benchmark::State& state) {
  MemoryTable& table = TableOf(static_cast<int>(state.range(0)));
  Owner owner;
  TKBrowser browser(table, 1, 100, 1, "", "");
  browser.PageRows = 20;
  for (auto _ : state) {
    browser.LastPage(owner);
    browser.FirstPage(owner);
  }
}
BENCHMARK(BM_FirstAndLastPage)->Arg(1000)->Arg(100000);

void BM_ScrollBarJump(benchmark::State& state) {
  MemoryTable& table = TableOf(static_cast<int>(state.range(0)));
  Owner owner;
  TKBrowser browser(table, 1, 100, 1, "", "");
  browser.PageRows = 20;
  browser.FirstPage(owner);
  int position = 0;
  for (auto _ : state) {
    // 37 and 248 share no factor, so the position visits all 248 values from 0 to 247 before
    // repeating: 37, 74, …, 222, then 11.
    position = (position + 37) % 248;
    std::string key;
    std::int32_t ref = 0;
    browser.KeyAtScrollPos(owner, position, 247, key, ref);
    // The browser is then positioned on the key and record reference found at that scroll
    // position.
    browser.PositionOnKey(owner, 1, 20, browser.CurrentRow, ref, key);
  }
}
BENCHMARK(BM_ScrollBarJump)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
