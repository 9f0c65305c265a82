#include "engine/sdl/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/ui/ImmediateGui.h"

namespace lc::engine {

namespace {

// Makes this layer's context current for a call and puts the previous one back.
class ContextScope {
  public:
    explicit ContextScope(ImGuiContext* c) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(c);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

  private:
    ImGuiContext* previous_;
};

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, std::filesystem::path fontFile,
                       int faceIndex)
    : window_(window), renderer_(renderer), fontFile_(std::move(fontFile)), faceIndex_(faceIndex) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the windows keep their own positions in the preference store
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (window_) ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
    ContextScope scope(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    if (window_) ImGui_ImplSDL2_Shutdown();
    ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& e) {
    if (!window_ || !ImmediateGui::Any()) return false;
    ContextScope scope(context_);
    ImGui_ImplSDL2_ProcessEvent(&e);
    return IsPointerEvent(e.type) && ImGui::GetIO().WantCaptureMouse;
}

// The font holds ASCII and the characters the passes asked for, at their pixel size.
void ImGuiLayer::RebuildFontIfNeeded() {
    if (fontGeneration_ == ImmediateGui::FontGeneration()) return;
    fontGeneration_ = ImmediateGui::FontGeneration();
    ImGuiIO& io = ImGui::GetIO();
    if (fontTexture_) ImGui_ImplSDLRenderer_DestroyFontsTexture();
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddText(ImmediateGui::Glyphs().c_str());
    static ImVector<ImWchar> ranges;  // read when the atlas builds, which happens below
    ranges.clear();
    builder.BuildRanges(&ranges);
    std::error_code ec;
    if (std::filesystem::exists(fontFile_, ec)) {
        ImFontConfig config;
        config.FontNo = faceIndex_;
        io.Fonts->AddFontFromFileTTF(fontFile_.c_str(), static_cast<float>(ImmediateGui::FontPixels()),
                                     &config, ranges.Data);
    } else {
        LC_LOG_WARNING(General,
                       "developer windows: font " + fontFile_.string() + " not found, Latin letters only");
        ImFontConfig config;
        config.SizePixels = static_cast<float>(ImmediateGui::FontPixels());
        io.Fonts->AddFontDefault(&config);
    }
    io.Fonts->Build();
    fontTexture_ = ImGui_ImplSDLRenderer_CreateFontsTexture();
}

void ImGuiLayer::Frame(int pixelWidth, int pixelHeight, float dt, bool draw) {
    if (!ImmediateGui::Any()) return;
    ContextScope scope(context_);
    RebuildFontIfNeeded();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (window_) {
        ImGui_ImplSDL2_NewFrame();  // window points, the mouse, the pixels per point
    } else {
        io.DisplaySize = ImVec2(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
        io.DisplayFramebufferScale = ImVec2(1, 1);
    }
    io.DeltaTime = std::max(dt, 1e-4f);
    ImGui::NewFrame();
    ImmediateGui::RunAll();
    ImGui::Render();
    if (draw) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace lc::engine
