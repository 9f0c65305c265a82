#include "compliance/SignInService.h"

#include "core/scene/Util.h"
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
    engine::Log::Info("[sign-in] " + text);
    if (popup_) popup_(text);
}

std::string SignInService::AccountDescription() const {
    switch (Status()) {
        case SignInStatus::Account:
            return Util::LangText("signin_status_signed_in", {UserId()});
        case SignInStatus::Anonymous:
            return Util::LangText("signin_status_guest");
        case SignInStatus::SigningIn:
            return Util::LangText("signin_status_signing_in");
        case SignInStatus::NotSignedIn:
            break;
    }
    return Util::LangText("signin_status_none");
}

}  // namespace lc
