// Everything that a layout is made of, in one include.
#pragma once

#include "engine/ui/ui.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/decorations.h"
#include "foundation/widgets/inputs.h"
#include "foundation/widgets/labels.h"
#include "foundation/widgets/panels.h"
#include "foundation/widgets/theme.h"
#include "foundation/widgets/window.h"
