// The whole interface toolkit, for a screen's source file. Start reading at node.h.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
