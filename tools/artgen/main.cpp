// artgen: draws the game's sprites from the recipes in assets/art and packs
// them into atlases. Data-driven sprites (a skill icon per skill, ...) come from
// the configuration files, so a data change regenerates the art.
//
//   lc_artgen --recipes DIR --config DIR --font FILE --out DIR [--preview DIR]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AtlasWriter.h"
#include "ConfigTables.h"
#include "GlyphFont.h"
#include "RecipeExpander.h"
#include "SpritePainter.h"

namespace {
constexpr int kCjkScFace = 2;  // Noto Sans CJK SC inside the collection

// The sheet over the game's deep background, for looking at the art by eye.
void WritePreview(const std::filesystem::path& sheetPng, const std::filesystem::path& previewPng) {
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(sheetPng.c_str());
    int w = cairo_image_surface_get_width(sheet), h = cairo_image_surface_get_height(sheet);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0x14 / 255.0, 0x1A / 255.0, 0x2E / 255.0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(out, previewPng.c_str());
    cairo_surface_destroy(out);
    cairo_surface_destroy(sheet);
}

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    return args;
}

int Run(const std::map<std::string, std::string>& args) {
    for (const char* need : {"--recipes", "--config", "--font", "--out"})
        if (!args.count(need)) {
            std::fprintf(stderr, "usage: lc_artgen --recipes DIR --config DIR --font FILE --out DIR\n");
            return 2;
        }
    const auto started = std::chrono::steady_clock::now();
    lc::artgen::ConfigTables tables;
    tables.LoadFolder(args.at("--config"));
    lc::artgen::GlyphFont font(args.at("--font"), kCjkScFace);
    lc::artgen::SpritePainter painter(font);

    std::vector<std::filesystem::path> recipes;
    for (const auto& e : std::filesystem::directory_iterator(args.at("--recipes")))
        if (e.path().extension() == ".json") recipes.push_back(e.path());
    std::sort(recipes.begin(), recipes.end());

    for (const auto& file : recipes) {
        std::ifstream in(file);
        lc::artgen::RecipeExpander expander(tables);
        lc::artgen::AtlasRecipe atlas = expander.Expand(nlohmann::json::parse(in));
        for (const auto& w : expander.Warnings()) std::fprintf(stderr, "artgen: warning: %s\n", w.c_str());
        std::vector<cairo_surface_t*> images;
        for (const auto& sprite : atlas.sprites) images.push_back(painter.Paint(sprite));
        auto result = lc::artgen::AtlasWriter::Write(atlas, images, args.at("--out"));
        for (auto* img : images) cairo_surface_destroy(img);
        if (args.count("--preview"))
            WritePreview(std::filesystem::path(args.at("--out")) / (atlas.name + ".png"),
                         std::filesystem::path(args.at("--preview")) / (atlas.name + ".preview.png"));
        std::printf("artgen: %s: %zu sprites, %dx%d\n", atlas.name.c_str(), result.sprites, result.width,
                    result.height);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("artgen: %zu atlases in %lld ms\n", recipes.size(), static_cast<long long>(ms));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseArgs(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: error: %s\n", e.what());
        return 1;
    }
}
