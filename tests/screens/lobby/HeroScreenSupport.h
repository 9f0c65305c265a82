#pragma once

#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "config/ConfigManager.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "ui/lobby/UIMain.h"

namespace lc::test {

// The lobby of a new player with money to spend; helpers for the hero and equipment screens,
// which sit in the lobby's centre view ("UIMain/centerViewParent/UIHeroSelect/...").
class HeroScreenFixture : public LobbyFixture {
  protected:
    static constexpr const char* kHero = "UIMain/centerViewParent/UIHeroSelect/";
    static constexpr const char* kPanel = "UIMain/centerViewParent/UIHeroSelect/viewHeroDetails/";
    static constexpr const char* kBag = "UIMain/centerViewParent/UIEquipList/";
    static constexpr const char* kBagSlots = "view/Scroll View/Viewport/equipSlotParent";

    void SetUp() override {
        LobbyFixture::SetUp();
        StartGame(true);
        Purse(100000, 100000, 10000);
    }
    static void Purse(long long exp, long long coin, long long diamond) {
        PlayerData::exp.value = exp;
        PlayerData::coin.value = coin;
        PlayerData::diamond.value = diamond;
    }
    void OpenHeroes() {
        ClickAt("UIMain/bottom/btnHero");
        Frames(20);
    }
    void OpenBag() {
        ClickAt("UIMain/bottom/btnEquip");
        Frames(10);
    }
    // The card node of a hero (cards follow the table's order).
    std::string Card(int heroId) const {
        size_t i = 0;
        for (const auto& [id, hero] : ConfigManager::Heros) {
            if (id == heroId) break;
            ++i;
        }
        return std::string(kHero) + "bottom/Scroll View/Viewport/heroCardParent/" +
               (i == 0 ? std::string("card") : "card_" + std::to_string(i));
    }
    std::string Panel(const std::string& path) const { return kPanel + path; }
    bool Hold(const std::string& screenPath, double seconds) {
        engine::Node* n = Locate(screenPath);
        std::string why = "no node";
        const bool ok = n && input.Press(n, seconds, &why);
        if (!ok) ADD_FAILURE() << "cannot press " << screenPath << ": " << why;
        Seconds(seconds + 0.05);
        return ok;
    }
    std::string PromptText() const { return VisibleTexts("UIPrompt"); }
    engine::Color ColorAt(const std::string& screenPath) const {
        engine::Node* n = Locate(screenPath);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->color : engine::Color::Clear();
    }
    // Replaces one record of a table (records are shared and constant: the table is rebuilt).
    template <class Table>
    static void RemoveRecord(Table& table, int key) {
        std::vector<std::pair<int, typename std::remove_cvref_t<decltype(*table.begin()->record)>>> copy;
        for (const auto& e : table)
            if (e.key != key) copy.emplace_back(e.key, *e.record);
        table.Clear();
        for (auto& [k, r] : copy) table.Add(k, r);
    }
    template <class Table, class Edit>
    static void EditRecord(Table& table, int key, Edit edit) {
        std::vector<std::pair<int, typename std::remove_cvref_t<decltype(*table.begin()->record)>>> copy;
        for (const auto& e : table) copy.emplace_back(e.key, *e.record);
        table.Clear();
        for (auto& [k, r] : copy) {
            if (k == key) edit(r);
            table.Add(k, r);
        }
    }
};

}  // namespace lc::test
