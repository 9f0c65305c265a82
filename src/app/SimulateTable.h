#pragma once

#include <cstdint>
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
    // One cell's text (numbers in the shortest form that reads back exactly, flags 1 or 0) and
    // its reading back; a cell that does not read throws a std::exception.
    static std::string Cell(std::int64_t v) { return std::to_string(v); }
    static std::string Cell(std::uint64_t v) { return std::to_string(v); }
    static std::string Cell(int v) { return std::to_string(v); }
    static std::string Cell(double v);
    static std::string Cell(bool v) { return v ? "1" : "0"; }
    static std::string Cell(const std::string& v) { return v; }
    static void ReadCell(const std::string& cell, std::int64_t& v) { v = std::stoll(cell); }
    static void ReadCell(const std::string& cell, std::uint64_t& v) { v = std::stoull(cell); }
    static void ReadCell(const std::string& cell, int& v) { v = std::stoi(cell); }
    static void ReadCell(const std::string& cell, double& v) { v = std::stod(cell); }
    static void ReadCell(const std::string& cell, bool& v);
    static void ReadCell(const std::string& cell, std::string& v) { v = cell; }
    // `visit` on each cell in turn.
    template <class Visit, class... Cells>
    static void EachCell(Visit&& visit, Cells&... cells) {
        (visit(cells), ...);
    }
    // The middle value (the mean of the two middle ones for an even count); 0 when empty.
    static double Median(std::vector<double> values);

    static std::string Line(const SimulateResult& r);
    static void PrintSummary(const std::vector<SimulateResult>& results, std::ostream& out);
};

}  // namespace lc::app
