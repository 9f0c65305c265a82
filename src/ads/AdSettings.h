#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdKind.h"
#include "core/SettingsAssetSingleton.h"

namespace lc {

// What our local mediation network answers to every request (developer control).
enum class AdTestFill { Success = 0, LoadFail = 1, PlayFail = 2 };

// Application id, unit ids and sizes for the mediation service, per platform; plus the test
// controls of the local network. Asset: <resource root>/settings/AdSettings.json.
struct AdSettings : SettingsAssetSingleton<AdSettings> {
    static constexpr std::string_view kAssetName = "AdSettings";
    using Size = std::array<int, 2>;
    using Units = std::vector<std::string>;

    int m_SplashButtonType = 1;  // full-screen button
    int m_SplashDownloadType = 0;
    Size m_SplashSize{1080, 1920};
    Size m_InterstitalSize{1080, 1920};
    Size m_RewardSize{1080, 1920};
    Size m_BannerSize{320, 150};
    std::string m_Android_AppId = "5264817";
    Units m_Android_Splash_Units, m_Android_Interstital_Units, m_Android_Banner_Units, m_Android_Reward_Units;
    std::string m_iOS_AppId = "5264817";
    Units m_iOS_Splash_Units, m_iOS_Interstital_Units, m_iOS_Banner_Units, m_iOS_Reward_Units;

    // Local network: the answer to every request, the time a load takes (game seconds) and how
    // long an advert runs (real seconds) before it counts as watched.
    AdTestFill m_TestFillResult = AdTestFill::Success;
    float m_TestLoadSeconds = 0.5f;
    float m_TestAdSeconds = 5.0f;
    float m_TestSplashSeconds = 3.0f;

    AdSettings();

    int SplashButtonType() const { return m_SplashButtonType; }
    int SplashDownloadType() const { return m_SplashDownloadType; }
    Size SplashSize() const;  // the screen size
    Size InterstitalSize() const { return m_InterstitalSize; }
    Size BannerSize() const { return m_BannerSize; }
    Size RewardSize() const { return m_RewardSize; }
    const std::string& AppId() const { return _currAppId; }

    // index >= size: the last id; -1: a random one; "" when the kind has no id.
    std::string GetUnitId(AdKind type, int index) const;
    // Replaces the id at index, or appends it when index is past the end.
    void SetUnitId(AdKind type, const std::string& id, int index);
    void SetAppId(const std::string& appId) { _currAppId = appId; }
    const Units& CurrentUnits(AdKind type) const;

    // The device screen in pixels; the app updates it when the window changes.
    static void SetScreenSize(int width, int height);
    static Size ScreenSize() { return screenSize_; }

    [[nodiscard]] bool ReadJson(const std::string& text, std::string* error);

  private:
    Units& CurrentUnitsMutable(AdKind type);
    // The units of a kind on the current platform; Self is AdSettings or const AdSettings.
    template <class Self>
    static auto& UnitsOf(Self& self, AdKind type);
    void SelectPlatformSet();

    bool _useIos = false;
    std::string _currAppId;
    static inline Size screenSize_{750, 1334};
};

}  // namespace lc
