#include "core/Messenger.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace lc {

struct Messenger::Entry {
    std::optional<SignatureInfo> signature;  // fixed by the first listener
    ListenerList listeners;
};

namespace {

// Fills "{0}", "{1}", ... in order.
std::string Format(std::string text, std::initializer_list<std::string_view> args) {
    std::size_t i = 0;
    for (std::string_view a : args) {
        const std::string token = "{" + std::to_string(i++) + "}";
        const std::size_t pos = text.find(token);
        if (pos != std::string::npos) text.replace(pos, token.size(), a);
    }
    return text;
}

}  // namespace

std::map<std::string, Messenger::Entry, std::less<>>& Messenger::Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

std::vector<std::string>& Messenger::PermanentMessages() {
    static std::vector<std::string> names;
    return names;
}

std::string Messenger::DescribeSignature(const std::vector<std::string>& argTypes) {
    std::string text = "Callback";
    if (argTypes.empty()) return text;
    text += "<";
    for (std::size_t i = 0; i < argTypes.size(); ++i) text += (i ? ", " : "") + argTypes[i];
    return text + ">";
}

void Messenger::AddErased(std::string_view name, const SignatureInfo& sig,
                          std::shared_ptr<const ListenerBase> l) {
    auto it = Table().find(name);
    if (it == Table().end()) it = Table().emplace(std::string(name), Entry{}).first;
    Entry& entry = it->second;
    if (!entry.listeners.empty() && entry.signature && entry.signature->type != sig.type)
        throw ListenerException(
            Format("Attempting to add listener with inconsistent signature for event type {0}. Current "
                   "listeners have type "
                   "{1} and listener being added has type {2}",
                   {name, entry.signature->description, sig.description}));
    if (entry.listeners.empty()) entry.signature = sig;
    entry.listeners.push_back(std::move(l));
}

void Messenger::RemoveErased(std::string_view name, const SignatureInfo& sig, const HandlerKey& key) {
    if (Table().empty()) return;
    const auto it = Table().find(name);
    if (it == Table().end()) {
        LC_LOG_WARNING(
            General,
            Format("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this "
                   "event type.",
                   {name}));
        return;
    }
    Entry& entry = it->second;
    if (entry.listeners.empty())
        throw ListenerException(
            Format("Attempting to remove listener with for event type \"{0}\" but current listener is null.",
                   {name}));
    if (entry.signature->type != sig.type)
        throw ListenerException(
            Format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                   "listeners have "
                   "type {1} and listener being removed has type {2}",
                   {name, entry.signature->description, sig.description}));
    auto& list = entry.listeners;
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& l) { return l->key == key; });
    if (last != list.rend()) list.erase(std::next(last).base());
    if (list.empty()) Table().erase(it);
}

Messenger::ListenerList Messenger::ListenersFor(std::string_view name, const std::type_info& signature) {
    const auto it = Table().find(name);
    if (it == Table().end()) return {};
    const Entry& entry = it->second;
    if (entry.listeners.empty() || entry.signature->type != std::type_index(signature))
        throw BroadcastException(Format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
            {name}));
    return entry.listeners;
}

void Messenger::MarkAsPermanent(std::string_view name) {
    PermanentMessages().emplace_back(name);
}

void Messenger::Cleanup() {
    const auto& keep = PermanentMessages();
    std::erase_if(Table(), [&](const auto& row) {
        return std::find(keep.begin(), keep.end(), row.first) == keep.end();
    });
}

void Messenger::PrintEventTable() {
    LC_LOG_INFO(General, "\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, entry] : Table())
        LC_LOG_INFO(General,
                    "\t\t\t" + name + "\t\t" + (entry.signature ? entry.signature->description : "null"));
    LC_LOG_INFO(General, "");
}

struct Messenger::Saved {
    std::map<std::string, Entry, std::less<>> table;
    std::vector<std::string> permanent;
};

std::shared_ptr<const Messenger::Saved> Messenger::Save() {
    return std::make_shared<const Saved>(Saved{Table(), PermanentMessages()});
}

void Messenger::Restore(const Saved& saved) {
    Table() = saved.table;
    PermanentMessages() = saved.permanent;
}

void Messenger::ClearAll() {
    Table().clear();
    PermanentMessages().clear();
}

bool Messenger::HasEntry(std::string_view name) {
    return Table().find(name) != Table().end();
}

std::size_t Messenger::ListenerCount(std::string_view name) {
    const auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.listeners.size();
}

std::size_t Messenger::EntryCount() {
    return Table().size();
}

}  // namespace lc
