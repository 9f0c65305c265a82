// artgen: draws the game's sprites from the recipes in assets/art and packs
// them into atlases. Data-driven sprites (a skill icon per skill, ...) come from
// the configuration files, so a data change regenerates the art.
//
//   lc_artgen --recipes DIR --config DIR --font FILE --pictures DIR --out DIR
//             [--credits FILE] [--preview DIR]
//
// --pictures is the node_modules folder holding the npm picture sets. Sprites
// are cached under OUT/.cache, so an unchanged recipe is not redrawn.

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
#include "PictureLibrary.h"
#include "RecipeExpander.h"
#include "SpriteCache.h"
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

// Everything that decides the pixels and places of one atlas.
std::string AtlasKey(const lc::artgen::AtlasRecipe& atlas, const std::vector<std::string>& spriteKeys) {
    std::string text = atlas.name + "|" + std::to_string(atlas.padding);
    for (size_t i = 0; i < spriteKeys.size(); ++i) {
        const auto& s = atlas.sprites[i];
        text += "|" + s.name + ":" + spriteKeys[i] + ":" + std::to_string(s.border[0]) + "," +
                std::to_string(s.border[1]) + "," + std::to_string(s.border[2]) + "," +
                std::to_string(s.border[3]);
    }
    return lc::artgen::SpriteCache::Hash(text);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

struct AtlasJob {
    const lc::artgen::SpritePainter& painter;
    lc::artgen::SpriteCache& cache;
    std::filesystem::path out;
};

// Draws (or takes from the cache) every sprite and writes the sheet, unless
// the sheet on disk was made from exactly these sprites. Returns sprites drawn.
size_t BuildAtlas(const lc::artgen::AtlasRecipe& atlas, AtlasJob& job) {
    std::vector<std::string> keys;
    for (const auto& sprite : atlas.sprites) keys.push_back(job.cache.KeyOf(sprite));
    const std::string atlasKey = AtlasKey(atlas, keys);
    const auto keyFile = job.out / (atlas.name + ".key");
    if (ReadText(keyFile) == atlasKey && std::filesystem::exists(job.out / (atlas.name + ".png")) &&
        std::filesystem::exists(job.out / (atlas.name + ".json"))) {
        for (const auto& k : keys) job.cache.Keep(k);
        std::printf("artgen: %s: unchanged\n", atlas.name.c_str());
        return 0;
    }
    size_t drawn = 0;
    std::vector<cairo_surface_t*> images;
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        cairo_surface_t* img = job.cache.Load(keys[i]);
        if (!img) {
            img = job.painter.Paint(atlas.sprites[i]);
            job.cache.Store(keys[i], img);
            ++drawn;
        }
        images.push_back(img);
    }
    auto result = lc::artgen::AtlasWriter::Write(atlas, images, job.out);
    for (auto* img : images) cairo_surface_destroy(img);
    std::ofstream(keyFile) << atlasKey << "\n";
    std::printf("artgen: %s: %zu sprites (%zu drawn), %dx%d\n", atlas.name.c_str(), result.sprites, drawn,
                result.width, result.height);
    return drawn;
}

void WriteCredits(const lc::artgen::PictureLibrary& pictures, const std::filesystem::path& file) {
    const auto tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp);
        out << pictures.Credits().dump(1) << "\n";
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(tmp, file);
}

int Run(const std::map<std::string, std::string>& args) {
    for (const char* need : {"--recipes", "--config", "--font", "--pictures", "--out"})
        if (!args.count(need)) {
            std::fprintf(stderr,
                         "usage: lc_artgen --recipes DIR --config DIR --font FILE --pictures DIR --out DIR "
                         "[--credits FILE] [--preview DIR]\n");
            return 2;
        }
    const auto started = std::chrono::steady_clock::now();
    lc::artgen::ConfigTables tables;
    tables.LoadFolder(args.at("--config"));
    lc::artgen::GlyphFont font(args.at("--font"), kCjkScFace);
    lc::artgen::PictureLibrary pictures(args.at("--pictures"));
    lc::artgen::SpritePainter painter(font, pictures);
    const std::filesystem::path out = args.at("--out");
    const std::string salt = lc::artgen::SpriteCache::ToolStamp() + "|" + pictures.VersionKey() + "|" +
                             std::to_string(std::filesystem::file_size(args.at("--font")));
    lc::artgen::SpriteCache cache(out / ".cache", salt);
    AtlasJob job{painter, cache, out};

    std::vector<std::filesystem::path> recipes;
    for (const auto& e : std::filesystem::directory_iterator(args.at("--recipes")))
        if (e.path().extension() == ".json") recipes.push_back(e.path());
    std::sort(recipes.begin(), recipes.end());

    size_t drawn = 0;
    for (const auto& file : recipes) {
        std::ifstream in(file);
        lc::artgen::RecipeExpander expander(tables);
        lc::artgen::AtlasRecipe atlas = expander.Expand(nlohmann::json::parse(in));
        for (const auto& w : expander.Warnings()) std::fprintf(stderr, "artgen: warning: %s\n", w.c_str());
        drawn += BuildAtlas(atlas, job);
        if (args.count("--preview"))
            WritePreview(out / (atlas.name + ".png"),
                         std::filesystem::path(args.at("--preview")) / (atlas.name + ".preview.png"));
    }
    cache.DropUnused();
    if (args.count("--credits")) WriteCredits(pictures, args.at("--credits"));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("artgen: %zu atlases, %zu sprites drawn, in %lld ms\n", recipes.size(), drawn,
                static_cast<long long>(ms));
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
