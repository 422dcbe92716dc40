// The save template "UserGame.plist": the keys and starting values of a new profile. The content
// generator writes the shipped file from this, and the profile store falls back to it.
#pragma once

#include "platform/files/Plist.h"

// Every value is a string. "Info3" is absent on purpose: a fresh profile must start its own
// bonus clock. "Info1" must name hero 0, the only hero a new profile has unlocked.
platform::PlistDict profileTemplate();
