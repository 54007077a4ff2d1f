#pragma once

#include "engine/ui/node.h"

namespace gridhold {

class TitleManager;

// The sign-in buttons are named "GuestLogin" and "GoogleLogin".
ui::Node TitleLayout(TitleManager& title);

}  // namespace gridhold
