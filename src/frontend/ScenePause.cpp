/*
 * Walks the tree depth first, pausing running nodes and recording just those, so a repeated freeze
 * adds no duplicates and only catches nodes that have appeared or resumed since.
 */
#include "frontend/ScenePause.h"

#include <algorithm>

void ScenePause::freeze(platform::Node* root, const Keep& keep)
{
    if (!root) return;
    if (!root->isPaused()) {
        root->pause();
        root_ = root;
    }
    freezeChildren(root, keep);
}

void ScenePause::freezeChildren(platform::Node* node, const Keep& keep)
{
    for (const platform::RefPtr<platform::Node>& child : node->children()) {
        if (keep(child.get())) continue;
        if (!child->isPaused()) {
            child->pause();
            frozen_.push_back(child);
        }
        // A child that was already paused is still searched, since nodes below it may be running.
        freezeChildren(child.get(), keep);
    }
}

void ScenePause::thaw(platform::Node* node)
{
    auto it = std::find_if(frozen_.begin(), frozen_.end(),
                           [node](const platform::RefPtr<platform::Node>& n) { return n.get() == node; });
    // The root is not in this list, so only thawAll resumes it.
    if (it == frozen_.end()) return;
    (*it)->resume();
    frozen_.erase(it);
}

void ScenePause::thawAll()
{
    if (root_) root_->resume();
    root_ = nullptr;
    for (const platform::RefPtr<platform::Node>& node : frozen_) node->resume();
    frozen_.clear();
}
