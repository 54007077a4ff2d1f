#include "pilot/gallery/tours.h"

namespace gridhold {

Tours ArtTours() { return {}; }

}  // namespace gridhold
