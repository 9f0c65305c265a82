/*
 * Passes player files to an installed backend, kept in one function-local static; with none, an
 * offered file stays put and the bring-in callback, if there is one, runs at once.
 */
#include "engine/platform/UserFiles.h"

namespace lc::engine {

UserFiles::State& UserFiles::Backend() {
    static State backend;
    return backend;
}

bool UserFiles::Offer(const std::filesystem::path& file) {
    return Backend().offerer ? Backend().offerer(file) : false;
}

void UserFiles::BringIn(const std::filesystem::path& folder, std::function<void()> done) {
    if (Backend().bringer) {
        Backend().bringer(folder, std::move(done));
        return;
    }
    if (done) done();
}

void UserFiles::SetBackend(Offerer offerer, Bringer bringer) {
    Backend() = {std::move(offerer), std::move(bringer)};
}

}  // namespace lc::engine
