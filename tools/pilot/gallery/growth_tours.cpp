#include "pilot/gallery/tours.h"

namespace gridhold {

Tours GrowthTours() { return {}; }

}  // namespace gridhold
