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

    // The cells of a CSV line (no quoting: simulator cells hold no commas).
    static std::vector<std::string> SplitCsv(const std::string& line);
    // The middle value (the mean of the two middle ones for an even count); 0 when empty.
    static double Median(std::vector<double> values);

    static std::string Line(const SimulateResult& r);
    static void PrintSummary(const std::vector<SimulateResult>& results, std::ostream& out);
};

}  // namespace lc::app
