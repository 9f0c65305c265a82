#include "ui/lobby/ContactPage.h"

#include "core/GameSettings.h"
#include "engine/platform/Application.h"
#include "ui/lobby/LobbyText.h"

namespace lc {

void ContactPage::Open() {
    // The refusal or the system's error is logged by OpenURL; the player only needs to know.
    if (!engine::Application::OpenURL(GameSettings::Instance().gm_contactInfo_urlStr))
        LobbyText::Notice(LobbyText::Get("contact_unavailable"));
}

}  // namespace lc
