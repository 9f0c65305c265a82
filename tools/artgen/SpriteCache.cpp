#include "SpriteCache.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

namespace lc::artgen {

SpriteCache::SpriteCache(std::filesystem::path dir, std::string salt)
    : dir_(std::move(dir)), salt_(std::move(salt)) {
    std::filesystem::create_directories(dir_);
}

std::string SpriteCache::Hash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::string SpriteCache::KeyOf(const SpriteSpec& spec) const {
    return Hash(salt_ + "|" + std::to_string(spec.width) + "x" + std::to_string(spec.height) + "|" +
                spec.layers.dump());
}

std::filesystem::path SpriteCache::FileOf(const std::string& key) const {
    return dir_ / (key + ".png");
}

cairo_surface_t* SpriteCache::Load(const std::string& key) {
    const auto file = FileOf(key);
    if (!std::filesystem::exists(file)) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    used_.insert(key);
    return image;
}

void SpriteCache::Store(const std::string& key, cairo_surface_t* image) {
    const auto file = FileOf(key), tmp = dir_ / (key + ".tmp");
    if (cairo_surface_write_to_png(image, tmp.c_str()) == CAIRO_STATUS_SUCCESS) {
        std::error_code ec;
        std::filesystem::rename(tmp, file, ec);
    }
    used_.insert(key);
}

void SpriteCache::DropUnused() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec))
        if (!used_.count(e.path().stem().string())) std::filesystem::remove(e.path(), ec);
}

std::string SpriteCache::ToolStamp() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "unknown";
    const auto size = std::filesystem::file_size(exe, ec);
    const auto time = std::filesystem::last_write_time(exe, ec).time_since_epoch().count();
    return std::to_string(size) + "@" + std::to_string(time);
}

}  // namespace lc::artgen
