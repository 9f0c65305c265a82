#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimulateRun.h"

namespace lc::app {

// The per-run table of a balance sweep: printed lines, CSV rows (also the wire format of the
// worker processes) and the summary.
class SimulateTable {
  public:
    static std::string CsvHeader();
    // Numbers in full precision so a row read back equals the row written.
    static std::string CsvRow(const SimulateResult& r);
    static std::optional<SimulateResult> ParseCsvRow(const std::string& line);

    static std::string Line(const SimulateResult& r);
    static void PrintSummary(const std::vector<SimulateResult>& results, std::ostream& out);
};

}  // namespace lc::app
