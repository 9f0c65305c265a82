#include "app/SimulateShard.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/SimulateCampaign.h"
#include "app/SimulateCommand.h"
#include "app/SimulateTable.h"

namespace lc::app {

namespace {

constexpr const char* kTag = "# layercrawl shard ";

bool WholeNumber(const std::string& text, int& v) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// One shard's table as read back.
struct ShardFile {
    std::string name;
    ShardSpec spec;
    int count = 0;
    std::string header;  // the sweep's first printed line
    std::string columns;
    std::vector<std::string> rows;
};

// "# layercrawl shard K/N COUNT | HEADER"
bool ParseTag(const std::string& line, ShardFile& f) {
    if (line.rfind(kTag, 0) != 0) return false;
    const std::string rest = line.substr(std::string(kTag).size());
    const size_t slash = rest.find('/'), space = rest.find(' '), bar = rest.find(" | ");
    if (slash == std::string::npos || space == std::string::npos || bar == std::string::npos ||
        slash > space || space > bar)
        return false;
    f.header = rest.substr(bar + 3);
    return WholeNumber(rest.substr(0, slash), f.spec.k) &&
           WholeNumber(rest.substr(slash + 1, space - slash - 1), f.spec.n) &&
           WholeNumber(rest.substr(space + 1, bar - space - 1), f.count);
}

std::optional<ShardFile> ReadShard(const std::string& name, std::string& why) {
    std::ifstream in(name);
    if (!in) {
        why = "cannot read " + name;
        return std::nullopt;
    }
    ShardFile f;
    f.name = name;
    std::string line;
    if (!std::getline(in, line) || !ParseTag(line, f)) {
        why = name + " is not a shard table of simulate --shard (its first line is not \"" + kTag +
              "K/N ...\")";
        return std::nullopt;
    }
    std::getline(in, f.columns);
    while (std::getline(in, line))
        if (!line.empty()) f.rows.push_back(line);
    return f;
}

// Every shard of one sweep, each once.
std::string CheckShards(const std::vector<ShardFile>& shards) {
    const ShardFile& first = shards.front();
    std::map<int, std::string> seen;
    for (const ShardFile& s : shards) {
        if (s.header != first.header || s.spec.n != first.spec.n || s.count != first.count ||
            s.columns != first.columns)
            return "shards of different runs: " + first.name + " is shard " + std::to_string(first.spec.k) +
                   "/" + std::to_string(first.spec.n) + " of \"" + first.header + "\", " + s.name +
                   " shard " + std::to_string(s.spec.k) + "/" + std::to_string(s.spec.n) + " of \"" +
                   s.header + "\"";
        if (seen.contains(s.spec.k))
            return seen[s.spec.k] + " and " + s.name + " are both shard " + std::to_string(s.spec.k) + "/" +
                   std::to_string(s.spec.n);
        seen[s.spec.k] = s.name;
    }
    for (int k = 1; k <= first.spec.n; ++k)
        if (!seen.contains(k))
            return "shard " + std::to_string(k) + "/" + std::to_string(first.spec.n) + " of \"" +
                   first.header + "\" is missing";
    return "";
}

// How one kind of sweep table is read back, put in one machine's order and printed.
template <class Row>
struct TableKind {
    std::optional<Row> (*parse)(const std::string&);
    std::string (*csvRow)(const Row&);
    std::string columns;
    bool (*before)(const Row&, const Row&);
    std::function<void(const std::vector<Row>&, std::ostream&)> print;
};

template <class Row>
int MergeAs(const std::vector<ShardFile>& shards, const TableKind<Row>& kind, const CommandLine& cl,
            std::ostream& out, std::ostream& err) {
    std::vector<Row> rows;
    for (const ShardFile& s : shards) {
        for (const std::string& line : s.rows) {
            std::optional<Row> r = kind.parse(line);
            if (!r) {
                err << "layercrawl: " << s.name << ": a row that does not read: " << line << "\n";
                return 1;
            }
            rows.push_back(*r);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), kind.before);
    kind.print(rows, out);
    std::vector<std::string> csv;
    for (const Row& r : rows) csv.push_back(kind.csvRow(r));
    const SimulateOutput output{0, cl.Extra("out"), ""};
    return output.Finish("", kind.columns, csv, err);
}

}  // namespace

std::string ShardSpec::CsvLine(int count, const std::string& header) const {
    if (!given) return "";
    return kTag + std::to_string(k) + "/" + std::to_string(n) + " " + std::to_string(count) + " | " + header;
}

bool SimulateShard::Read(const CommandLine& cl, ShardSpec& shard, std::string& why) {
    const std::string text = cl.Extra("shard");
    if (text.empty()) return true;
    const size_t slash = text.find('/');
    int k = 0, n = 0;
    if (slash == std::string::npos || !WholeNumber(text.substr(0, slash), k) ||
        !WholeNumber(text.substr(slash + 1), n)) {
        why = "--shard needs K/N, e.g. 2/4 (the second of four machines)";
    } else if (n < 1) {
        why = "--shard " + text + ": N, the number of machines, must be at least 1";
    } else if (k < 1 || k > n) {
        why = "--shard " + text + ": K counts the machines from 1 to N (" + std::to_string(n) + ")";
    }
    if (!why.empty()) return false;
    shard = {k, n, true};
    return true;
}

int SimulateShard::Merge(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    if (cl.positional.empty()) {
        err << "layercrawl: simulate --merge needs the shard tables, e.g. --merge shard-*.csv\n";
        return 2;
    }
    std::vector<ShardFile> shards;
    std::string why;
    for (const std::string& name : cl.positional) {
        std::optional<ShardFile> f = ReadShard(name, why);
        if (!f) break;
        shards.push_back(std::move(*f));
    }
    if (why.empty()) why = CheckShards(shards);
    if (!why.empty()) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    // The summary reads the maps and bosses of the data the shards were played on.
    if (!PrepareSimulation(cl, err)) return 1;
    const ShardFile& first = shards.front();
    const TableKind<SimulateResult> runs{
        SimulateTable::ParseCsvRow, SimulateTable::CsvRow, SimulateTable::CsvHeader(),
        [](const SimulateResult& a, const SimulateResult& b) { return a.seed < b.seed; },
        [&](const std::vector<SimulateResult>& rows, std::ostream& o) { PrintRuns(first.header, rows, o); }};
    const TableKind<CampaignRow> campaigns{
        SimulateCampaign::ParseCsvRow, SimulateCampaign::CsvRow, SimulateCampaign::CsvHeader(),
        [](const CampaignRow& a, const CampaignRow& b) {
            return a.player != b.player ? a.player < b.player : a.run < b.run;
        },
        [&](const std::vector<CampaignRow>& rows, std::ostream& o) {
            PrintCampaigns(first.header, rows, first.count, o);
        }};
    if (first.columns == campaigns.columns) return MergeAs(shards, campaigns, cl, out, err);
    if (first.columns == runs.columns) return MergeAs(shards, runs, cl, out, err);
    err << "layercrawl: " << shards.front().name << ": columns of no simulate table\n";
    return 2;
}

}  // namespace lc::app
