#include "pilot/gallery/tours.h"

namespace gridhold {

Tours StartTours() { return {}; }

}  // namespace gridhold
