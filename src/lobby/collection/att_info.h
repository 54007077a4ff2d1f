// The help popup that shows which attribute beats which.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

class AttInfo : public Component {
public:
    static constexpr const char* kName = "Pop_AttInfo";

    void Close() { Owner().SetActive(false); }

    static ui::Node Layout(AttInfo& popup);
};

}  // namespace gridhold
