#include "pilot/gallery/tours.h"

namespace gridhold {

Tours BattleTours() { return {}; }

}  // namespace gridhold
