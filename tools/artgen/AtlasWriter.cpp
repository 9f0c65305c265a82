#include "AtlasWriter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AtlasPacker.h"

namespace lc::artgen {

namespace {
// Write to a temporary name and rename, so a failed run never leaves half a file.
void ReplaceFile(const std::filesystem::path& tmp, const std::filesystem::path& final) {
    std::filesystem::rename(tmp, final);
}
}  // namespace

AtlasWriter::Result AtlasWriter::Write(const AtlasRecipe& recipe, const std::vector<cairo_surface_t*>& images,
                                       const std::filesystem::path& outDir) {
    std::vector<PackRect> rects;
    for (const auto& s : recipe.sprites) rects.push_back({s.width, s.height, 0, 0});
    Result result;
    if (!AtlasPacker::Pack(rects, recipe.padding, result.width, result.height))
        throw std::runtime_error(recipe.name + ": sprites do not fit one sheet");
    result.sprites = rects.size();

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, result.width, result.height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    nlohmann::ordered_json doc;
    doc["name"] = recipe.name;
    doc["width"] = result.width;
    doc["height"] = result.height;
    doc["sprites"] = nlohmann::ordered_json::object();
    for (size_t i = 0; i < rects.size(); ++i) {
        const SpriteSpec& s = recipe.sprites[i];
        cairo_set_source_surface(cr, images[i], rects[i].x, rects[i].y);
        cairo_rectangle(cr, rects[i].x, rects[i].y, s.width, s.height);
        cairo_fill(cr);
        doc["sprites"][s.name] = {{"x", rects[i].x},
                                  {"y", rects[i].y},
                                  {"w", s.width},
                                  {"h", s.height},
                                  {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}};
    }
    cairo_destroy(cr);

    std::filesystem::create_directories(outDir);
    const auto png = outDir / (recipe.name + ".png"), json = outDir / (recipe.name + ".json");
    const auto pngTmp = outDir / (recipe.name + ".png.tmp"), jsonTmp = outDir / (recipe.name + ".json.tmp");
    cairo_status_t status = cairo_surface_write_to_png(sheet, pngTmp.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string() + ": " + cairo_status_to_string(status));
    {
        std::ofstream out(jsonTmp);
        out << doc.dump(1) << "\n";
        if (!out) throw std::runtime_error("cannot write " + json.string());
    }
    ReplaceFile(pngTmp, png);
    ReplaceFile(jsonTmp, json);
    return result;
}

}  // namespace lc::artgen
