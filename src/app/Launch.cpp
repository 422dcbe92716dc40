#include "app/Launch.h"

void launch() {}

nlohmann::json stateReport()
{
    return nlohmann::json::object();
}

void autoplayTick() {}
