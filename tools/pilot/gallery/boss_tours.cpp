#include "pilot/gallery/tours.h"

namespace gridhold {

Tours BossTours() { return {}; }

}  // namespace gridhold
