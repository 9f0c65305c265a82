#include "app/SimulateTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "core/InvariantNumber.h"

namespace lc::app {

namespace {

std::string Num(double v, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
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

std::string SimulateTable::CsvRow(const SimulateResult& r) {
    return std::to_string(r.seed) + "," + std::to_string(r.layer) + "," + r.outcome + "," +
           std::to_string(r.bosses) + "," + InvariantNumber::Format(r.heroHp) + "," +
           InvariantNumber::Format(r.gameSeconds) + "," + std::to_string(r.coins) + "," +
           std::to_string(r.exp) + "," + std::to_string(r.diamonds) + "," + std::to_string(r.nonFinite) +
           "," + (r.settled ? "1" : "0");
}

std::optional<SimulateResult> SimulateTable::ParseCsvRow(const std::string& line) {
    const std::vector<std::string> c = SplitCsv(line);
    if (c.size() != 11 || (c[10] != "0" && c[10] != "1")) return std::nullopt;
    try {
        SimulateResult r;
        r.seed = std::stoull(c[0]);
        r.layer = std::stoi(c[1]);
        r.outcome = c[2];
        r.bosses = std::stoi(c[3]);
        r.heroHp = std::stod(c[4]);
        r.gameSeconds = std::stod(c[5]);
        r.coins = std::stoi(c[6]);
        r.exp = std::stoi(c[7]);
        r.diamonds = std::stoi(c[8]);
        r.nonFinite = std::stoi(c[9]);
        r.settled = c[10] == "1";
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
