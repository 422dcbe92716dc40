// What a panel on top of the open-panel list does with the back key. Every panel that joins the
// list implements it; a listed node without it counts as a panel with no rule.
#pragma once

enum class BackKeyAnswer {
    Closed,  // the panel left the list (by identity) and performed its back or close button
    Busy,    // the panel's button is not live yet: the key does nothing (nothing may be lost)
    Kept,    // the panel stays open and listed; the key did its rule (a pause over the panel)
    NoRule,  // the key closes the program
};

class BackKeyPannel {
public:
    virtual ~BackKeyPannel() = default;
    virtual BackKeyAnswer backKeyPressed() = 0;
};
