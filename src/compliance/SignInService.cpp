#include "compliance/SignInService.h"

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
            return "已登录\n用户：" + UserId();
        case SignInStatus::Anonymous:
            return "游客账号\n请关联邮箱或手机登录";
        case SignInStatus::SigningIn:
            return "正在登录…";
        case SignInStatus::NotSignedIn:
            break;
    }
    return "未登录";
}

}  // namespace lc
