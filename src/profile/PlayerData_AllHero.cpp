#include "profile/PlayerData_AllHero.h"

namespace lc {

void PlayerData_AllHero::AddHero(int id) {
    if (GetHero(id) != nullptr) return;
    PlayerData_Hero hero;
    hero.heroId = id;
    heros.push_back(std::move(hero));
}

PlayerData_Hero* PlayerData_AllHero::GetHero(int heroID) {
    for (PlayerData_Hero& h : heros) {
        if (h.heroId == heroID) return &h;
    }
    return nullptr;
}

PlayerData_Hero* PlayerData_AllHero::AddHeroLv(int heroID) {
    PlayerData_Hero* h = GetHero(heroID);
    if (h != nullptr) h->heroLv += 1;
    return h;
}

int PlayerData_AllHero::GetHeroSumLv() const {
    int sum = 0;
    for (const PlayerData_Hero& h : heros) sum += h.heroLv;
    return sum;
}

}  // namespace lc
