// Load() of a profile holding one long collection, at growing lengths: the time per entry
// must stay flat (a store edited by hand, or grown over years, must not take seconds to read).
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"

namespace {

using namespace lc;

enum class Collection { List, IntDict, StringDict };

class LongCollectionStore {
  public:
    LongCollectionStore(Collection kind, int entries) : kind_(kind), entries_(entries) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        GameSettings::Instance().SaveType = SaveType::ByFields;
        GameSettings::Instance().SaveEncrypt = false;
        engine::PrefsStore::Instance().OpenInMemory();
        Clear();
        // The stored text itself, as Save writes it: filling the fields would cost as much as
        // what is measured.
        std::string text(kind == Collection::List ? "[" : "{");
        for (int i = 0; i < entries; ++i) {
            if (i > 0) text += ',';
            if (kind == Collection::IntDict) text += "\"" + std::to_string(i) + "\":";
            if (kind == Collection::StringDict) text += "\"k" + std::to_string(i) + "\":";
            text += "{\"Id\":" + std::to_string(i) + ",\"Name\":\"item " + std::to_string(i) + "\"}";
        }
        text += kind == Collection::List ? "]" : "}";
        engine::PrefsStore::Instance().SetString(Key(kind), text);
    }
    ~LongCollectionStore() {
        Clear();
        engine::PrefsStore::Instance().Close();
        engine::Log::SetSink({});
    }
    bool LoadedBack() const {
        const std::size_t n = static_cast<std::size_t>(entries_);
        switch (kind_) {
            case Collection::List:
                return PlayerData::TestList.size() == n;
            case Collection::IntDict:
                return PlayerData::TestDict.size() == n;
            case Collection::StringDict:
                return PlayerData::TestStringDict.size() == n;
        }
        return false;
    }

  private:
    static std::string Key(Collection kind) {
        switch (kind) {
            case Collection::List:
                return "save_TestList";
            case Collection::IntDict:
                return "save_TestDict";
            case Collection::StringDict:
                return "save_TestStringDict";
        }
        return "";
    }
    static void Clear() {
        PlayerData::TestList.clear();
        PlayerData::TestDict.clear();
        PlayerData::TestStringDict.clear();
    }
    Collection kind_;
    int entries_;
};

void BM_ProfileLoadLongCollection(benchmark::State& state) {
    LongCollectionStore store(static_cast<Collection>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Load());
    if (!store.LoadedBack()) state.SkipWithError("the collection did not load back");
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_ProfileLoadLongCollection)
    ->ArgNames({"kind", "entries"})
    ->ArgsProduct({{0, 1, 2}, {25000, 50000, 100000, 200000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
