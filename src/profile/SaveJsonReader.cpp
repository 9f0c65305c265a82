#include "profile/SaveJsonReader.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/JsonLimits.h"

namespace lc {

namespace {

using engine::JsonLimits;

class OrderedBuilder : public nlohmann::json_sax<SaveJson> {
  public:
    explicit OrderedBuilder(SaveJson& root) : root_(root) {}

    bool null() override { return Put(SaveJson(nullptr)); }
    bool boolean(bool v) override { return Put(SaveJson(v)); }
    bool number_integer(number_integer_t v) override { return Put(SaveJson(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(SaveJson(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(SaveJson(v)); }
    bool string(string_t& v) override { return Put(SaveJson(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(SaveJson::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(SaveJson::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error_ = ex.what();
        return false;
    }

    const std::string& Error() const { return tooDeep_ ? tooDeepText_ : error_; }

  private:
    using Members = SaveJson::object_t::Container;
    // Records are scanned, which costs less than hashing their few names; a dictionary is
    // indexed once it grows past this.
    static constexpr std::size_t kIndexFrom = 16;

    struct OpenContainer {
        SaveJson* value;
        std::unordered_map<std::string, std::size_t> index;  // objects past kIndexFrom: name -> place
    };

    // The place of a member named `key_` among those already read, or none.
    std::optional<std::size_t> Place(OpenContainer& parent, const Members& members) {
        if (members.size() < kIndexFrom) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].first == key_) return i;
            return std::nullopt;
        }
        if (parent.index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i) parent.index.emplace(members[i].first, i);
        }
        const auto it = parent.index.find(key_);
        return it == parent.index.end() ? std::nullopt : std::optional<std::size_t>(it->second);
    }

    // Adds `v` to the innermost open container and returns where it went.
    SaveJson* Add(SaveJson v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        OpenContainer& parent = open_.back();
        if (parent.value->is_array()) {
            auto& items = parent.value->get_ref<SaveJson::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        auto& members = static_cast<Members&>(parent.value->get_ref<SaveJson::object_t&>());
        if (const std::optional<std::size_t> at = Place(parent, members)) {
            members[*at].second = std::move(v);
            return &members[*at].second;
        }
        if (!parent.index.empty()) parent.index.emplace(key_, members.size());
        members.emplace_back(std::move(key_), std::move(v));
        return &members.back().second;
    }
    bool Put(SaveJson v) {
        Add(std::move(v));
        return true;
    }
    bool Open(SaveJson container) {
        if (open_.size() >= static_cast<std::size_t>(JsonLimits::kMaxDepth)) {
            tooDeep_ = true;
            tooDeepText_ = JsonLimits::TooDeepText();
            return false;
        }
        open_.push_back({Add(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    SaveJson& root_;
    std::vector<OpenContainer> open_;
    std::string key_;
    std::string error_;
    std::string tooDeepText_;
    bool tooDeep_ = false;
};

}  // namespace

bool SaveJsonReader::Parse(std::string_view text, SaveJson& out, std::string* error) {
    if (std::string nul = JsonLimits::NulByteText(text); !nul.empty()) {
        if (error) *error = std::move(nul);
        out = SaveJson();
        return false;
    }
    SaveJson read;
    OrderedBuilder builder(read);
    if (!SaveJson::sax_parse(text, &builder)) {
        if (error) *error = builder.Error();
        out = SaveJson();
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace lc
