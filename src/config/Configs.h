#pragma once

// Every configuration record type.
#include "config/ConfigsEquip.h"
#include "config/ConfigsLobby.h"
#include "config/ConfigsMap.h"
#include "config/ConfigsRole.h"
#include "config/ConfigsSkill.h"
