// The open panels of the play scene, bottom to top, kept by identity: a panel joins once and
// leaves once, however many paths (its own button, the back key) ask it to. The top one answers
// the back key and takes touches first.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Node.h"

class PanelStack {
public:
    using List = std::vector<platform::RefPtr<platform::Node>>;

    // Puts the panel on top unless it is open already.
    void add(platform::Node* pannel);
    // Removes this panel only; nothing when it is gone already.
    void remove(const platform::Node* pannel);
    bool contains(const platform::Node* pannel) const;
    // The panel on top, the one that answers the back key; null when none is open.
    platform::Node* top() const;
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    void clear() { list_.clear(); }
    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }

private:
    List list_;
};
