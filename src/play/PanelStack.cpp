/*
 * Keeps open panels in a vector whose back is the top, matching them by pointer and holding a
 * reference to each.
 */
#include "play/PanelStack.h"

#include <algorithm>
#include <cassert>

void PanelStack::add(platform::Node* pannel)
{
    assert(pannel && "only a panel joins the open panels");
    if (pannel && !contains(pannel)) list_.push_back(platform::Node::hold(pannel));
}

void PanelStack::remove(const platform::Node* pannel)
{
    // At most one entry can match, because add refuses duplicates; erasing from the middle keeps
    // the others in order.
    auto found =
        std::find_if(list_.begin(), list_.end(), [pannel](const auto& entry) { return entry.get() == pannel; });
    if (found != list_.end()) list_.erase(found);
}

platform::Node* PanelStack::top() const
{
    return list_.empty() ? nullptr : list_.back().get();
}

bool PanelStack::contains(const platform::Node* pannel) const
{
    return std::any_of(list_.begin(), list_.end(), [pannel](const auto& entry) { return entry.get() == pannel; });
}
