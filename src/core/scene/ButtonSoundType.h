#pragma once

namespace lc {

// Which click sound a button plays: the settings' default one or its own named sound.
enum class ButtonSoundType { GameSettingDefault = 0, Custom = 1 };

}  // namespace lc
