// Records built from their owners: each copies exactly the owner fields its save file carries.
#pragma once

#include "persistence/save_records.h"

class CurrencyManager;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class KillCountManager;
class StageManager;

SaveData makeRecord(const CurrencyManager& CM);
SaveMobDmg makeRecord(const Mob& mob);
SaveMob2Dmg makeRecord(const Mob2& mob2);
SaveMob3NewDmg makeRecord(const Mob3New& mob3New);
SaveMob4Dmg makeRecord(const Mob4& mob4);
SaveMob5Dmg makeRecord(const Mob5& mob5);
SaveKillCount makeRecord(const KillCountManager& KCM);
SaveStageCounts makeRecord(const StageManager& SM);
