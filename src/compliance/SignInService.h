#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compliance/SignInStatus.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// Our local stand-in for the platform's sign-in service. Which account is signed in comes from
// the command line: --signin account (default), guest (an anonymous account) or none.
class SignInService {
  public:
    struct Account {
        std::string userId;
        SignInStatus status = SignInStatus::NotSignedIn;
    };
    static constexpr const char* kAccountUserId = "lc-player-0001";
    static constexpr const char* kGuestUserId = "lc-guest-0001";

    static SignInService& Instance();

    // "account", "guest" or "none"; false (and no change) for anything else.
    bool Configure(std::string_view mode);
    // Tests and the service's own screens.
    void SetAccount(std::optional<Account> account) { account_ = std::move(account); }

    // Absent when nobody is signed in.
    const Account* CurrentAccount() const { return account_ ? &*account_ : nullptr; }
    SignInStatus Status() const { return account_ ? account_->status : SignInStatus::NotSignedIn; }
    std::string UserId() const { return account_ ? account_->userId : std::string(); }

    // The service's status widget, shown on the sign-in screen.
    void SetStatusWidget(engine::NodeRef widget) { statusWidget_ = std::move(widget); }
    bool HasStatusWidget() const { return statusWidget_.Get() != nullptr; }
    void HideStatusWidget();

    // The service's own information popup. The app routes it to a prompt; without one it is logged.
    using Popup = std::function<void(const std::string&)>;
    void SetPopup(Popup popup) { popup_ = std::move(popup); }
    const Popup& CurrentPopup() const { return popup_; }
    void ShowInfoPopup(const std::string& text);
    // What the service's account popup says about the current account.
    std::string AccountDescription() const;
    // The one-line status the sign-in screen shows.
    std::string StatusLine() const;

  private:
    SignInService();
    // One language key per status: in the popup's words or the status line's.
    std::string StatusText(bool line) const;

    std::optional<Account> account_;
    engine::NodeRef statusWidget_;
    Popup popup_;
};

}  // namespace lc
