#include "debug/ChangeTimeScaleOnGUI.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/InvariantNumber.h"
#include "core/scene/TemplateProps.h"
#include "engine/platform/FloatChars.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/ImmediateGui.h"

namespace lc {

namespace {

[[maybe_unused]] const bool registered = TemplateProps::Register<ChangeTimeScaleOnGUI>(
    "ChangeTimeScaleOnGUI", {{"fontSize", TemplateProps::Whole(&ChangeTimeScaleOnGUI::fontSize)},
                             {"windowID", TemplateProps::Whole(&ChangeTimeScaleOnGUI::windowID)}});

constexpr const char* kTitle = "Time Scale";
constexpr const char* kExpanded = "设置TimeScale-●";
constexpr const char* kCollapsed = "设置TimeScale-○";
constexpr const char* kScaleLabel = "加速TimeScale :";
constexpr const char* kReset = "Reset=>1";

bool ParseNumber(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = engine::FloatChars::Read(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void ChangeTimeScaleOnGUI::OnEnable() {
    ReadPosition();
    runSpeedStrs.clear();
    for (float s : runSpeedAry) runSpeedStrs.push_back(InvariantNumber::Format(s));
    engine::ImmediateGui::RequestGlyphs(std::string(kExpanded) + kCollapsed + kScaleLabel);
    engine::ImmediateGui::SetFontPixels(fontSize);
    placeWindow_ = true;
    pass_ = engine::ImmediateGui::Add([this] { OnGUI(); });
}

void ChangeTimeScaleOnGUI::OnDisable() {
    if (pass_) engine::ImmediateGui::Remove(pass_);
    pass_ = 0;
    selectedIndex = kNormalIndex;
    runSpeed = 1;
    // Only a speed this window chose is put back: the battle's own speed setting stays.
    if (changedScale_) engine::GameTime::SetTimeScale(1);
    changedScale_ = false;
    SavePosition();
}

void ChangeTimeScaleOnGUI::OnDestroy() {
    if (pass_) engine::ImmediateGui::Remove(pass_);
    pass_ = 0;
    SavePosition();
}

// "x_y" or "x_y_1"; anything unreadable is the default corner.
void ChangeTimeScaleOnGUI::ReadPosition() {
    const std::string text =
        engine::PrefsStore::Instance().GetString(KEY_ChangeTimeScale_Position, kDefaultPosition);
    const std::vector<std::string> parts = Split(text, '_');
    float x = 0, y = 0;
    if (parts.size() >= 2 && ParseNumber(parts[0], x) && ParseNumber(parts[1], y)) {
        windowRect.x = x;
        windowRect.y = y;
    } else {
        windowRect.x = windowRect.y = 32;
    }
    isShowMore = parts.size() >= 3 && parts[2] == "1";
}

std::string ChangeTimeScaleOnGUI::PositionText() const {
    return InvariantNumber::Format(std::round(windowRect.x)) + "_" +
           InvariantNumber::Format(std::round(windowRect.y)) + "_" + (isShowMore ? "1" : "0");
}

void ChangeTimeScaleOnGUI::SavePosition() const {
    engine::PrefsStore::Instance().SetString(KEY_ChangeTimeScale_Position, PositionText());
}

void ChangeTimeScaleOnGUI::ToggleShowMore() {
    isShowMore = !isShowMore;
}

float ChangeTimeScaleOnGUI::WindowHeight() const {
    return isShowMore ? windowRect.h : kCollapsedHeight;
}

void ChangeTimeScaleOnGUI::SelectSpeed(int index) {
    if (index < 0 || index >= static_cast<int>(runSpeedAry.size())) return;
    LC_LOG_INFO(General,
                "Time.TimeScale=" + InvariantNumber::Format(runSpeed) + "Index=>" + std::to_string(index));
    selectedIndex = index;
    runSpeed = runSpeedAry[static_cast<size_t>(index)];
    engine::GameTime::SetTimeScale(runSpeed);
    changedScale_ = true;
}

void ChangeTimeScaleOnGUI::ClampToScreen(float screenWidth, float screenHeight) {
    const float h = WindowHeight();
    windowRect.x = std::clamp(windowRect.x, 0.0f, std::max(0.0f, screenWidth - windowRect.w));
    windowRect.y = std::clamp(windowRect.y, 0.0f, std::max(0.0f, screenHeight - h));
}

std::string ChangeTimeScaleOnGUI::ToggleText() const {
    return isShowMore ? kExpanded : kCollapsed;
}

std::string ChangeTimeScaleOnGUI::ScaleLabel() const {
    return kScaleLabel + InvariantNumber::Format(static_cast<float>(engine::GameTime::TimeScale()));
}

void ChangeTimeScaleOnGUI::OnGUI() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowSize(ImVec2(windowRect.w, WindowHeight()), ImGuiCond_Always);
    if (placeWindow_) {
        ClampToScreen(screen.x, screen.y);
        ImGui::SetNextWindowPos(ImVec2(windowRect.x, windowRect.y), ImGuiCond_Always);
        placeWindow_ = false;
    }
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(8, (kDragAreaHeight - static_cast<float>(fontSize)) / 2));
    const std::string title = std::string(kTitle) + "###TimeScale" + std::to_string(windowID);
    const bool open = ImGui::Begin(title.c_str(), nullptr,
                                   ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
    // Dragged: keep the new place, inside the screen.
    const ImVec2 pos = ImGui::GetWindowPos();
    windowRect.x = pos.x;
    windowRect.y = pos.y;
    ClampToScreen(screen.x, screen.y);
    if (windowRect.x != pos.x || windowRect.y != pos.y)
        ImGui::SetWindowPos(ImVec2(windowRect.x, windowRect.y));
    if (open) {
        btnContent = ToggleText();
        if (ImGui::Button(btnContent.c_str())) ToggleShowMore();
        if (isShowMore) {
            ImGui::TextUnformatted(ScaleLabel().c_str());
            if (ImGui::Button(kReset)) ResetSpeed();
            DrawSpeedGrid();
        }
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

void ChangeTimeScaleOnGUI::DrawSpeedGrid() {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float cell = (ImGui::GetContentRegionAvail().x - 3 * spacing) / 4;
    for (size_t i = 0; i < runSpeedStrs.size(); ++i) {
        if (i % 4 != 0) ImGui::SameLine();
        const bool chosen = static_cast<int>(i) == selectedIndex;
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Selectable(runSpeedStrs[i].c_str(), chosen, 0, ImVec2(cell, 0)) && !chosen)
            SelectSpeed(static_cast<int>(i));
        ImGui::PopID();
    }
}

}  // namespace lc
