#include "ads/AdSettings.h"

#include "core/SettingsJson.h"
#include "engine/platform/RandomService.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lc {

namespace {

using json = nlohmann::json;
using Reader = SettingReaders<AdSettings>::mapped_type;

int ReadInt(const json& v) {
    if (!v.is_number_integer()) throw std::invalid_argument("expected a whole number");
    return v.get<int>();
}

float ReadSeconds(const json& v) {
    if (!v.is_number()) throw std::invalid_argument("expected a number of seconds");
    const float s = v.get<float>();
    if (s < 0.0f) throw std::invalid_argument("seconds cannot be negative");
    return s;
}

AdSettings::Size ReadSize(const json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        throw std::invalid_argument("expected [width, height]");
    return {v[0].get<int>(), v[1].get<int>()};
}

AdSettings::Units ReadUnits(const json& v) {
    if (!v.is_array()) throw std::invalid_argument("expected a list of unit ids");
    AdSettings::Units units;
    for (const auto& e : v) {
        if (!e.is_string()) throw std::invalid_argument("expected a list of unit ids");
        units.push_back(e.get<std::string>());
    }
    return units;
}

std::string ReadText(const json& v) {
    if (!v.is_string()) throw std::invalid_argument("expected a string");
    return v.get<std::string>();
}

AdTestFill ReadFill(const json& v) {
    static const std::map<std::string, AdTestFill> names{{"Success", AdTestFill::Success},
                                                         {"LoadFail", AdTestFill::LoadFail},
                                                         {"PlayFail", AdTestFill::PlayFail}};
    if (v.is_string()) {
        auto it = names.find(v.get<std::string>());
        if (it != names.end()) return it->second;
    }
    throw std::invalid_argument("expected Success, LoadFail or PlayFail");
}

template <typename M>
Reader Field(M AdSettings::*member, M (*read)(const json&)) {
    return [member, read](AdSettings& s, const json& v) { s.*member = read(v); };
}

const SettingReaders<AdSettings>& Readers() {
    using S = AdSettings;
    static const SettingReaders<AdSettings> readers{
        {"m_SplashButtonType", Field(&S::m_SplashButtonType, ReadInt)},
        {"m_SplashDownloadType", Field(&S::m_SplashDownloadType, ReadInt)},
        {"m_SplashSize", Field(&S::m_SplashSize, ReadSize)},
        {"m_InterstitalSize", Field(&S::m_InterstitalSize, ReadSize)},
        {"m_RewardSize", Field(&S::m_RewardSize, ReadSize)},
        {"m_BannerSize", Field(&S::m_BannerSize, ReadSize)},
        {"m_Android_AppId", Field(&S::m_Android_AppId, ReadText)},
        {"m_Android_Splash_Units", Field(&S::m_Android_Splash_Units, ReadUnits)},
        {"m_Android_Interstital_Units", Field(&S::m_Android_Interstital_Units, ReadUnits)},
        {"m_Android_Banner_Units", Field(&S::m_Android_Banner_Units, ReadUnits)},
        {"m_Android_Reward_Units", Field(&S::m_Android_Reward_Units, ReadUnits)},
        {"m_iOS_AppId", Field(&S::m_iOS_AppId, ReadText)},
        {"m_iOS_Splash_Units", Field(&S::m_iOS_Splash_Units, ReadUnits)},
        {"m_iOS_Interstital_Units", Field(&S::m_iOS_Interstital_Units, ReadUnits)},
        {"m_iOS_Banner_Units", Field(&S::m_iOS_Banner_Units, ReadUnits)},
        {"m_iOS_Reward_Units", Field(&S::m_iOS_Reward_Units, ReadUnits)},
        {"m_TestFillResult", Field(&S::m_TestFillResult, ReadFill)},
        {"m_TestLoadSeconds", Field(&S::m_TestLoadSeconds, ReadSeconds)},
        {"m_TestAdSeconds", Field(&S::m_TestAdSeconds, ReadSeconds)},
        {"m_TestSplashSeconds", Field(&S::m_TestSplashSeconds, ReadSeconds)},
    };
    return readers;
}

// Unit choice is not a gameplay draw: it must not shift the seeded gameplay sequence.
int DrawIndex(int size) {
    static thread_local engine::RandomService own;
    return own.Range(0, size);
}

}  // namespace

AdSettings::AdSettings() {
    SelectPlatformSet();
}

void AdSettings::SelectPlatformSet() {
#if defined(__APPLE__)
    _useIos = true;
#else
    _useIos = false;
#endif
    _currAppId = _useIos ? m_iOS_AppId : m_Android_AppId;
}

AdSettings::Size AdSettings::SplashSize() const {
    return screenSize_;
}

void AdSettings::SetScreenSize(int width, int height) {
    screenSize_ = {width, height};
}

template <class Self>
auto& AdSettings::UnitsOf(Self& self, AdKind type) {
    const bool ios = self._useIos;
    switch (type) {
        case AdKind::Splash:
            return ios ? self.m_iOS_Splash_Units : self.m_Android_Splash_Units;
        case AdKind::Interstital:
            return ios ? self.m_iOS_Interstital_Units : self.m_Android_Interstital_Units;
        case AdKind::Banner:
            return ios ? self.m_iOS_Banner_Units : self.m_Android_Banner_Units;
        case AdKind::Reward:
            break;
    }
    return ios ? self.m_iOS_Reward_Units : self.m_Android_Reward_Units;
}

const AdSettings::Units& AdSettings::CurrentUnits(AdKind type) const {
    return UnitsOf(*this, type);
}

AdSettings::Units& AdSettings::CurrentUnitsMutable(AdKind type) {
    return UnitsOf(*this, type);
}

std::string AdSettings::GetUnitId(AdKind type, int index) const {
    const Units& units = CurrentUnits(type);
    if (units.empty()) return "";
    const int size = static_cast<int>(units.size());
    if (index >= size) return units.back();
    if (index == -1) return units[static_cast<size_t>(DrawIndex(size))];
    if (index < 0) throw std::out_of_range("unit index " + std::to_string(index));
    return units[static_cast<size_t>(index)];
}

void AdSettings::SetUnitId(AdKind type, const std::string& id, int index) {
    Units& units = CurrentUnitsMutable(type);
    if (index >= 0 && index < static_cast<int>(units.size()))
        units[static_cast<size_t>(index)] = id;
    else
        units.push_back(id);
}

bool AdSettings::ReadJson(const std::string& text, std::string* error) {
    AdSettings next = *this;
    if (!ApplySettingsJson(text, Readers(), next, error)) return false;
    next.SelectPlatformSet();
    *this = std::move(next);
    return true;
}

}  // namespace lc
