/*
 * Treats a vector as a stack of open panels compared by pointer: add pushes to the back, top reads
 * the back, and each entry holds a reference until it is erased.
 */
#include "frontend/PannelList.h"

#include <algorithm>

void PannelList::add(List& list, platform::Node* pannel)
{
    if (pannel && !contains(list, pannel)) list.push_back(platform::Node::hold(pannel));
}

void PannelList::remove(List& list, const platform::Node* pannel)
{
    // One match is enough, since add refuses duplicates.
    auto found = std::find_if(list.begin(), list.end(), [pannel](const auto& entry) { return entry.get() == pannel; });
    if (found != list.end()) list.erase(found);
}

platform::Node* PannelList::top(const List& list)
{
    return list.empty() ? nullptr : list.back().get();
}

bool PannelList::contains(const List& list, const platform::Node* pannel)
{
    return std::any_of(list.begin(), list.end(), [pannel](const auto& entry) { return entry.get() == pannel; });
}
