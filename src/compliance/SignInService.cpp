#include "compliance/SignInService.h"

#include "core/LocalizationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace lc {

SignInService& SignInService::Instance() {
    static SignInService service;
    return service;
}

SignInService::SignInService() {
    Configure("account");
}

bool SignInService::Configure(std::string_view mode) {
    if (mode == "account")
        account_ = Account{kAccountUserId, SignInStatus::Account};
    else if (mode == "guest")
        account_ = Account{kGuestUserId, SignInStatus::Anonymous};
    else if (mode == "none")
        account_.reset();
    else
        return false;
    return true;
}

void SignInService::HideStatusWidget() {
    if (engine::Node* w = statusWidget_.Get()) w->SetActive(false);
}

void SignInService::ShowInfoPopup(const std::string& text) {
    LC_LOG_INFO(Compliance, "[sign-in] " + text);
    if (popup_) popup_(text);
}

namespace {

struct StatusKeys {
    SignInStatus status;
    const char* description;  // the account popup
    const char* line;         // the sign-in screen's status line
};
constexpr StatusKeys kStatusKeys[] = {
    {SignInStatus::Account, "signin_status_signed_in", "signin_line_signed_in"},
    {SignInStatus::Anonymous, "signin_status_guest", "signin_line_guest"},
    {SignInStatus::SigningIn, "signin_status_signing_in", "signin_line_signing_in"},
    {SignInStatus::NotSignedIn, "signin_status_none", "signin_status_none"},
};

}  // namespace

std::string SignInService::StatusText(bool line) const {
    const SignInStatus status = Status();
    LocalizationManager& texts = LocalizationManager::Instance();
    const std::string user[] = {UserId()};
    for (const StatusKeys& keys : kStatusKeys)
        if (keys.status == status) return texts.FormatText(line ? keys.line : keys.description, user);
    return texts.FormatText("signin_status_none");
}

std::string SignInService::AccountDescription() const {
    return StatusText(false);
}

std::string SignInService::StatusLine() const {
    return StatusText(true);
}

}  // namespace lc
