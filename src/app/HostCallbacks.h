// The host's calls into the game: one entry point per callback, named as the host expects, and
// registered with the platform's host bridge so the desktop host and scripts reach them.
#pragma once

#include <string>

// The host calls back through exported entry points named this plus the callback name.
inline constexpr const char* kHostEntryPrefix = "Java_com_velmora_skyvault_Skyvault_";

extern "C" {
void Java_com_velmora_skyvault_Skyvault_PauseEngine();
void Java_com_velmora_skyvault_Skyvault_ResumeEngine();
void Java_com_velmora_skyvault_Skyvault_BackKeyPushed();
void Java_com_velmora_skyvault_Skyvault_EveryPlaySupport();
void Java_com_velmora_skyvault_Skyvault_EveryPlayRecordSupport();
void Java_com_velmora_skyvault_Skyvault_ADEnable();
void Java_com_velmora_skyvault_Skyvault_ADWatchFinish();
void Java_com_velmora_skyvault_Skyvault_ADWatchFailed();
void Java_com_velmora_skyvault_Skyvault_TakeSnapShot(const char* path);
}

// Registers every entry point above with Director::get().host(), under kHostEntryPrefix (again
// after a director reset).
void registerHostCallbacks();
