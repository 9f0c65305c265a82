#include "app/SimulateTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/InvariantNumber.h"

namespace lc::app {

namespace {

std::string Num(double v, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

constexpr size_t kCells = 11;

// The row's cells in CSV order.
template <class Result, class Visit>
void ForEachCell(Result& r, Visit&& visit) {
    SimulateTable::EachCell(visit, r.seed, r.layer, r.outcome, r.bosses, r.heroHp, r.gameSeconds, r.coins,
                            r.exp, r.diamonds, r.nonFinite, r.settled);
}

}  // namespace

std::vector<std::string> SimulateTable::SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

double SimulateTable::Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::string SimulateTable::CsvHeader() {
    return "seed,layer,outcome,bosses,hero_hp,game_seconds,coins,exp,diamonds,non_finite,settled";
}

std::string SimulateTable::Cell(double v) {
    return InvariantNumber::Format(v);
}

void SimulateTable::ReadCell(const std::string& cell, bool& v) {
    if (cell != "0" && cell != "1") throw std::invalid_argument("a flag is 0 or 1");
    v = cell == "1";
}

std::string SimulateTable::CsvRow(const SimulateResult& r) {
    std::string text;
    const char* separator = "";
    ForEachCell(r, [&](const auto& v) {
        text += separator + Cell(v);
        separator = ",";
    });
    return text;
}

std::optional<SimulateResult> SimulateTable::ParseCsvRow(const std::string& line) {
    const std::vector<std::string> c = SplitCsv(line);
    if (c.size() != kCells) return std::nullopt;
    try {
        SimulateResult r;
        size_t i = 0;
        ForEachCell(r, [&](auto& v) { ReadCell(c[i++], v); });
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SimulateTable::Line(const SimulateResult& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "seed %llu  layer %d  %-9s  bosses %d  hp %.1f  %.1f s  coins %d  exp %d  diamonds %d",
                  static_cast<unsigned long long>(r.seed), r.layer, r.outcome.c_str(), r.bosses, r.heroHp,
                  r.gameSeconds, r.coins, r.exp, r.diamonds);
    return buf;
}

void SimulateTable::PrintSummary(const std::vector<SimulateResult>& results, std::ostream& out) {
    const double n = results.empty() ? 1.0 : static_cast<double>(results.size());
    std::map<std::string, int> outcomes;
    std::vector<double> layers;
    double layerSum = 0, coins = 0, exp = 0, diamonds = 0;
    int nonFinite = 0, unsettled = 0;
    for (const SimulateResult& r : results) {
        nonFinite += r.nonFinite;
        unsettled += !r.settled;
        outcomes[r.outcome] += 1;
        layers.push_back(r.layer);
        layerSum += r.layer;
        coins += r.coins;
        exp += r.exp;
        diamonds += r.diamonds;
    }
    out << "runs " << results.size() << "  clear rate " << Num(100.0 * outcomes["cleared"] / n, "%.1f")
        << "%  layer mean " << Num(layerSum / n, "%.2f") << " median " << Num(Median(layers), "%.1f") << "\n";
    out << "loot mean: coins " << Num(coins / n, "%.1f") << "  exp " << Num(exp / n, "%.1f") << "  diamonds "
        << Num(diamonds / n, "%.2f") << "\n";
    out << "outcomes:";
    for (const auto& [name, count] : outcomes) {
        if (count > 0) out << " " << name << " " << count;
    }
    out << "\n";
    out << "checks: frames with a non-finite attribute " << nonFinite
        << ", settlements not matching the loot " << unsettled << "\n";
}

}  // namespace lc::app
