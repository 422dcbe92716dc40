/*
 * Connects the game's host calls to a DesktopHost and turns the host's answers into script events.
 * Calls go through a forwarding shell installed in the director's bridge; answers arrive on the
 * relay's own bridge, are caught there and leave through step().
 */
#include "platform/runner/HostRelay.h"

#include "platform/director/Director.h"

namespace platform {
namespace {

// The director's bridge owns its shell; the relay owns the desktop host.
class ForwardingShell final : public HostShell {
public:
    explicit ForwardingShell(HostShell& target) : target_(target) {}
    bool handle(const std::string& method, const std::string& signature, const std::vector<HostArg>& args) override
    {
        return target_.handle(method, signature, args);
    }

private:
    HostShell& target_;
};

}  // namespace

HostRelay::HostRelay(DesktopHost::Options options, const HostNames& names) : host_(answers_, options, names)
{
    // The relay's own bridge has no prefix: its entries are the bare callback names.
    for (const std::string& name : names.callbacks) {
        // The entry captures this, so the relay must stay at its address while it is registered.
        answers_.registerEntry(name, [this, name](const std::string& arg) {
            ScriptEvent event;
            event.action = ScriptAction::Host;
            event.name = name;
            event.text = arg;
            caught_.push_back(event);
        });
    }
    auto shell = std::make_unique<ForwardingShell>(host_);
    // The plain pointer is noted before ownership moves away; it serves only for the comparison in
    // the destructor.
    installed_ = shell.get();
    Director::get().host().setShell(std::move(shell));
}

HostRelay::~HostRelay()
{
    HostBridge& bridge = Director::get().host();
    // Removes only the relay's own shell, leaving one installed later in place.
    if (bridge.shell() == installed_) bridge.setShell(nullptr);
}

std::vector<ScriptEvent> HostRelay::step(int64_t frame, double dt)
{
    // Updating first lets answers queued by this update be delivered and returned in the same
    // step.
    host_.update(dt);
    answers_.deliverQueued();
    std::vector<ScriptEvent> out = std::move(caught_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    caught_.clear();
    for (ScriptEvent& event : out) event.frame = frame;
    return out;
}

}  // namespace platform
