// Refills energy while the lobby is open, and makes up for the time away when it opens.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace gridhold {

namespace ui {
class Text;
}

class EnergyClock : public Component {
public:
    Object* countdown = nullptr;  // shown only while energy is on its way
    ui::Text* energyChargeTMP = nullptr;

private:
    void OnStart() override;
    Routine RechargeCoro();
    // Gives the seconds to the next point.
    int GrantWhatIsDue();
    void RestartInterval();

    // On the game clock. The stored time follows it, but is the server's and arrives later.
    UtcTime intervalStart_;
};

}  // namespace gridhold
